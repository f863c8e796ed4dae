// Through the engine's public headers only. Each amount is also read from its UTF-8
// as it is, which must give the same; a difference is named.

#include "read_amounts.h"

#include <cstdio>
#include <string>

#include "baht/amount.h"
#include "baht/spoken_words.h"
#include "baht/utf8.h"
#include "baht/version.h"

int read_amounts(int argc, char** argv) {
  std::printf("%s %d\n", baht::version, BAHT_READING_VERSION);
  // Joined with dots, so macros of 1, 2 and 3 give "1.2.3". A mismatch ends the run before any
  // amount is read.
  const std::string from_macros = std::to_string(BAHT_READING_VERSION_MAJOR) + '.' +
                                  std::to_string(BAHT_READING_VERSION_MINOR) + '.' +
                                  std::to_string(BAHT_READING_VERSION_PATCH);
  if (from_macros != baht::version) {
    std::printf("the version macros give %s\n", from_macros.c_str());
    return 2;
  }
  baht::SpokenWords words;
  std::u16string shown;
  // A second list and text, so that the UTF-8 reading leaves the UTF-16 one intact for the
  // comparison below.
  baht::SpokenWords words8;
  std::string shown8;
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    const baht::NoReading why = baht::readamount(baht::utf16(argv[i]), words, shown);
    std::string line = baht::utf8(shown);
    for (const std::u16string_view word : words.entries()) {
      // An entry can be empty; skipping it avoids a doubled blank in the printed line.
      if (!word.empty()) line += ' ' + baht::utf8(word);
    }
    std::printf("%s\n", line.c_str());
    // Only a status still at 0 becomes 1, so a later amount without a reading cannot hide an
    // earlier 2.
    if (why != baht::NoReading::none && status == 0) status = 1;

    std::string appended;
    // The order matters: appendamount fills appended before the comparisons that use it. Without a
    // reading, appended must stay empty, while shown8 is still compared with shown.
    const bool same = baht::readamount(argv[i], words8, shown8) == why &&
                      shown8 == baht::utf8(shown) && words8.wordlist == words.wordlist &&
                      baht::appendamount(argv[i], appended) == why &&
                      appended == (why == baht::NoReading::none ? shown8 : "") &&
                      baht::reading_of(argv[i]).text == appended;
    if (!same) {
      std::printf("%s reads otherwise from UTF-8\n", argv[i]);
      status = 2;
    }

    // As a value, in English words, or why there are none.
    const baht::AmountReading english = baht::reading_of(argv[i], baht::Style::english);
    // The temporary string lives until printf returns, which keeps its c_str() valid.
    std::printf("%s\n",
                english ? english.text.c_str() : std::string(baht::reason(english.why)).c_str());
  }
  return status;
}

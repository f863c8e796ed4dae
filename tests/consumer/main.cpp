// Reads each argument as an amount, through the engine's public headers only, and
// prints the engine's version, then per amount the reading and its spoken words. Each
// is also read from its UTF-8 as it is, which must give the same; a difference is
// named and makes the exit status 2.

#include <cstdio>
#include <string>

#include "baht/amount.h"
#include "baht/spoken_words.h"
#include "baht/utf8.h"
#include "baht/version.h"

int main(int argc, char** argv) {
  std::printf("%s\n", baht::version);
  baht::SpokenWords words;
  std::u16string shown;
  baht::SpokenWords words8;
  std::string shown8;
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    const baht::NoReading why = baht::readamount(baht::utf16(argv[i]), words, shown);
    std::string line = baht::utf8(shown);
    for (const std::u16string_view word : words.entries()) {
      if (!word.empty()) line += ' ' + baht::utf8(word);
    }
    std::printf("%s\n", line.c_str());
    if (why != baht::NoReading::none && status == 0) status = 1;

    std::string appended;
    const bool same = baht::readamount(argv[i], words8, shown8) == why &&
                      shown8 == baht::utf8(shown) && words8.wordlist == words.wordlist &&
                      baht::appendamount(argv[i], appended) == why &&
                      appended == (why == baht::NoReading::none ? shown8 : "");
    if (!same) {
      std::printf("%s reads otherwise from UTF-8\n", argv[i]);
      status = 2;
    }
  }
  return status;
}

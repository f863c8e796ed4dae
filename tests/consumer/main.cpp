// Reads each argument as an amount, through the engine's public headers only, and
// prints the engine's version, then per amount the reading and its spoken words.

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
  int status = 0;
  for (int i = 1; i < argc; ++i) {
    const baht::NoReading why = baht::readamount(baht::utf16(argv[i]), words, shown);
    std::string line = baht::utf8(shown);
    for (const std::u16string_view word : words.entries()) {
      if (!word.empty()) line += ' ' + baht::utf8(word);
    }
    std::printf("%s\n", line.c_str());
    if (why != baht::NoReading::none) status = 1;
  }
  return status;
}

// Prints COUNT amounts, one a line, always the same ones: the input for timing
// baht-words (scripts/bench-cli).
//   baht-amount-lines COUNT

#include <cstdio>
#include <cstdlib>
#include <string>

#include "sample_inputs.h"

int main(int argc, char** argv) {
  char* end = nullptr;
  const unsigned long long count = argc == 2 ? std::strtoull(argv[1], &end, 10) : 0;
  if (argc != 2 || *end != '\0' || count == 0) {
    std::fputs("usage: baht-amount-lines COUNT\n", stderr);
    return 2;
  }
  for (const std::string& line : baht::bench::amount_lines(count)) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}

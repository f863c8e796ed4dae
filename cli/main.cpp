// baht-words: reads amounts of money in Thai words, for scripts and batch work.

#include <cstdio>
#include <span>
#include <string>

#include "cli/amount_printer.h"
#include "cli/line_reader.h"
#include "cli/options.h"

namespace {

enum ExitStatus { all_read = 0, some_unread = 1, usage_error = 2 };

}  // namespace

int main(int argc, char** argv) {
  using namespace baht::cli;
  std::string error;
  const auto options = parse_options(std::span<const char* const>(argv + 1, argc - 1), error);
  if (!options) {
    std::fprintf(stderr, "baht-words: %s\nTry 'baht-words --help'.\n", error.c_str());
    return usage_error;
  }
  if (options->help) {
    std::fwrite(usage.data(), 1, usage.size(), stdout);
    return all_read;
  }

  AmountPrinter printer(stdout, stderr, options->json);
  bool every_amount_read = true;
  if (!options->amounts.empty()) {
    for (std::string_view amount : options->amounts) every_amount_read &= printer.print(amount);
  } else {
    LineReader lines(stdin);
    for (std::string_view line; lines.next(line);) every_amount_read &= printer.print(line);
  }
  return every_amount_read ? all_read : some_unread;
}

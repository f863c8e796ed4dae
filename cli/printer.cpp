#include "printer.h"

#include "amount_printer.h"
#include "pair_printer.h"
#include "words_printer.h"

namespace baht::cli {

const SpokenWords& Printer::words() const {
  static const SpokenWords none;
  return none;
}

void Printer::flush() {
  out_.flush();
  diagnostics_.flush();
}

void Printer::begin_answer() {
  constexpr std::size_t flush_at = 1 << 16;
  if (out_.pending().size() + diagnostics_.pending().size() >= flush_at) flush();
  last_line_ = out_.pending().size();
  last_diagnostics_ = diagnostics_.pending().size();
}

void Printer::take_back_last() {
  out_.pending().resize(last_line_);
  diagnostics_.pending().resize(last_diagnostics_);
}

std::unique_ptr<Printer> make_printer(const Options& options, const ClipSources& sources,
                                      Output& out, Output& diagnostics) {
  switch (options.input) {
    case Input::amounts:
      return std::make_unique<AmountPrinter>(options.format, options.style, options.strictness,
                                             options.say, sources, out, diagnostics);
    case Input::words:
      return std::make_unique<WordsPrinter>(options.format, options.say, out, diagnostics);
    case Input::pairs:
      return std::make_unique<PairPrinter>(options.strictness, out, diagnostics);
  }
  return nullptr;
}

}  // namespace baht::cli

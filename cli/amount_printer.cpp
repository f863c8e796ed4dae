#include "amount_printer.h"

#include "baht/amount.h"
#include "baht/utf8.h"

namespace baht::cli {
namespace {

constexpr std::size_t flush_at = 1 << 16;

}  // namespace

AmountPrinter::AmountPrinter(std::FILE* out, std::FILE* diagnostics, bool json, Style style,
                             const ClipSources& sources)
    : out_(out), diagnostics_(diagnostics), json_(json), style_(style), json_line_(sources) {}

AmountPrinter::~AmountPrinter() {
  flush();
}

bool AmountPrinter::print(std::string_view amount) {
  utf8_to_utf16(amount, typed_);
  const NoReading why = readamount(typed_, words_, shown_, style_);
  const bool has_reading = why == NoReading::none;

  if (has_reading) {
    utf16_to_utf8(shown_, line_);
  } else {
    line_.clear();
  }
  if (json_) {
    json_line_.append(pending_, amount, line_, words_, why);
  } else {
    pending_ += line_;
  }
  pending_ += '\n';

  if (!has_reading) {
    pending_diagnostics_.append("baht-words: ")
        .append(json_string(amount))
        .append(": ")
        .append(reason(why))
        .append("\n");
  }
  if (pending_.size() + pending_diagnostics_.size() >= flush_at) flush();
  return has_reading;
}

void AmountPrinter::flush() {
  std::fwrite(pending_.data(), 1, pending_.size(), out_);
  std::fflush(out_);
  pending_.clear();
  std::fwrite(pending_diagnostics_.data(), 1, pending_diagnostics_.size(), diagnostics_);
  std::fflush(diagnostics_);
  pending_diagnostics_.clear();
}

}  // namespace baht::cli

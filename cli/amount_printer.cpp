#include "amount_printer.h"

#include <new>

#include "amount_label.h"
#include "baht/amount.h"

namespace baht::cli {
namespace {

constexpr std::size_t flush_at = 1 << 16;

}  // namespace

AmountPrinter::AmountPrinter(Format format, Style style, bool spoken, const ClipSources& sources,
                             Output& out, Output& diagnostics)
    : out_(out),
      diagnostics_(diagnostics),
      style_(style),
      writer_(format, sources),
      in_place_(!spoken && writer_.reading_alone()) {}

AmountPrinter::Printed AmountPrinter::print(std::string_view amount) {
  std::string& pending = out_.pending();
  const std::size_t line_start = pending.size();
  try {
    NoReading why = NoReading::none;
    if (in_place_) {
      why = appendamount(amount, pending, style_);
    } else {
      why = readamount(amount, words_, reading_, style_);
      if (why != NoReading::none) reading_.clear();
      writer_.append(pending, {amount, reading_, words_, why});
    }
    const bool has_reading = why == NoReading::none;
    pending += '\n';
    if (!has_reading) {
      diagnostics_.pending()
          .append("baht-words: ")
          .append(amount_label(amount))
          .append(": ")
          .append(reason(why))
          .append("\n");
    }
    if (pending.size() + diagnostics_.pending().size() >= flush_at) flush();
    return has_reading ? Printed::read : Printed::unread;
  } catch (const std::bad_alloc&) {
    pending.resize(line_start);
    release_buffers();
    return Printed::out_of_memory;
  }
}

void AmountPrinter::flush() {
  out_.flush();
  diagnostics_.flush();
}

void AmountPrinter::release_buffers() {
  std::string().swap(reading_);
  words_.reset();
}

}  // namespace baht::cli

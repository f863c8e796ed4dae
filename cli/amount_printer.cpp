#include "amount_printer.h"

#include <new>

#include "amount_label.h"
#include "baht/amount.h"
#include "diagnostic_prefix.h"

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

template <typename WriteLine>
AmountPrinter::Printed AmountPrinter::print_line(WriteLine write_line) {
  std::string& pending = out_.pending();
  const std::size_t line_start = pending.size();
  try {
    const Printed printed = write_line(pending);
    pending += '\n';
    if (pending.size() + diagnostics_.pending().size() >= flush_at) flush();
    return printed;
  } catch (const std::bad_alloc&) {
    pending.resize(line_start);
    release_buffers();
    return Printed::out_of_memory;
  }
}

AmountPrinter::Printed AmountPrinter::print(std::string_view amount) {
  return print_line([&](std::string& pending) {
    NoReading why = NoReading::none;
    if (in_place_) {
      why = appendamount(amount, pending, style_);
    } else {
      why = readamount(amount, words_, reading_, style_);
      if (why != NoReading::none) reading_.clear();
      writer_.append(pending, {amount, reading_, words_, why});
    }
    if (why == NoReading::none) return Printed::read;
    say_unread(amount_label(amount), reason(why));
    return Printed::unread;
  });
}

AmountPrinter::Printed AmountPrinter::print_too_long(std::string_view start, std::size_t length) {
  return print_line([&](std::string& pending) {
    words_.reset();  // nothing is spoken for it
    writer_.append(pending, {.amount = text_start(start),
                             .reading = {},
                             .words = words_,
                             .why = NoReading::none,
                             .too_long = true});
    say_unread(long_text_label(start, length), too_long_reason);
    return Printed::unread;
  });
}

void AmountPrinter::say_unread(std::string_view label, std::string_view reason) {
  diagnostics_.pending()
      .append(diagnostic_prefix)
      .append(label)
      .append(": ")
      .append(reason)
      .append("\n");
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

#include "amount_printer.h"

#include "amount_label.h"
#include "cli/line.h"

namespace baht::cli {

AmountPrinter::AmountPrinter(Format format, Style style, Strictness strictness, bool spoken,
                             const ClipSources& sources, Output& out, Output& diagnostics)
    : Printer(out, diagnostics),
      format_(format),
      style_(style),
      strictness_(strictness),
      spoken_(spoken) {
  if (format_ == Format::json) json_.emplace(sources);
}

Printer::Printed AmountPrinter::answer(std::string_view amount) {
  return print_line([&](std::string& pending) {
    std::size_t position = 0;
    const NoReading why = append_line(pending, amount, position);
    if (why == NoReading::none) return Printed::read;
    say_unread([&](std::string& out) { append_unread_amount(out, amount, why, position); });
    return Printed::unread;
  });
}

NoReading AmountPrinter::append_line(std::string& out, std::string_view amount,
                                     std::size_t& position) {
  switch (format_) {
    case Format::plain:
      // The engine writes the reading where the line goes, without the word list,
      // which is made only to be spoken.
      if (spoken_) readamount(amount, words_, reading_, style_, strictness_);
      return appendamount(amount, out, position, style_, strictness_);
    case Format::json:
      readamount(amount, words_, reading_, style_, strictness_);
      json_->append(out, {.amount = amount, .reading = reading_, .words = words_});
      position = reading_.position;
      return reading_.why;
  }
  return NoReading::none;
}

Printer::Printed AmountPrinter::answer_too_long(std::string_view start, std::size_t length) {
  return print_line([&](std::string& pending) {
    words_.reset();  // nothing is spoken for it
    if (format_ == Format::json) {
      reading_ = {};
      json_->append(
          pending,
          {.amount = text_start(start), .reading = reading_, .words = words_, .too_long = true});
    }
    say_unread([&](std::string& out) {
      append_long_text_label(out, start, length);
      out.append(": ").append(too_long_reason);
    });
    return Printed::unread;
  });
}

void AmountPrinter::release_buffers() {
  reading_ = {};
  words_.reset();
}

}  // namespace baht::cli

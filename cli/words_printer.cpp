#include "words_printer.h"

#include "amount_label.h"
#include "baht/amount.h"
#include "baht/read_back.h"
#include "cli/line.h"
#include "words_line.h"

namespace baht::cli {

WordsPrinter::WordsPrinter(Format format, bool spoken, Output& out, Output& diagnostics)
    : Printer(out, diagnostics), format_(format), spoken_(spoken) {}

Printer::Printed WordsPrinter::answer(std::string_view text) {
  return print_line([&](std::string& pending) {
    // Only the JSON lines name the styles.
    const WordsReading read =
        readwords(text, format_ == Format::json ? Styles::sought : Styles::unsought);
    append_words_line(pending, format_, text, read);
    if (spoken_) {
      // Spoken as its figures are: nothing for a negative amount.
      if (read.why == NoAmount::none) {
        writeamount(read.amount, words_, reading_);
      } else {
        words_.reset();
      }
    }
    if (read.why == NoAmount::none || read.why == NoAmount::nothing) return Printed::read;
    say_unread([&](std::string& out) {
      append_amount_label(out, text);
      out.append(": ").append(words_refusal(text, read));
    });
    return Printed::unread;
  });
}

Printer::Printed WordsPrinter::answer_too_long(std::string_view start, std::size_t length) {
  return print_line([&](std::string& pending) {
    words_.reset();  // nothing is spoken for it
    append_too_long_words_line(pending, format_, text_start(start));
    say_unread([&](std::string& out) {
      append_long_text_label(out, start, length);
      out.append(": ").append(too_long_reason);
    });
    return Printed::unread;
  });
}

void WordsPrinter::release_buffers() {
  std::string().swap(reading_);
  words_.reset();
}

}  // namespace baht::cli

#include "amount_printer.h"

#include <new>

#include "amount_label.h"
#include "baht/amount.h"
#include "baht/read_back.h"
#include "diagnostic_prefix.h"
#include "words_line.h"

namespace baht::cli {
namespace {

constexpr std::size_t flush_at = 1 << 16;

}  // namespace

AmountPrinter::AmountPrinter(Input input, Format format, Style style, Strictness strictness,
                             bool spoken, const ClipSources& sources, Output& out,
                             Output& diagnostics)
    : out_(out),
      diagnostics_(diagnostics),
      input_(input),
      format_(format),
      style_(style),
      strictness_(strictness),
      spoken_(spoken),
      writer_(format, sources),
      in_place_(!spoken && writer_.reading_alone()),
      pair_check_(strictness) {}

template <typename Write>
AmountPrinter::Printed AmountPrinter::guarded(Write write) {
  std::string& pending = out_.pending();
  const std::size_t line_start = pending.size();
  try {
    const Printed printed = write(pending);
    if (pending.size() + diagnostics_.pending().size() >= flush_at) flush();
    return printed;
  } catch (const std::bad_alloc&) {
    pending.resize(line_start);
    release_buffers();
    return Printed::out_of_memory;
  }
}

template <typename WriteLine>
AmountPrinter::Printed AmountPrinter::print_line(WriteLine write_line) {
  return guarded([&](std::string& pending) {
    const Printed printed = write_line(pending);
    pending += '\n';
    return printed;
  });
}

AmountPrinter::Printed AmountPrinter::print(std::string_view amount) {
  switch (input_) {
    case Input::amounts:
      return print_amount(amount);
    case Input::words:
      return print_words(amount);
    case Input::pairs:
      return check_line(amount);
  }
  return Printed::unread;
}

AmountPrinter::Printed AmountPrinter::print_words(std::string_view text) {
  return print_line([&](std::string& pending) {
    const WordsReading read = readwords(text);
    append_words_line(pending, format_, text, read);
    if (spoken_) {
      // Spoken as its figures are: nothing for a negative amount.
      figures_.clear();
      if (read.why == NoAmount::none) appendfigures(read.amount, figures_);
      readamount(figures_, words_, reading_);
    }
    if (read.why == NoAmount::none || read.why == NoAmount::nothing) return Printed::read;
    say_unread(amount_label(text), words_refusal(text, read));
    return Printed::unread;
  });
}

AmountPrinter::Printed AmountPrinter::check_line(std::string_view line) {
  ++lines_of_pairs_;
  if (readwords(line).why == NoAmount::nothing) return Printed::read;
  const std::string where = "line " + std::to_string(lines_of_pairs_);
  const std::size_t tab = line.find('\t');
  if (tab == std::string_view::npos) {
    return guarded([&](std::string& pending) {
      pending.append(where).append(": not FIGURES<TAB>WORDS: the line has no tab\n");
      return Printed::unread;
    });
  }
  return check(line.substr(0, tab), line.substr(tab + 1), where);
}

AmountPrinter::Printed AmountPrinter::print_pair(std::string_view figures, std::string_view words) {
  return check(figures, words, amount_label(figures));
}

AmountPrinter::Printed AmountPrinter::check(std::string_view figures, std::string_view words,
                                            std::string_view where) {
  return guarded([&](std::string& pending) {
    report_.clear();
    if (pair_check_.check(figures, words, report_)) return Printed::read;
    pending.append(where).append(": ").append(report_).append("\n");
    return Printed::unread;
  });
}

AmountPrinter::Printed AmountPrinter::print_amount(std::string_view amount) {
  return print_line([&](std::string& pending) {
    NoReading why = NoReading::none;
    if (in_place_) {
      why = appendamount(amount, pending, style_, strictness_);
    } else {
      why = readamount(amount, words_, reading_, style_, strictness_);
      if (why != NoReading::none) reading_.clear();
      const std::size_t position =
          why == NoReading::not_whole ? characters_in(amount.substr(0, amountend(amount))) : 0;
      writer_.append(pending, {amount, reading_, words_, why, position});
    }
    if (why == NoReading::none) return Printed::read;
    say_unread(amount_label(amount), unread_reason(amount, why));
    return Printed::unread;
  });
}

AmountPrinter::Printed AmountPrinter::print_too_long(std::string_view start, std::size_t length) {
  if (input_ == Input::pairs) {
    ++lines_of_pairs_;
    return guarded([&](std::string& pending) {
      pending.append("line ").append(std::to_string(lines_of_pairs_)).append(": ");
      pending.append(too_long_reason).append("\n");
      return Printed::unread;
    });
  }
  return print_line([&](std::string& pending) {
    words_.reset();  // nothing is spoken for it
    if (input_ == Input::words) {
      append_too_long_words_line(pending, format_, text_start(start));
    } else {
      writer_.append(pending, {.amount = text_start(start),
                               .reading = {},
                               .words = words_,
                               .why = NoReading::none,
                               .too_long = true});
    }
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

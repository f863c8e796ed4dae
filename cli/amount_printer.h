#pragma once

// Reads amounts and prints one line each in the chosen format, reusing its buffers
// from line to line; an amount without a reading is also named on standard error.
// Or reads amounts written in words, and prints their figures; or checks pairs of
// figures and words, and prints a line for each pair that does not agree.

#include <string>
#include <string_view>

#include "baht/amount.h"
#include "baht/spoken_words.h"
#include "baht/style.h"
#include "cli/output.h"
#include "format.h"
#include "input.h"
#include "line_writer.h"
#include "pair_check.h"

namespace baht::cli {

class AmountPrinter {
 public:
  // Readings are written in `style`, and the JSON lines say where each clip comes from
  // by `sources`. `spoken`: the readings are to be spoken, and so need their word
  // list. Lines go to `out`, diagnostics to `diagnostics`; both must outlive the
  // printer.
  // Each operand or line is read as `input` says, amounts and figures as `strictness`
  // says.
  AmountPrinter(Input input, Format format, Style style, Strictness strictness, bool spoken,
                const ClipSources& sources, Output& out, Output& diagnostics);

  enum class Printed { read, unread, out_of_memory };

  // Reads `amount` (UTF-8; ill-formed bytes read as U+FFFD) and prints its line.
  // An amount without a reading prints an empty line, or JSON with its error, and a
  // diagnostic naming the amount. An amount too long for the memory there is prints
  // nothing and leaves the lines before it as they were.
  // Amounts in words are read back and print their figures, likewise. A line of
  // pairs is FIGURES<TAB>WORDS, named by its number in the input: a pair that agrees
  // prints nothing and counts as read, as does a line of blanks alone; one that does
  // not prints "line N: " and what each side says, and counts as unread.
  Printed print(std::string_view amount);

  // Checks the pair given as operands, named by its figures.
  Printed print_pair(std::string_view figures, std::string_view words);

  // Prints the line of a line of input too long to be read, of `length` bytes, of
  // which `start` holds the first: an empty line, or JSON with its error and the
  // start's first characters as its amount, and a diagnostic naming it by them.
  Printed print_too_long(std::string_view start, std::size_t length);

  // Writes what is pending: first the lines, then the diagnostics that go with them.
  // Lines are held until 64 KiB have gathered, or until this is called.
  void flush();

  // The spoken-word list of the last amount printed; empty where it is not built.
  [[nodiscard]] const SpokenWords& words() const { return words_; }

 private:
  // Writes one line to the pending output with `write_line(pending)`, which gives
  // what was printed, and its line feed; on running out of memory, nothing.
  template <typename WriteLine>
  Printed print_line(WriteLine write_line);
  // The same for `write(pending)` that ends its line itself, if it writes one.
  template <typename Write>
  Printed guarded(Write write);
  Printed print_amount(std::string_view amount);
  Printed print_words(std::string_view text);
  Printed check_line(std::string_view line);
  Printed check(std::string_view figures, std::string_view words, std::string_view where);
  void release_buffers();
  // The diagnostic of a line without a reading.
  void say_unread(std::string_view label, std::string_view reason);

  Output& out_;
  Output& diagnostics_;
  Input input_;
  Format format_;
  Style style_;
  Strictness strictness_;
  bool spoken_;
  LineWriter writer_;
  // A line that is the reading alone and is not spoken needs neither the word list
  // nor a copy of the reading: the engine writes the reading where the line goes.
  bool in_place_;
  SpokenWords words_;
  std::string reading_;
  std::string figures_;  // of an amount in words that is spoken
  PairCheck pair_check_;
  std::string report_;              // what is said of a pair that does not agree
  std::size_t lines_of_pairs_ = 0;  // read so far
};

}  // namespace baht::cli

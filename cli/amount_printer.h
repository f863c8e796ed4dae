#pragma once

// Reads amounts and prints one line each in the chosen format, reusing its buffers
// from line to line; an amount without a reading is also named on standard error.

#include <string>
#include <string_view>

#include "baht/spoken_words.h"
#include "baht/style.h"
#include "format.h"
#include "line_writer.h"
#include "cli/output.h"

namespace baht::cli {

class AmountPrinter {
 public:
  // Readings are written in `style`, and the JSON lines say where each clip comes from
  // by `sources`. `spoken`: the readings are to be spoken, and so need their word
  // list. Lines go to `out`, diagnostics to `diagnostics`; both must outlive the
  // printer.
  AmountPrinter(Format format, Style style, bool spoken, const ClipSources& sources, Output& out,
                Output& diagnostics);

  enum class Printed { read, unread, out_of_memory };

  // Reads `amount` (UTF-8; ill-formed bytes read as U+FFFD) and prints its line.
  // An amount without a reading prints an empty line, or JSON with its error, and a
  // diagnostic naming the amount. An amount too long for the memory there is prints
  // nothing and leaves the lines before it as they were.
  Printed print(std::string_view amount);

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
  void release_buffers();
  // The diagnostic of a line without a reading.
  void say_unread(std::string_view label, std::string_view reason);

  Output& out_;
  Output& diagnostics_;
  Style style_;
  LineWriter writer_;
  // A line that is the reading alone and is not spoken needs neither the word list
  // nor a copy of the reading: the engine writes the reading where the line goes.
  bool in_place_;
  SpokenWords words_;
  std::string reading_;
};

}  // namespace baht::cli

#pragma once

// Reads amounts in figures and prints each one's reading, in the chosen style and
// format, reusing its buffers from line to line.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "baht/amount.h"
#include "baht/spoken_words.h"
#include "baht/style.h"
#include "cli/json_line.h"
#include "format.h"
#include "printer.h"

namespace baht::cli {

class AmountPrinter final : public Printer {
 public:
  // Readings are written in `style`, and the JSON lines say where each clip comes from
  // by `sources`; amounts are read as `strictness` says. `spoken`: the readings are to
  // be spoken, and so need their word list.
  AmountPrinter(Format format, Style style, Strictness strictness, bool spoken,
                const ClipSources& sources, Output& out, Output& diagnostics);

  [[nodiscard]] const SpokenWords& words() const override { return words_; }

 private:
  // Prints the reading of `amount`. One without a reading prints an empty line, or
  // JSON with its error, and a diagnostic naming the amount and the reason.
  Printed answer(std::string_view amount) override;

  // An empty line, or JSON with its error and the start's first characters as its
  // amount, and a diagnostic naming it by them.
  Printed answer_too_long(std::string_view start, std::size_t length) override;

  // Appends the line of `amount`, without its line feed, and says why it has no
  // reading and where it stops (AmountReading's position).
  NoReading append_line(std::string& out, std::string_view amount, std::size_t& position);
  void release_buffers() override;

  Format format_;
  Style style_;
  Strictness strictness_;
  bool spoken_;
  std::optional<JsonLine> json_;  // made only for JSON output
  SpokenWords words_;
  AmountReading<std::string> reading_;  // the last amount's, whole for the JSON lines
};

}  // namespace baht::cli

#pragma once

// Reads amounts written in Thai words and prints each one in figures (--words).

#include <cstddef>
#include <string>
#include <string_view>

#include "baht/spoken_words.h"
#include "format.h"
#include "printer.h"

namespace baht::cli {

class WordsPrinter final : public Printer {
 public:
  // `spoken`: each amount is to be spoken, as its figures are.
  WordsPrinter(Format format, bool spoken, Output& out, Output& diagnostics);

  [[nodiscard]] const SpokenWords& words() const override { return words_; }

 private:
  // Prints the figures of `text` (words_line.h). A text that says no amount prints an
  // empty line, or JSON with its error, and a diagnostic naming the text, the reason
  // and the word that does not fit; a text of blanks alone prints an empty line and
  // counts as read.
  Printed answer(std::string_view text) override;

  // An empty line, or JSON with its error and the start's first characters as its
  // text, and a diagnostic naming it by them.
  Printed answer_too_long(std::string_view start, std::size_t length) override;

  void release_buffers() override;

  Format format_;
  bool spoken_;
  SpokenWords words_;
  std::string reading_;  // of an amount that is spoken, which the word list goes with
};

}  // namespace baht::cli

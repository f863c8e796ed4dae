#pragma once

// Reads amounts and prints one line each, as text or as JSON, reusing its buffers
// from line to line.

#include <cstdio>
#include <string>
#include <string_view>

#include "baht/no_reading.h"
#include "baht/spoken_words.h"
#include "baht/style.h"
#include "json_line.h"
#include "speech/clip_folder.h"

namespace baht::cli {

class AmountPrinter {
 public:
  // Readings are written in `style`; `sources` is where each clip comes from, for
  // the JSON lines.
  AmountPrinter(std::FILE* out, std::FILE* diagnostics, bool json, Style style,
                const ClipSources& sources);
  ~AmountPrinter();
  AmountPrinter(const AmountPrinter&) = delete;
  AmountPrinter& operator=(const AmountPrinter&) = delete;

  // Reads `amount` (UTF-8; ill-formed bytes read as U+FFFD) and prints its line.
  // An amount without a reading prints an empty line, or JSON with its error, and a
  // diagnostic naming the amount. Returns whether it had a reading.
  bool print(std::string_view amount);

  void flush();

  // The spoken-word list of the last amount printed.
  [[nodiscard]] const SpokenWords& words() const { return words_; }

 private:
  std::FILE* out_;
  std::FILE* diagnostics_;
  bool json_;
  Style style_;
  JsonLine json_line_;
  std::u16string typed_;
  std::u16string shown_;
  SpokenWords words_;
  std::string line_;
  // Output and diagnostics not yet written. Both are written together, so that a
  // diagnostic never runs far ahead of the line it belongs to.
  std::string pending_;
  std::string pending_diagnostics_;
};

}  // namespace baht::cli

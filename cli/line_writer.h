#pragma once

// Writes the output line of one amount in the chosen format. A new format is one
// more writer here, one more option, and what its lines need looked up once for the
// run (main.cpp looks up the clip sources for the JSON lines).

#include <optional>
#include <string>

#include "cli/json_line.h"
#include "cli/line.h"
#include "format.h"

namespace baht::cli {

class LineWriter {
 public:
  // `sources` is where each clip comes from, for the JSON lines.
  LineWriter(Format format, const ClipSources& sources);

  // Appends the line of `line` to `out`, without its line feed.
  void append(std::string& out, const Line& line) const;

  // Whether a line is the reading alone, which its reader may then write itself.
  [[nodiscard]] bool reading_alone() const { return format_ == Format::plain; }

 private:
  Format format_;
  std::optional<JsonLine> json_;  // made only for JSON output
};

}  // namespace baht::cli

#pragma once

// The lines of --json output: one object per amount,
//   {"amount":…,"reading":…,"words":[…],"clips":[…],"clip_sources":[…],"error":…,
//    "position":…}

#include <array>
#include <string>

#include "cli/line.h"
#include "speech/clip_folder.h"

namespace baht::cli {

class JsonLine {
 public:
  // `sources` says where each clip comes from; it is looked up once for the whole
  // run, not once per line.
  explicit JsonLine(const ClipSources& sources);

  // Appends the object for `line` to `out`, without a line feed. The amount may be
  // any bytes: ill-formed UTF-8 becomes U+FFFD and control characters are escaped.
  void append(std::string& out, const Line& line) const;

 private:
  // The JSON strings of each clip's word, name and source, by the clip table's row,
  // made once for the run.
  struct Row {
    std::string word;
    std::string clip;
    std::string source;
  };
  std::array<Row, clip_table.size()> rows_;
};

}  // namespace baht::cli

#pragma once

// The lines of --json output: one object per amount,
//   {"amount":…,"reading":…,"words":[…],"clips":[…],"clip_sources":[…],"error":…}

#include <string>
#include <string_view>
#include <unordered_map>

#include "baht/no_reading.h"
#include "baht/spoken_words.h"
#include "speech/clip_folder.h"

namespace baht::cli {

// The JSON text of a string of any bytes: quoted, escaped, ill-formed UTF-8 as U+FFFD.
[[nodiscard]] std::string json_string(std::string_view text);

class JsonLine {
 public:
  // `sources` says where each clip comes from; it is looked up once for the whole
  // run, not once per line.
  explicit JsonLine(const ClipSources& sources);

  // Appends the object for one amount to `out`, without a line feed. `amount` may be
  // any bytes: ill-formed UTF-8 becomes U+FFFD and control characters are escaped.
  // `reading` is what the window shows, in UTF-8, and is left out when `why` says
  // there is no reading.
  void append(std::string& out, std::string_view amount, std::string_view reading,
              const SpokenWords& words, NoReading why);

 private:
  struct EntryJson {
    std::string word;
    std::string source;  // of the word's clip; empty for the empty entry, which has none
  };

  // Millions of lines are written in a run, so the JSON text of every entry the list
  // can hold is made once; only the amount and the reading are escaped per line.
  std::unordered_map<std::u16string_view, EntryJson> entry_json_;
  std::string sources_;  // the clip sources of the line being written
};

}  // namespace baht::cli

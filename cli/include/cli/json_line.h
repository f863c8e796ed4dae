#pragma once

// The lines of --json output: one object per amount,
//   {"amount":…,"figures":…,"reading":…,"words":[…],"clips":[…],"clip_sources":[…],
//    "error":…,"position":…}

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "baht/vocabulary.h"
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
  // The entries of the word list are taken by their numbers.
  void append(std::string& out, const Line& line) const;

  // The room of each piece of JSON made once for the run: a word, a clip or a source
  // with its comma and quotes.
  static constexpr std::size_t piece_room = 32;
  struct Piece {
    std::array<char, piece_room> bytes{};
    std::uint8_t size = 0;
  };
  // The items of one entry of the word list in each of the three lists; a word
  // without a clip has empty ones in the last two.
  struct Row {
    Piece word;
    Piece clip;
    Piece source;
  };

 private:
  // By the entry's number (SpokenWords::numbers): 0 for the empty entry, k + 1 for
  // words::all[k].
  std::array<Row, words::all.size() + 1> rows_;
};

}  // namespace baht::cli

#pragma once

// The lines of --json output: one object per amount,
//   {"amount":…,"reading":…,"words":[…],"clips":[…],"clip_sources":[…],"error":…}

#include <array>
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

  // A short piece of JSON, an item of a list with the comma before it, in a room of
  // fixed size, so that it is copied by one fixed-size move whatever its length: a
  // word's in the larger room, a clip's name and its source in the smaller.
  static constexpr std::size_t piece_room = 32;
  static constexpr std::size_t small_piece_room = 16;
  template <std::size_t room>
  struct Piece {
    std::array<char, room> bytes{};
    std::size_t size = 0;
  };

  // Appends the object for `line` to `out`, without a line feed. The amount may be
  // any bytes: ill-formed UTF-8 becomes U+FFFD and control characters are escaped.
  void append(std::string& out, const Line& line) const;

 private:
  // The item of `json`, or nothing when it is empty.
  template <std::size_t room>
  static Piece<room> item(std::string_view json);

  // What an entry of the spoken-word list writes: its text, the name of the clip that
  // speaks it and where that clip comes from, each as a JSON string.
  struct Known {
    Piece<piece_room> text;
    Piece<small_piece_room> clip;    // empty for the empty entry, which plays nothing
    Piece<small_piece_room> source;  // likewise
  };
  // The entry's row of `known_`, or null for a text outside the vocabulary.
  [[nodiscard]] const Known* find(std::u16string_view entry) const;

  // Millions of lines are written in a run, so the JSON text of every entry the list
  // can hold is made once: row 0 is the empty entry, then the words of words::all.
  std::array<Known, words::all.size() + 1> known_;
};

}  // namespace baht::cli

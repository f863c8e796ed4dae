#include "cli/json_line.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "baht/utf8.h"
#include "cli/json_string.h"
#include "speech/clips.h"

namespace baht::cli {
namespace {

// Every word is written in Thai letters alone, U+0E00 to U+0E7F: its UTF-8 never needs
// escaping, so a reading (the words run together, in any style, whose own words are
// Thai letters too) goes into the JSON as it is, and the low seven bits of a code unit
// tell the letter.
static_assert([] {
  for (const auto word : words::all) {
    if (word.size() < 2) return false;
    for (const char16_t unit : word) {
      if (unit < 0x0E00 || unit > 0x0E7F) return false;
    }
  }
  return true;
}());

// An entry of two or more code units keyed by its first two letters.
constexpr std::size_t key(const char16_t* letters) {
  return (std::size_t{letters[0] & 0x7Fu} << 7) | (letters[1] & 0x7Fu);
}
constexpr std::size_t key(std::u16string_view entry) {
  return key(entry.data());
}

// The row of JsonLine::known_ for each key: 1 + the word's index in words::all, 0
// for none. The first two letters of every word differ from those of every other, so
// an entry is found by one look-up instead of a search through the words.
constexpr auto rows = [] {
  std::array<std::uint8_t, std::size_t{1} << 14> table{};
  for (std::size_t i = 0; i < words::all.size(); ++i) table[key(words::all[i])] = i + 1;
  return table;
}();
static_assert([] {
  for (std::size_t i = 0; i < words::all.size(); ++i) {
    if (rows[key(words::all[i])] != i + 1) return false;  // two words share a key
  }
  return true;
}());

// The word of each row; row 0's is the empty entry, which is no text at all, as the
// entries of a spoken-word list that are empty are.
constexpr auto row_words = [] {
  std::array<std::u16string_view, words::all.size() + 1> table{};
  for (std::size_t i = 0; i < words::all.size(); ++i) table[i + 1] = words::all[i];
  return table;
}();
static_assert(row_words[0].data() == nullptr);

std::string clip_json(std::u16string_view entry) {
  const auto clip = clip_for(entry);
  return clip ? json_string(clip->name) : std::string();
}

// Every word's JSON (its UTF-8, three bytes a Thai letter, in quotes) fits a piece,
// and every clip name's and every clip source's a small one, with the comma before.
static_assert([] {
  for (const auto word : words::all) {
    if (3 + 3 * word.size() > JsonLine::piece_room) return false;
  }
  for (const Clip& clip : clip_table) {
    if (3 + clip.name.size() > JsonLine::small_piece_room) return false;
  }
  for (const ClipSourceText& source : clip_source_texts) {
    if (3 + source.name.size() > JsonLine::small_piece_room) return false;
  }
  return true;
}());

// The parts of every line around its values; each of the three lists adds its
// brackets.
constexpr std::string_view open_amount = R"({"amount":)";
constexpr std::string_view open_reading = R"(,"reading":")";
constexpr std::string_view open_words = R"(","words":)";
constexpr std::string_view open_clips = R"(,"clips":)";
constexpr std::string_view open_sources = R"(,"clip_sources":)";
constexpr std::string_view open_error = R"(,"error":)";
constexpr std::string_view close_line = "}";

constexpr std::size_t frame_size = [] {
  std::size_t size = open_amount.size() + open_reading.size() + open_words.size() +
                     open_clips.size() + open_sources.size() + open_error.size() +
                     close_line.size() + 3 * 2;
  std::size_t longest_error = too_long_json.size();
  for (const auto& texts : no_reading_texts) {
    longest_error = std::max(longest_error, texts.json.size());
  }
  return size + longest_error;
}();

// The most an entry outside the vocabulary can take, with its comma and quotes: each
// code unit three bytes of UTF-8, each byte escaped in six. It has no clip: a text
// equal to a word would have been found as that word.
constexpr std::size_t most_for_unknown(std::u16string_view entry) {
  return 3 + 18 * entry.size();
}

// The room for the JSON string of an amount: for a short one, as much as any bytes
// could need (an escape is six bytes), which is quicker than measuring it; a long
// one is measured, so that a huge line does not need six times its memory.
std::size_t most_for_amount(std::string_view amount) {
  constexpr std::size_t short_amount = 1024;
  return amount.size() <= short_amount ? 2 + 6 * amount.size() : json_string_size(amount);
}

// Writes into `out` through a pointer, having made room once for the most a line can
// take, and gives back what it did not use.
class Room {
 public:
  Room(std::string& out, std::size_t most) : out_(out) {
    const std::size_t start = out.size();
    out.resize(start + most);
    at_ = out.data() + start;
  }
  ~Room() { out_.resize(static_cast<std::size_t>(at_ - out_.data())); }
  Room(const Room&) = delete;
  Room& operator=(const Room&) = delete;

  void put(std::string_view text) {
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  void put(char byte) { *at_++ = byte; }
  [[nodiscard]] char* at() const { return at_; }
  void put_json_string(std::string_view text) { at_ = write_json_string(at_, text); }
  // The room must have space for the whole of the piece's room, used or not.
  template <std::size_t room>
  void put(const JsonLine::Piece<room>& piece) {
    std::memcpy(at_, piece.bytes.data(), piece.bytes.size());
    at_ += piece.size;
  }

 private:
  std::string& out_;
  char* at_;
};

}  // namespace

template <std::size_t room>
JsonLine::Piece<room> JsonLine::item(std::string_view json) {
  Piece<room> piece;
  if (json.empty()) return piece;
  piece.bytes[0] = ',';
  std::copy(json.begin(), json.end(), piece.bytes.begin() + 1);
  piece.size = 1 + json.size();
  return piece;
}

JsonLine::JsonLine(const ClipSources& sources) {
  known_[0] = {item<piece_room>(json_string("")), item<small_piece_room>(clip_json(u"")), {}};
  for (std::size_t i = 0; i < words::all.size(); ++i) {
    known_[i + 1] = {item<piece_room>(json_string(utf8(words::all[i]))),
                     item<small_piece_room>(clip_json(words::all[i])),
                     {}};
  }
  for (std::size_t k = 0; k < clip_table.size(); ++k) {
    known_[rows[key(clip_table[k].word)]].source =
        item<small_piece_room>(json_string(text_of(sources[k]).name));
  }
}

inline const JsonLine::Known* JsonLine::find(std::u16string_view entry) const {
  // A shorter entry is keyed as two zeros, which no word begins with: row 0. It is
  // chosen by an index rather than a condition, which compilers make a branch, and
  // which entries are empty follows the digits, which no branch predicts.
  static constexpr std::array<char16_t, 2> zeros{};
  const std::array<const char16_t*, 2> letters{zeros.data(), entry.data()};
  const std::size_t row = rows[key(letters[entry.size() >= 2])];
  // The key only tells the words apart; any other text could share one. An entry
  // is a view of its word, so comparing the two is most often comparing addresses.
  const std::u16string_view word = row_words[row];
  const bool same = entry.data() == word.data() ? entry.size() == word.size() : entry == word;
  return same ? &known_[row] : nullptr;
}

void JsonLine::append(std::string& out, const Line& line) const {
  const auto entries = line.words.entries();
  // Each entry's row, found once for its word, its clip and its source.
  std::array<const Known*, SpokenWords::slot_count> known;
  // A piece is copied with its whole room, which needs to be there past the last.
  std::size_t most = frame_size + most_for_amount(line.amount) + line.reading.size() + piece_room;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    known[i] = find(entries[i]);
    most += known[i] != nullptr ? known[i]->text.size + known[i]->clip.size + known[i]->source.size
                                : most_for_unknown(entries[i]);
  }

  Room room(out, most);
  // Every item of a list is written with a comma before it, and the list's first
  // comma then becomes its opening bracket, so that no item asks whether it is the
  // first: whether an entry has a clip follows the digits, which no branch predicts.
  auto list = [&room](auto put_items) {
    char* const start = room.at();
    put_items();
    if (room.at() == start) {
      room.put('[');
    } else {
      *start = '[';
    }
    room.put(']');
  };
  room.put(open_amount);
  room.put_json_string(line.amount);
  room.put(open_reading);
  room.put(line.reading);
  room.put(open_words);
  list([&] {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (known[i] != nullptr) {
        room.put(known[i]->text);
      } else {
        room.put(',');
        room.put_json_string(utf8(entries[i]));
      }
    }
  });
  // The clips by the player's own match, entry by entry: the slots after the entries
  // are empty and play nothing, and so does a text outside the vocabulary.
  room.put(open_clips);
  list([&] {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (known[i] != nullptr) room.put(known[i]->clip);
    }
  });
  // Parallel to "clips": the entries that have a clip are the ones listed there.
  room.put(open_sources);
  list([&] {
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (known[i] != nullptr) room.put(known[i]->source);
    }
  });
  room.put(open_error);
  room.put(line.too_long ? too_long_json : texts_of(line.why).json);
  room.put(close_line);
}

}  // namespace baht::cli

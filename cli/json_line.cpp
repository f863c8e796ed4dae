#include "cli/json_line.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <span>
#include <string_view>

#include "baht/read_back.h"
#include "baht/utf8.h"
#include "cli/json_string.h"

namespace baht::cli {
namespace {

// The clip of the word numbered k + 1 is the clip table's row k.
static_assert([] {
  if (clip_table.size() != words::all.size()) return false;
  for (std::size_t k = 0; k < clip_table.size(); ++k) {
    if (clip_table[k].word != words::all[k]) return false;
  }
  return true;
}());

// Every word is Thai letters, U+0E01 to U+0E7F, three bytes of UTF-8 each that need
// no escape, and every clip's and source's name is letters and digits: each fits a
// piece with its comma and quotes.
static_assert(std::ranges::all_of(words::all, [](std::u16string_view word) {
  return std::ranges::all_of(word, [](char16_t c) { return c > 0x0E00 && c <= 0x0E7F; }) &&
         3 + 3 * word.size() <= JsonLine::piece_room;
}));
static_assert(std::ranges::all_of(clip_table, [](const Clip& clip) {
  return 3 + clip.name.size() <= JsonLine::piece_room;
}));
static_assert(std::ranges::all_of(clip_source_names, [](std::string_view name) {
  return 3 + name.size() <= JsonLine::piece_room;
}));

JsonLine::Piece item(std::string_view json) {
  JsonLine::Piece piece;
  piece.bytes[0] = ',';
  std::ranges::copy(json, piece.bytes.begin() + 1);
  piece.size = static_cast<std::uint8_t>(1 + json.size());
  return piece;
}

// The keys and punctuation between the values after the reading, and what a line
// can take of them at most: the error and the position are the longest they can be.
constexpr std::string_view open_words = R"(","words":)";
constexpr std::string_view open_clips = R"(,"clips":)";
constexpr std::string_view open_sources = R"(,"clip_sources":)";
constexpr std::string_view open_error = R"(,"error":)";
constexpr std::string_view open_position = R"(,"position":)";
constexpr std::size_t longest_error = [] {
  std::size_t longest = too_long_json.size();
  for (const auto& texts : no_reading_texts) longest = std::max(longest, texts.json.size());
  return longest;
}();
constexpr std::size_t position_room = 20;  // the digits of any std::size_t
constexpr std::size_t frame_room = open_words.size() + open_clips.size() + open_sources.size() +
                                   3 * 2 + open_error.size() + longest_error +
                                   open_position.size() + position_room + 1;

// The part of a line after its reading, written into room of its own and appended to
// the line at once, each piece copied with the whole of its room, a copy of a size
// known when compiling, which needs that room past the last one: a reading's lists
// are some 45 items, and an append each made the million lines of the benchmark take
// 500 ms against 173 to /dev/null (bench-cli json).
class Tail {
 public:
  void put(std::string_view text) {
    std::memcpy(at_, text.data(), text.size());
    at_ += text.size();
  }
  void put_number(std::size_t number) { at_ = std::to_chars(at_, end(), number).ptr; }

  // The list of the item `item` of the rows numbered `numbers`. Each item is a piece
  // with its comma before it, and the first comma becomes the opening bracket, so that
  // no item asks whether it comes first.
  void put_list(std::span<const std::uint8_t> numbers, std::span<const JsonLine::Row> rows,
                JsonLine::Piece JsonLine::Row::*item) {
    char* const first = at_;
    for (const std::uint8_t number : numbers) {
      const JsonLine::Piece& piece = rows[number].*item;
      std::memcpy(at_, piece.bytes.data(), JsonLine::piece_room);
      at_ += piece.size;
    }
    if (at_ == first) {
      *at_++ = '[';
    } else {
      *first = '[';
    }
    *at_++ = ']';
  }

  [[nodiscard]] std::string_view written() const {
    return {bytes_.data(), static_cast<std::size_t>(at_ - bytes_.data())};
  }

 private:
  char* end() { return bytes_.data() + bytes_.size(); }

  // Three items for each slot of the word list at most, and a piece's room past them.
  std::array<char,
             frame_room + 3 * SpokenWords::slot_count * JsonLine::piece_room + JsonLine::piece_room>
      bytes_;
  char* at_ = bytes_.data();
};

}  // namespace

JsonLine::JsonLine(const ClipSources& sources) {
  rows_[0].word = item(R"("")");
  for (std::size_t k = 0; k < clip_table.size(); ++k) {
    rows_[k + 1] = {item(json_string(utf8(clip_table[k].word))),
                    item(json_string(clip_table[k].name)), item(json_string(name_of(sources[k])))};
  }
}

void JsonLine::append(std::string& out, const Line& line) const {
  const AmountReading<std::string>& reading = line.reading;
  out += R"({"amount":)";
  append_json_string(out, line.amount);
  // The amount read, as data files and other programs take figures: -1234567.89.
  out += R"(,"figures":)";
  if (reading) {
    out += '"';
    appendfigures(reading.amount, out, Grouping::none);
    out += '"';
  } else {
    out += "null";
  }
  // A reading holds nothing that JSON escapes (amount.h), so it goes in as it is.
  out += R"(,"reading":")";
  out += reading.text;

  const auto numbers = line.words.entry_numbers();
  Tail tail;
  tail.put(open_words);
  tail.put_list(numbers, rows_, &Row::word);
  // The clips the player plays for the entries, and where each comes from: the empty
  // entries have none, and their items are empty.
  tail.put(open_clips);
  tail.put_list(numbers, rows_, &Row::clip);
  tail.put(open_sources);
  tail.put_list(numbers, rows_, &Row::source);
  tail.put(open_error);
  tail.put(line.too_long ? too_long_json : texts_of(reading.why).json);
  // Where the amount stops, or where what cannot start one stands, in characters.
  tail.put(open_position);
  if (!line.too_long &&
      (reading.why == NoReading::not_whole || reading.why == NoReading::no_start)) {
    tail.put_number(characters_in(line.amount.substr(0, reading.position)));
  } else {
    tail.put("null");
  }
  tail.put("}");
  out += tail.written();
}

}  // namespace baht::cli

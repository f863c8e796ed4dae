#include "json_line.h"

#include <cstdint>

#include "baht/utf8.h"
#include "json_string.h"
#include "speech/clips.h"

namespace baht::cli {
namespace {

// Every word is written in Thai letters alone, U+0E00 to U+0E7F: its UTF-8 never needs
// escaping, so a reading (the words run together) goes into the JSON as it is, and
// the low seven bits of a code unit tell the letter.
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
constexpr std::size_t key(std::u16string_view entry) {
  return (std::size_t{entry[0] & 0x7Fu} << 7) | (entry[1] & 0x7Fu);
}

// The row of JsonLine::known_ for each key: 1 + the word's index in words::all, 0
// for none. The first two letters of every word differ from those of every other, so
// an entry is found by one look-up, without comparing it with the words.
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

struct ErrorName {
  NoReading why;
  std::string_view json;
};
constexpr std::array<ErrorName, 3> error_names{{
    {NoReading::none, "null"},
    {NoReading::invalid, R"("invalid")"},
    {NoReading::too_large, R"("too_large")"},
}};
static_assert([] {
  for (std::size_t i = 0; i < error_names.size(); ++i) {
    if (static_cast<std::size_t>(error_names[i].why) != i) return false;
  }
  return true;
}());

std::string clip_json(std::u16string_view entry) {
  const auto clip = clip_for(entry);
  return clip ? json_string(clip->name) : std::string();
}

}  // namespace

JsonLine::JsonLine() {
  known_[0] = {json_string(""), clip_json(u"")};
  for (std::size_t i = 0; i < words::all.size(); ++i) {
    known_[i + 1] = {json_string(utf8(words::all[i])), clip_json(words::all[i])};
  }
}

const JsonLine::Known* JsonLine::find(std::u16string_view entry) const {
  if (entry.empty()) return &known_[0];
  if (entry.size() < 2) return nullptr;
  const std::size_t row = rows[key(entry)];
  // The key only tells the words apart; any other text could share one.
  if (row == 0 || words::all[row - 1] != entry) return nullptr;
  return &known_[row];
}

void JsonLine::append(std::string& out, const Line& line) const {
  const auto entries = line.words.entries();
  out += R"({"amount":)";
  append_json_string(out, line.amount);
  out += R"(,"reading":")";
  out += line.reading;
  out += R"(","words":[)";
  char separator = '\0';
  for (const std::u16string_view entry : entries) {
    if (separator != '\0') out += separator;
    separator = ',';
    if (const Known* known = find(entry)) out += known->text;
    else append_json_string(out, utf8(entry));
  }
  // The clips by the player's own match, entry by entry: the slots after the entries
  // are empty and play nothing.
  out += R"(],"clips":[)";
  separator = '\0';
  auto add_clip = [&](std::string_view json) {
    if (json.empty()) return;
    if (separator != '\0') out += separator;
    separator = ',';
    out += json;
  };
  for (const std::u16string_view entry : entries) {
    if (const Known* known = find(entry)) add_clip(known->clip);
    else add_clip(clip_json(entry));
  }
  out += R"(],"error":)";
  out += error_names[static_cast<std::size_t>(line.why)].json;
  out += '}';
}

}  // namespace baht::cli

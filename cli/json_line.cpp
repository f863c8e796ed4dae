#include "cli/json_line.h"

#include <cstddef>
#include <string>

#include "baht/utf8.h"
#include "cli/json_string.h"

namespace baht::cli {
namespace {

// Appends `item` to the list that `out` ends in, after a comma unless it is the first.
void put_item(std::string& out, std::string_view item) {
  if (out.back() != '[') out += ',';
  out += item;
}

}  // namespace

JsonLine::JsonLine(const ClipSources& sources) {
  for (std::size_t k = 0; k < clip_table.size(); ++k) {
    rows_[k] = {json_string(utf8(clip_table[k].word)), json_string(clip_table[k].name),
                json_string(name_of(sources[k]))};
  }
}

void JsonLine::append(std::string& out, const Line& line) const {
  const auto entries = line.words.entries();
  std::array<const Row*, SpokenWords::slot_count> rows;  // null: the entry plays nothing
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const auto row = clip_row(entries[i]);
    rows[i] = row ? &rows_[*row] : nullptr;
  }

  out += R"({"amount":)";
  append_json_string(out, line.amount);
  // A reading holds nothing that JSON escapes (amount.h), so it goes in as it is.
  out += R"(,"reading":")";
  out += line.reading;
  out += R"(","words":[)";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (rows[i] != nullptr) {
      put_item(out, rows[i]->word);
    } else {
      put_item(out, json_string(utf8(entries[i])));
    }
  }
  // The clips the player plays for the entries, and where each comes from.
  out += R"(],"clips":[)";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (rows[i] != nullptr) put_item(out, rows[i]->clip);
  }
  out += R"(],"clip_sources":[)";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (rows[i] != nullptr) put_item(out, rows[i]->source);
  }
  out += R"(],"error":)";
  out += line.too_long ? too_long_json : texts_of(line.why).json;
  out += R"(,"position":)";
  out += line.why == NoReading::not_whole ? std::to_string(line.position) : "null";
  out += '}';
}

}  // namespace baht::cli

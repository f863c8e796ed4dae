#include "json_line.h"

#include <nlohmann/json.hpp>

#include "baht/utf8.h"
#include "baht/vocabulary.h"
#include "speech/player.h"

namespace baht::cli {
std::string json_string(std::string_view text) {
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

JsonLine::JsonLine() {
  entry_json_.emplace(u"", json_string(""));
  for (std::u16string_view word : words::all) entry_json_.emplace(word, json_string(utf8(word)));
}

void JsonLine::append(std::string& out, std::string_view amount, std::string_view reading,
                      const SpokenWords& words, NoReading why) const {
  out += R"({"amount":)";
  out += json_string(amount);
  out += R"(,"reading":)";
  out += json_string(why == NoReading::none ? reading : "");
  out += R"(,"words":[)";
  const char* separator = "";
  for (std::u16string_view entry : words.entries()) {
    out.append(separator).append(entry_json_.at(entry));
    separator = ",";
  }
  out += R"(],"clips":[)";
  separator = "";
  for (std::string_view name : clipnames(words)) {
    // Clip names are plain letters and digits: nothing in them needs escaping.
    out.append(separator).append("\"").append(name).append("\"");
    separator = ",";
  }
  out += R"(],"error":)";
  out += texts_of(why).json;
  out += '}';
}

}  // namespace baht::cli

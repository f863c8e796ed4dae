#include "json_line.h"

#include <nlohmann/json.hpp>

#include "baht/utf8.h"
#include "baht/vocabulary.h"
#include "speech/clips.h"
#include "speech/player.h"

namespace baht::cli {
std::string json_string(std::string_view text) {
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

JsonLine::JsonLine(const ClipSources& sources) {
  entry_json_.emplace(u"", EntryJson{json_string(""), ""});
  for (std::u16string_view word : words::all)
    entry_json_.emplace(word, EntryJson{json_string(utf8(word)), ""});
  for (std::size_t k = 0; k < clip_table.size(); ++k) {
    entry_json_.at(clip_table[k].word).source = json_string(text_of(sources[k]).name);
  }
}

void JsonLine::append(std::string& out, std::string_view amount, std::string_view reading,
                      const SpokenWords& words, NoReading why) {
  out += R"({"amount":)";
  out += json_string(amount);
  out += R"(,"reading":)";
  out += json_string(why == NoReading::none ? reading : "");
  out += R"(,"words":[)";
  const char* separator = "";
  // The sources are gathered on the way, so that each entry is looked up once.
  sources_.clear();
  for (std::u16string_view entry : words.entries()) {
    const EntryJson& json = entry_json_.at(entry);
    out.append(separator).append(json.word);
    separator = ",";
    if (!json.source.empty()) sources_.append(sources_.empty() ? "" : ",").append(json.source);
  }
  out += R"(],"clips":[)";
  separator = "";
  for (std::string_view name : clipnames(words)) {
    // Clip names are plain letters and digits: nothing in them needs escaping.
    out.append(separator).append("\"").append(name).append("\"");
    separator = ",";
  }
  // Parallel to "clips": the entries that have a clip are the ones listed there.
  out += R"(],"clip_sources":[)";
  out += sources_;
  out += R"(],"error":)";
  out += texts_of(why).json;
  out += '}';
}

}  // namespace baht::cli

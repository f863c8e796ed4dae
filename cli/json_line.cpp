#include "json_line.h"

#include <nlohmann/json.hpp>

#include "baht/utf8.h"
#include "baht/vocabulary.h"
#include "speech/clips.h"
#include "speech/player.h"

namespace baht::cli {
namespace {

std::string_view error_json(NoReading why) {
  switch (why) {
    case NoReading::invalid:
      return R"("invalid")";
    case NoReading::too_large:
      return R"("too_large")";
    case NoReading::none:
      break;
  }
  return "null";
}

}  // namespace

std::string json_string(std::string_view text) {
  return nlohmann::json(std::string(text))
      .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

JsonLine::JsonLine(const ClipSources& sources) {
  entry_json_.emplace(u"", json_string(""));
  for (std::u16string_view word : words::all) entry_json_.emplace(word, json_string(utf8(word)));
  for (std::size_t k = 0; k < clip_table.size(); ++k) {
    source_json_.emplace(clip_table[k].word, json_string(text_of(sources[k]).name));
  }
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
  // Parallel to "clips": the entries that have a clip are the ones listed there.
  out += R"(],"clip_sources":[)";
  separator = "";
  for (std::u16string_view entry : words.entries()) {
    if (const auto source = source_json_.find(entry); source != source_json_.end()) {
      out.append(separator).append(source->second);
      separator = ",";
    }
  }
  out += R"(],"error":)";
  out += error_json(why);
  out += '}';
}

}  // namespace baht::cli

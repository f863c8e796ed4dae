#include "words_line.h"

#include "amount_label.h"
#include "baht/utf8.h"
#include "cli/json_string.h"
#include "cli/line.h"

namespace baht::cli {
namespace {

// The values of a text that says no amount, up to its figures.
constexpr std::string_view no_values = R"(,"baht":null,"satang":null,"negative":null,"figures":)";

void append_json_line(std::string& out, std::string_view text, const WordsReading& read) {
  out += R"({"text":)";
  append_json_string(out, text);
  if (read.why == NoAmount::none) {
    out.append(R"(,"baht":")").append(read.amount.baht()).append(R"(","satang":)");
    out += std::to_string(read.amount.satang);
    out.append(R"(,"negative":)").append(read.amount.negative ? "true" : "false");
    // Plain, as the JSON of amounts writes them and other programs read them back.
    out += R"(,"figures":")";
    appendfigures(read.amount, out, Grouping::none);
    out += '"';
  } else {
    out += no_values;
    out += read.why == NoAmount::nothing ? R"("")" : "null";
  }
  out += R"(,"styles":[)";
  bool first = true;
  for (const StyleTexts& style : style_texts) {
    if (!read.styles.contains(style.style)) continue;
    if (!first) out += ',';
    first = false;
    out.append("\"").append(style.name).append("\"");
  }
  out.append(R"(],"error":)").append(texts_of(read.why).json).append(R"(,"position":)");
  const bool refused = read.why != NoAmount::none && read.why != NoAmount::nothing;
  out += refused ? std::to_string(characters_in(text.substr(0, read.position))) : "null";
  out += '}';
}

}  // namespace

void append_words_line(std::string& out, Format format, std::string_view text,
                       const WordsReading& read) {
  switch (format) {
    case Format::plain:
      if (read.why == NoAmount::none) appendfigures(read.amount, out);
      return;
    case Format::json:
      append_json_line(out, text, read);
      return;
  }
}

void append_too_long_words_line(std::string& out, Format format, std::string_view start) {
  if (format == Format::plain) return;
  out += R"({"text":)";
  append_json_string(out, start);
  out.append(no_values).append(R"(null,"styles":[],"error":)").append(too_long_json);
  out += R"(,"position":null})";
}

std::string words_refusal(std::string_view text, const WordsReading& read) {
  std::string said(reason(read.why));
  if (read.length == 0) return said;
  return said + ": " + amount_label(text.substr(read.position, read.length)) + " at character " +
         std::to_string(characters_in(text.substr(0, read.position)) + 1);
}

}  // namespace baht::cli

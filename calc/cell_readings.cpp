#include "cell_readings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>

#include "baht/baht.h"

namespace baht::calc {
namespace {

// The words that tell, beside a reason, where the text stops being read.
struct WhereTexts {
  std::string_view after;         // not an amount| after |"12"
  std::string_view then;          // "12"|: |"abc"
  std::string_view at_character;  // "สิบ"| at character |4
};
constexpr std::array<WhereTexts, 2> where_texts{{
    {" after ", ": ", " at character "},
    {": ต่อจาก ", " มี ", " ที่อักขระที่ "},
}};

// A part of the text, quoted; past 40 characters, its start and an ellipsis, so that a
// reason stays readable in a cell whatever the text.
constexpr std::size_t quoted_characters = 40;

std::string quoted(std::string_view part) {
  std::size_t characters = 0;
  std::size_t end = 0;
  for (; end < part.size(); ++end) {
    const bool starts_character = (static_cast<unsigned char>(part[end]) & 0xC0) != 0x80;
    if (starts_character && characters++ == quoted_characters) break;
  }
  std::string text = "\"";
  text.append(part.substr(0, end));
  if (end < part.size()) text.append("…");
  text.append("\"");
  return text;
}

// The length of the UTF-8 sequence that starts at `at`, within `text`.
std::size_t sequence_length(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  return std::min(length, text.size() - at);
}

baht_reading new_reading() {
  baht_reading reading{};
  reading.struct_size = sizeof reading;
  return reading;
}

baht_words_reading new_words_reading() {
  baht_words_reading reading{};
  reading.struct_size = sizeof reading;
  return reading;
}

// The C interface's language for the interface's.
int c_language(Language language) {
  return language == Language::thai ? BAHT_THAI : BAHT_ENGLISH;
}

const WhereTexts& where_in(Language language) {
  return where_texts[static_cast<std::size_t>(language)];
}

// Figures read from a cell: a number as a spreadsheet shows it, a text strictly.
baht_status read_figures(const Cell& cell, int style, char* out, std::size_t out_size,
                         baht_reading& reading) {
  if (const double* number = std::get_if<double>(&cell)) {
    return baht_read_double(*number, style, out, out_size, &reading);
  }
  if (const auto* text = std::get_if<std::string_view>(&cell)) {
    return baht_read_text(text->data(), text->size(), style, BAHT_STRICT, out, out_size, &reading);
  }
  return BAHT_NOTHING;
}

std::string figures_reason(const Cell& value, int style, Language language) {
  auto reading = new_reading();
  const baht_status status = read_figures(value, style, nullptr, 0, reading);
  if (status == BAHT_OK || status == BAHT_NOTHING) return {};
  std::string reason = baht_reason_text(status, c_language(language));
  const auto* text = std::get_if<std::string_view>(&value);
  if (text == nullptr) return reason;
  const std::size_t at = reading.position.bytes;
  const WhereTexts& where = where_in(language);
  if (status == BAHT_NOT_WHOLE) {
    reason.append(where.after).append(quoted(text->substr(0, at)));
    reason.append(where.then).append(quoted(text->substr(at)));
  } else if (status == BAHT_NO_START && at < text->size()) {
    reason.append(": ").append(quoted(text->substr(at, sequence_length(*text, at))));
  }
  return reason;
}

std::string words_reason(const Cell& value, Language language) {
  const auto* text = std::get_if<std::string_view>(&value);
  if (std::holds_alternative<double>(value)) {
    return baht_reason_text(BAHT_FIGURES, c_language(language));
  }
  if (text == nullptr) return {};
  auto reading = new_words_reading();
  const baht_status status = baht_read_words(text->data(), text->size(), &reading);
  if (status == BAHT_OK || status == BAHT_NOTHING) return {};
  std::string reason = baht_reason_text(status, c_language(language));
  if (reading.length.bytes > 0) {
    reason.append(": ").append(quoted(text->substr(reading.position.bytes, reading.length.bytes)));
    reason.append(where_in(language).at_character)
        .append(std::to_string(reading.position.code_points + 1));
  }
  return reason;
}

}  // namespace

std::optional<int> style_named(std::string_view name) {
  const auto same_letters = [](std::string_view typed, std::string_view style) {
    if (typed.size() != style.size()) return false;
    for (std::size_t i = 0; i < typed.size(); ++i) {
      const char letter = typed[i] >= 'A' && typed[i] <= 'Z' ? typed[i] - 'A' + 'a' : typed[i];
      if (letter != style[i]) return false;
    }
    return true;
  };
  for (int style = 0; const char* style_name = baht_style_name(style); ++style) {
    if (same_letters(name, style_name)) return style;
  }
  return std::nullopt;
}

Result words_of(const Cell& amount, int style) {
  std::array<char, BAHT_READING_SIZE> out;
  auto reading = new_reading();
  const baht_status status = read_figures(amount, style, out.data(), out.size(), reading);
  if (status == BAHT_OK) return std::string(out.data(), reading.text_size - 1);
  if (status == BAHT_NOTHING) return std::string();
  return NoResult{status};
}

Result value_of(const Cell& words) {
  if (std::holds_alternative<double>(words)) return NoResult{BAHT_FIGURES};
  const auto* text = std::get_if<std::string_view>(&words);
  if (text == nullptr) return std::string();
  auto reading = new_words_reading();
  const baht_status status = baht_read_words(text->data(), text->size(), &reading);
  if (status == BAHT_NOTHING) return std::string();
  if (status != BAHT_OK) return NoResult{status};
  // The figures are plain ("-1500000.50"): the nearest double, as a cell would hold
  // that amount typed in.
  const std::string_view figures = reading.figures;
  double value = 0;
  std::from_chars(figures.data(), figures.data() + figures.size(), value);
  return value == 0 ? 0.0 : value;
}

bool same_amount(const Cell& figures, const Cell& words) {
  const auto* words_text = std::get_if<std::string_view>(&words);
  if (words_text == nullptr) return false;
  // A number is checked by the figures a spreadsheet shows for it.
  std::string_view figures_text;
  auto reading = new_reading();
  if (std::holds_alternative<double>(figures)) {
    if (read_figures(figures, BAHT_STYLE_SPREADSHEET, nullptr, 0, reading) != BAHT_OK) {
      return false;
    }
    figures_text = reading.figures;
  } else if (const auto* text = std::get_if<std::string_view>(&figures)) {
    figures_text = *text;
  } else {
    return false;
  }
  baht_check_result result{};
  result.struct_size = sizeof result;
  return baht_check(figures_text.data(), figures_text.size(), words_text->data(),
                    words_text->size(), BAHT_STRICT, &result) == BAHT_OK &&
         result.same != 0;
}

std::string reason_of(const Cell& value, int reading, Language language) {
  return reading == reading_as_words ? words_reason(value, language)
                                     : figures_reason(value, reading, language);
}

}  // namespace baht::calc

#include "c_interface_checks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "baht/amount.h"
#include "baht/baht.h"
#include "baht/read_back.h"
#include "baht/utf8.h"
#include "baht/vocabulary.h"

namespace baht::checks {
namespace {

using Broken = std::string_view;

constexpr std::array<Style, 4> styles{Style::shown, Style::document, Style::spreadsheet,
                                      Style::english};
constexpr std::array<Strictness, 2> strictnesses{Strictness::lenient, Strictness::strict};

// `prefix` counted as Python and JavaScript count it, from its UTF-16 as the engine
// decodes it.
bool counted(const baht_position& position, std::string_view prefix) {
  const std::u16string units = utf16(prefix);
  const auto low_surrogates = std::count_if(units.begin(), units.end(),
                                            [](char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; });
  return position.bytes == prefix.size() && position.utf16_units == units.size() &&
         position.code_points == units.size() - static_cast<std::size_t>(low_surrogates);
}

bool same_amount_fields(const baht_amount& c, const ExactAmount& amount) {
  return c.baht == amount.baht() && c.satang == amount.satang &&
         c.negative == (amount.negative ? 1 : 0);
}

std::string plain_figures(const ExactAmount& amount) {
  std::string figures;
  appendfigures(amount, figures, Grouping::none);
  return figures;
}

bool no_amount(const baht_amount& amount, const char* figures) {
  return amount.negative == 0 && amount.baht[0] == '\0' && amount.satang == 0 && figures[0] == '\0';
}

// The indices of the words of the engine's list that are words, not empty entries.
std::string spoken_indices(const SpokenWords& words) {
  std::string indices;
  for (const std::u16string_view entry : words.entries()) {
    if (entry.empty()) continue;
    indices.push_back(static_cast<char>(std::find(words::all.begin(), words::all.end(), entry) -
                                        words::all.begin()));
  }
  return indices;
}

Broken figures(std::string_view bytes, Style style, Strictness strictness) {
  const AmountReading<std::string> engine = reading_of(bytes, style, strictness);
  const int c_style = static_cast<int>(style);
  // A byte past the buffer that must stay as it is.
  std::array<char, BAHT_READING_SIZE + 1> out;
  out.fill('#');
  baht_reading reading{};
  reading.struct_size = sizeof reading;
  const baht_status status =
      baht_read_text(bytes.data(), bytes.size(), c_style, static_cast<int>(strictness), out.data(),
                     BAHT_READING_SIZE, &reading);
  const bool read = engine.why == NoReading::none && !engine.text.empty();
  if (read != (status == BAHT_OK)) return "C: a reading where the engine has one";
  if (engine.why == NoReading::none && engine.text.empty() && status != BAHT_NOTHING) {
    return "C: BAHT_NOTHING where the engine reads nothing";
  }
  if (engine.why != NoReading::none &&
      baht_reason_text(status, BAHT_ENGLISH) != reason(engine.why)) {
    return "C: the engine's reason";
  }
  if (out.data() != engine.text || reading.text_size != engine.text.size() + 1 ||
      out[BAHT_READING_SIZE] != '#') {
    return "C: the engine's text, and its size";
  }
  if (read ? !same_amount_fields(reading.amount, engine.amount) ||
                 reading.figures != plain_figures(engine.amount)
           : !no_amount(reading.amount, reading.figures)) {
    return "C: the engine's amount and its plain figures";
  }
  if (!counted(reading.position, bytes.substr(0, engine.position))) {
    return "C: where the reading stops";
  }
  if (!read) return {};

  // Too small by one byte: refused, and nothing past it written.
  out.fill('#');
  baht_reading small{};
  small.struct_size = sizeof small;
  if (baht_read_text(bytes.data(), bytes.size(), c_style, static_cast<int>(strictness), out.data(),
                     reading.text_size - 1, &small) != BAHT_ERROR_BUFFER ||
      out[0] != '\0' || out[reading.text_size - 1] != '#' || small.text_size != reading.text_size) {
    return "C: a buffer too small by one byte is refused";
  }

  SpokenWords engine_words;
  std::string engine_text;
  readamount(bytes, engine_words, engine_text, style, strictness);
  baht_spoken_words words{};
  words.struct_size = sizeof words;
  if (baht_spoken_words_of(&reading.amount, &words) != BAHT_OK ||
      std::string_view(reinterpret_cast<const char*>(words.words), words.count) !=
          spoken_indices(engine_words)) {
    return "C: the words of the amount read are the engine's words of the text";
  }

  // The same amount as a count of satang reads the same, but a zero that keeps its
  // sign, which an integer has not.
  if (!engine.amount.negative || !engine.amount.is_zero()) {
    const std::int64_t magnitude =
        std::strtoll(std::string(engine.amount.baht()).c_str(), nullptr, 10) * 100 +
        engine.amount.satang;
    std::array<char, BAHT_READING_SIZE> again;
    baht_reading satang{};
    satang.struct_size = sizeof satang;
    if (baht_read_satang(engine.amount.negative ? -magnitude : magnitude, c_style, again.data(),
                         again.size(), &satang) != BAHT_OK ||
        again.data() != engine.text) {
      return "C: the amount as satang reads as its text";
    }
    // And as a double, where one holds it exactly: fifteen significant digits.
    if (engine.amount.baht().size() <= 13) {
      baht_reading from_double{};
      from_double.struct_size = sizeof from_double;
      if (baht_read_double(std::strtod(reading.figures, nullptr), c_style, again.data(),
                           again.size(), &from_double) != BAHT_OK ||
          again.data() != engine.text || std::strcmp(from_double.figures, reading.figures) != 0) {
        return "C: the amount as a double reads as its text";
      }
    }
  }
  return {};
}

Broken words(std::string_view bytes) {
  const WordsReading engine = readwords(bytes);
  baht_words_reading reading{};
  reading.struct_size = sizeof reading;
  const baht_status status = baht_read_words(bytes.data(), bytes.size(), &reading);
  const bool read = engine.why == NoAmount::none;
  if (read != (status == BAHT_OK) ||
      (engine.why == NoAmount::nothing) != (status == BAHT_NOTHING)) {
    return "C: words read where the engine reads them";
  }
  if (engine.why != NoAmount::none && engine.why != NoAmount::nothing &&
      baht_reason_text(status, BAHT_ENGLISH) != reason(engine.why)) {
    return "C: the engine's reason for words";
  }
  if (!read) {
    const bool placed =
        engine.why == NoAmount::nothing
            ? reading.position.bytes == 0 && reading.length.bytes == 0
            : counted(reading.position, bytes.substr(0, engine.position)) &&
                  counted(reading.length, bytes.substr(engine.position, engine.length));
    if (!placed || !no_amount(reading.amount, reading.figures) || reading.styles != 0) {
      return "C: where the words stop saying an amount";
    }
    return {};
  }
  if (!same_amount_fields(reading.amount, engine.amount) ||
      reading.figures != plain_figures(engine.amount)) {
    return "C: the engine's amount of the words";
  }
  for (const Style style : styles) {
    const bool bit = (reading.styles >> static_cast<unsigned>(style) & 1u) != 0;
    if (bit != engine.styles.contains(style)) return "C: the styles the words match";
  }
  std::array<char, BAHT_FIGURES_SIZE> grouped;
  std::string engine_grouped;
  appendfigures(engine.amount, engine_grouped);
  if (baht_figures(&reading.amount, grouped.data(), grouped.size(), nullptr) != BAHT_OK ||
      grouped.data() != engine_grouped) {
    return "C: the grouped figures of the words' amount";
  }
  return {};
}

}  // namespace

Broken c_interface(std::string_view bytes) {
  for (const Style style : styles) {
    for (const Strictness strictness : strictnesses) {
      if (const Broken broken = figures(bytes, style, strictness); !broken.empty()) return broken;
    }
  }
  return words(bytes);
}

}  // namespace baht::checks

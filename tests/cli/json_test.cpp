// The JSON that baht-words writes agrees byte for byte with what nlohmann-json writes
// for the same values, with ill-formed UTF-8 replaced.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "baht/amount.h"
#include "baht/read_back.h"
#include "baht/utf8.h"
#include "cli/json_line.h"
#include "cli/json_string.h"
#include "speech/clips.h"

namespace baht::cli {
namespace {

std::string library_json(const std::string& text) {
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

TEST(JsonString, EscapesWhatNeedsItAndReplacesIllFormedUtf8) {
  struct Case {
    const char* why;
    std::string text;
    std::string json;
  };
  const Case cases[] = {
      {"plain", "21.50", R"("21.50")"},
      {"quote and backslash", "\"\\", R"("\"\\")"},
      {"short escapes", "\b\t\n\f\r", R"("\b\t\n\f\r")"},
      {"other controls in lower-case hex", std::string("\x00\x01\x1f", 3),
       R"("\u0000\u0001\u001f")"},
      {"DEL and slash as they are", "\x7f/", "\"\x7f/\""},
      {"Thai as it is", "๒๑.๕๐", "\"๒๑.๕๐\""},
      {"a lone continuation byte", "\x80", "\"\xEF\xBF\xBD\""},
      {"an overlong lead", "\xC0\xAF", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"E0 then too low: two subparts", "\xE0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"a surrogate", "\xED\xA0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"cut short at the end: one", "5\xF0\x9F\x98", "\"5\xEF\xBF\xBD\""},
      {"cut short before ASCII: one, then the ASCII",
       "\xE0\xB8"
       "5",
       "\"\xEF\xBF\xBD"
       "5\""},
      {"above U+10FFFF", "\xF4\x90\x80\x80",
       "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},
      {"four bytes, well formed", "\xF0\x9F\x98\x80", "\"\xF0\x9F\x98\x80\""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(json_string(c.text), c.json) << c.why;
    EXPECT_EQ(library_json(c.text), c.json) << c.why << " (the library)";
  }
}

// Named in a message to a terminal, a text has every control character escaped, DEL
// and C1 too, and stays the same JSON string.
TEST(JsonString, EscapesEveryControlForATerminal) {
  struct Case {
    std::string text;
    std::string quoted;
  };
  const Case cases[] = {
      {"\x7f"
       "5",
       R"("\u007f5")"},
      {"\u0080\u0085\u009f", R"("\u0080\u0085\u009f")"},
      {"\x1b[2J\t", R"("\u001b[2J\t")"},
      {"\u00a0฿\u2028", "\"\u00a0฿\u2028\""},  // not control characters: as they are
      {"\xC2", "\"\xEF\xBF\xBD\""},            // cut short: replaced, as in JSON
  };
  for (const Case& c : cases) {
    EXPECT_EQ(json_string(c.text, Escapes::every_control), c.quoted)
        << testing::PrintToString(c.text);
    EXPECT_EQ(nlohmann::json::parse(c.quoted), nlohmann::json::parse(json_string(c.text)));
  }
}

TEST(JsonString, AgreesWithTheLibraryOnAnyBytes) {
  // Every text of one and two bytes.
  for (int a = 0; a < 256; ++a) {
    const std::string one(1, static_cast<char>(a));
    ASSERT_EQ(json_string(one), library_json(one)) << a;
    for (int b = 0; b < 256; ++b) {
      const std::string two = one + static_cast<char>(b);
      ASSERT_EQ(json_string(two), library_json(two)) << a << ' ' << b;
    }
  }
  // Longer texts, drawn mostly from the bytes where UTF-8 has its edges.
  const std::vector<unsigned char> edges = {0x00, 0x1F, 0x20, '"',  '\\', '5',  0x7F, 0x80,
                                            0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1, 0xC2,
                                            0xDF, 0xE0, 0xE1, 0xEC, 0xED, 0xEE, 0xEF, 0xF0,
                                            0xF1, 0xF3, 0xF4, 0xF5, 0xFF, 0xB8, 0xB9, 0x81};
  std::mt19937 random(12);
  for (int n = 0; n < 200000; ++n) {
    std::string text(random() % 12, '\0');
    for (char& byte : text) {
      byte = static_cast<char>(random() % 4 == 0 ? random() % 256 : edges[random() % edges.size()]);
    }
    ASSERT_EQ(json_string(text), library_json(text)) << testing::PrintToString(text);
  }
}

// Where the clips come from in these tests: ห้า is the user's own recording, สตางค์
// is missing, the others are shipped.
ClipSources test_sources() {
  ClipSources sources;
  sources.fill(ClipSource::shipped);
  for (std::size_t k = 0; k < clip_table.size(); ++k) {
    if (clip_table[k].name == "x5") sources[k] = ClipSource::own;
    if (clip_table[k].name == "xsatang") sources[k] = ClipSource::missing;
  }
  return sources;
}

// The characters before `at` in `bytes`, as decode_utf8 counts them.
std::size_t characters_before(const std::string& bytes, std::size_t at) {
  std::size_t characters = 0;
  for (std::size_t k = 0; k < at; k += decode_utf8(bytes, k).length) ++characters;
  return characters;
}

// The object the JSON line stands for, made by the library from the engine's readings
// (from UTF-16, and as a value for the figures) and the clip player's own list of
// clips.
std::string library_line(const std::string& amount) {
  SpokenWords words;
  std::u16string shown;
  const NoReading why = readamount(utf16(amount), words, shown);
  const AmountReading value = reading_of(amount);
  nlohmann::ordered_json line;
  line["amount"] = amount;
  line["figures"] = nullptr;
  if (value) {
    std::string figures;
    appendfigures(value.amount, figures, Grouping::none);
    line["figures"] = figures;
  }
  line["reading"] = why == NoReading::none ? utf8(shown) : "";
  line["words"] = nlohmann::json::array();
  for (const auto entry : words.entries()) line["words"].push_back(utf8(entry));
  line["clips"] = nlohmann::json::array();
  line["clip_sources"] = nlohmann::json::array();
  const std::map<std::string_view, std::string> sources = {{"x5", "own"}, {"xsatang", "missing"}};
  for (const auto entry : words.entries()) {
    const auto clip = clip_for(entry);
    if (!clip) continue;
    line["clips"].push_back(std::string(clip->name));
    line["clip_sources"].push_back(sources.contains(clip->name) ? sources.at(clip->name)
                                                                : "shipped");
  }
  const std::map<NoReading, nlohmann::json> errors = {
      {NoReading::none, nullptr},          {NoReading::invalid, "invalid"},
      {NoReading::too_large, "too_large"}, {NoReading::no_digit, "no_digit"},
      {NoReading::not_whole, "not_whole"}, {NoReading::no_start, "no_start"}};
  line["error"] = errors.at(why);
  line["position"] = nullptr;
  if (why == NoReading::no_start) line["position"] = characters_before(amount, value.position);
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string our_line(const JsonLine& writer, const std::string& amount) {
  SpokenWords words;
  AmountReading<std::string> reading;
  readamount(amount, words, reading);
  std::string out;
  writer.append(out, {.amount = amount, .reading = reading, .words = words});
  return out;
}

TEST(JsonLine, AgreesWithTheLibraryOnTheFuzzCorpusAndRandomAmounts) {
  const JsonLine writer(test_sources());
  std::vector<std::string> amounts = {"21.50", "5.05", "1000001000000", "0.05",
                                      "",      "-5",   "1e15",          "\"\\\x01\xff"};
  for (const auto& seed : std::filesystem::directory_iterator(BAHT_FUZZ_CORPUS)) {
    std::ifstream file(seed.path(), std::ios::binary);
    amounts.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  }
  ASSERT_GT(amounts.size(), 20u) << "the fuzz corpus was not found";
  const std::vector<std::string> pieces = {"0", "1", "2", "5", "9",  ".", ",",   " ",
                                           "e", "-", "๑", "๕", "&H", "x", "\xff"};
  std::mt19937 random(21);
  for (int n = 0; n < 20000; ++n) {
    std::string amount;
    for (auto k = random() % 20; k > 0; --k) amount += pieces[random() % pieces.size()];
    amounts.push_back(amount);
  }
  for (const std::string& amount : amounts) {
    ASSERT_EQ(our_line(writer, amount), library_line(amount)) << testing::PrintToString(amount);
  }
}

}  // namespace
}  // namespace baht::cli

// The UTF-8 forms of the amount reader read exactly what the UTF-16 form reads of the
// same text decoded: the same result, the same spoken-word list and the same text, in
// UTF-8, in every style; the form without a list the same result and reading.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "baht/amount.h"
#include "baht/utf8.h"
#include "sample_inputs.h"

namespace baht {
namespace {

constexpr std::array all_styles{Style::shown, Style::document, Style::spreadsheet};

struct Reading {
  NoReading why;
  std::string text;
  SpokenWords words;

  bool operator==(const Reading& other) const {
    return why == other.why && text == other.text && words.wordcount == other.words.wordcount &&
           words.wordlist == other.words.wordlist;
  }
};

// The lists and texts are reused from one text to the next, as the programs reuse
// them, so that a form that leaves something of the text before shows.
class Readers {
 public:
  // The reference: decoded to UTF-16, read, the text encoded back.
  Reading through_utf16(std::string_view bytes, Style style) {
    const NoReading why = readamount(utf16(bytes), words16_, text16_, style);
    return {why, utf8(text16_), words16_};
  }

  Reading through_utf8(std::string_view bytes, Style style) {
    const NoReading why = readamount(bytes, words8_, text8_, style);
    return {why, text8_, words8_};
  }

  // Without a list, appended to what was there; its words are those of a list never
  // written to.
  Reading appended(std::string_view bytes, Style style) {
    appended_ = before;
    const NoReading why = appendamount(bytes, appended_, style);
    if (!appended_.starts_with(before)) return {why, "(what was there is gone)", {}};
    return {why, appended_.substr(before.size()), SpokenWords{}};
  }

 private:
  SpokenWords words16_;
  std::u16string text16_;
  SpokenWords words8_;
  std::string text8_;
  static constexpr std::string_view before = "before ";
  std::string appended_;
};

// Names a text by its bytes, which may be no UTF-8 at all.
std::string shown_bytes(std::string_view bytes) {
  std::string shown;
  for (const char byte : bytes) {
    const auto value = static_cast<unsigned char>(byte);
    if (value >= 0x20 && value < 0x7F) {
      shown += byte;
    } else {
      constexpr std::string_view hex = "0123456789ABCDEF";
      shown += {'\\', 'x', hex[value >> 4], hex[value & 0xF]};
    }
  }
  return shown;
}

// Every text in every style; stops at the first that does not agree.
void expect_agreement(const std::vector<std::string>& texts) {
  Readers readers;
  for (const std::string& bytes : texts) {
    for (const Style style : all_styles) {
      const Reading expected = readers.through_utf16(bytes, style);
      const Reading read = readers.through_utf8(bytes, style);
      ASSERT_EQ(read, expected) << shown_bytes(bytes) << " in style " << static_cast<int>(style)
                                << ": " << read.text << " against " << expected.text;
      // Only a reading is appended, never the message of an amount that has none.
      const Reading appended = readers.appended(bytes, style);
      ASSERT_EQ(appended.why, expected.why) << shown_bytes(bytes);
      ASSERT_EQ(appended.text, expected.why == NoReading::none ? expected.text : "")
          << shown_bytes(bytes);
    }
  }
}

TEST(FormsAgree, OnTheFuzzCorpus) {
  std::vector<std::string> texts;
  for (const auto& file : std::filesystem::directory_iterator(BAHT_FUZZ_CORPUS)) {
    std::ifstream in(file.path(), std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Each seed also as the lines baht-words would read of it.
    for (std::size_t start = 0; start < bytes.size();) {
      const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
      texts.push_back(bytes.substr(start, end - start));
      start = end + 1;
    }
    texts.push_back(std::move(bytes));
  }
  ASSERT_GT(texts.size(), 30u);
  expect_agreement(texts);
}

TEST(FormsAgree, OnTheSampleAmounts) {
  std::vector<std::string> texts = bench::amount_lines(20000);
  for (const std::u16string_view amount : bench::sample_amounts()) texts.push_back(utf8(amount));
  for (const auto shape : {bench::LongShape::padded, bench::LongShape::significant}) {
    texts.push_back(utf8(bench::long_amount(5000, shape)));
  }
  expect_agreement(texts);
}

// Pieces that matter to the parse, in UTF-8, and broken sequences: cut short, overlong,
// surrogates, past U+10FFFF, and stray continuation bytes.
constexpr auto pieces =
    std::to_array<std::string_view>({"0",
                                     "1",
                                     "5",
                                     "9",
                                     "21",
                                     "999999999999999",
                                     ".",
                                     ",",
                                     " ",
                                     "\t",
                                     "\n",
                                     "-",
                                     "+",
                                     "e",
                                     "E",
                                     "D",
                                     "&H",
                                     "&o",
                                     "F",
                                     "x",
                                     "THB",
                                     "thb",
                                     "Th",
                                     "\xE0\xB8\xBF",  // baht sign
                                     "\xE0\xB9\x90",  // Thai digits zero, five and nine
                                     "\xE0\xB9\x95",
                                     "\xE0\xB9\x99",
                                     "\xC2\xA0",
                                     "\xE2\x80\xAF",
                                     "\xE2\x80\x89",
                                     "\xE2\x80\x8B",
                                     "\xEF\xBB\xBF",
                                     "\xE0\xB8\x81",  // the letter ko kai
                                     "\xE0\xB9",
                                     "\xE0",
                                     "\xC0\xAF",
                                     "\xED\xA0\x80",
                                     "\xF4\x90\x80\x80",
                                     "\xF0\x9F\x92\xB0",
                                     "\x80",
                                     "\xBF",
                                     "\xFF",
                                     "\xC2",
                                     std::string_view("\0", 1)});

TEST(FormsAgree, OnRandomTexts) {
  std::mt19937_64 random(20261223);
  std::vector<std::string> texts;
  std::uniform_int_distribution<std::size_t> piece_count(0, 16);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  for (int i = 0; i < 30000; ++i) {
    std::string text;
    for (std::size_t n = piece_count(random); n > 0; --n) text += pieces[pick(random)];
    texts.push_back(std::move(text));
  }
  // And bytes of any value.
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 10000; ++i) {
    std::string text(piece_count(random), '\0');
    for (char& c : text) c = static_cast<char>(byte(random));
    texts.push_back(std::move(text));
  }
  expect_agreement(texts);
}

}  // namespace
}  // namespace baht

// The UTF-8 forms of the amount reader read exactly what the UTF-16 form reads of the
// same text decoded: the same result, the same spoken-word list and the same text, in
// UTF-8, in every style; the form without a list the same result and reading. These
// and the other properties of a reading are checked on UTF-8 texts of every kind.

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "baht/utf8.h"
#include "reading_checks.h"

namespace baht {
namespace {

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

// Every text, as the readers' UTF-8 and read decoded; stops at the first that breaks a
// property.
void expect_properties(const std::vector<std::string>& texts) {
  checks::ReadingChecks checks;
  for (const std::string& bytes : texts) {
    const checks::Broken broken = checks.all(utf16(bytes), bytes);
    ASSERT_TRUE(broken.empty()) << broken << ": " << shown_bytes(bytes);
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
  expect_properties(texts);
}

// Amounts as they are typed and filed: prices of every length, with satang, grouped,
// in Thai digits, with blanks, and amounts of thousands of characters.
TEST(FormsAgree, OnAmountsAsTyped) {
  std::mt19937_64 random(20261224);
  auto digits = [&random](std::size_t count) {
    std::string text;
    while (text.size() < count) text += static_cast<char>('0' + random() % 10);
    return text;
  };
  std::vector<std::string> texts;
  for (int i = 0; i < 20000; ++i) {
    const std::string whole = digits(1 + random() % 15);
    const bool grouped = random() % 3 == 0;
    std::string amount;
    for (std::size_t i = 0; i < whole.size(); ++i) {
      if (grouped && i > 0 && (whole.size() - i) % 3 == 0) amount += ',';
      amount += whole[i];
    }
    if (random() % 2 == 0) amount.append(".").append(digits(random() % 4));
    if (random() % 5 == 0) {
      std::string thai;  // the Thai digits are U+0E50 to U+0E59
      for (const char c : amount) {
        thai += c >= '0' && c <= '9'
                    ? std::string{'\xE0', '\xB9', static_cast<char>(0x90 + c - '0')}
                    : std::string(1, c);
      }
      amount = thai;
    }
    if (random() % 5 == 0) amount = " " + amount + " ";
    texts.push_back(amount);
  }
  texts.push_back(std::string(5000, '0') + "1250.50");
  texts.push_back(std::string(2500, ' ') + "1" + std::string(2500, '9') + "e-2500.5");
  expect_properties(texts);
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
  expect_properties(texts);
}

}  // namespace
}  // namespace baht

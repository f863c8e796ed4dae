// Fuzzes the amount reader, and the number reader under it, with any text at all, and
// reads the same text back as an amount in words.
//
// An input whose first byte is 0 is the rest read as UTF-16 code units, two bytes
// each, low byte first: lone surrogates and every other code unit reach the readers
// as they are. Any other input is UTF-8 and goes through the decoder baht-words reads
// its lines with, so the saved inputs can be plain text files.
//
// The UTF-8 forms of the amount reader are checked against the UTF-16 one on every
// input. A violated property names itself and aborts, so that libFuzzer keeps the
// input.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "baht/amount.h"
#include "baht/number.h"
#include "baht/utf8.h"
#include "baht/vocabulary.h"
#include "read_back_check.h"

namespace {

using baht::NoReading;
using baht::SpokenWords;

// One amount needs at most 62 entries: fifteen digits of baht, two of satang, each
// with its place word, and the two units.
constexpr std::int16_t most_entries = 62;
// The largest readable number has fifteen digits.
constexpr std::size_t most_digits = 15;

void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property violated: %s\n", property);
  std::abort();
}

bool in_vocabulary(std::u16string_view entry) {
  return entry.empty() || std::find(baht::words::all.begin(), baht::words::all.end(), entry) !=
                              baht::words::all.end();
}

std::u16string joined(std::span<const std::u16string_view> entries) {
  std::u16string text;
  for (auto entry : entries) text += entry;
  return text;
}

void check_list(const SpokenWords& words) {
  require(words.wordcount >= 0 && words.wordcount <= most_entries, "at most 62 entries");
  for (std::size_t slot = 0; slot < SpokenWords::slot_count; ++slot) {
    const auto entry = words.wordlist[slot];
    if (slot < static_cast<std::size_t>(words.wordcount)) {
      require(in_vocabulary(entry), "every entry is empty or a word of the vocabulary");
    } else {
      require(entry.empty(), "every slot past the entries is empty");
    }
  }
}

// A style changes only the text: the words spoken stay the program's reading.
void check_styles(std::u16string_view typed, NoReading why, const SpokenWords& words) {
  static SpokenWords styled_words;
  static std::u16string styled;
  for (baht::Style style : {baht::Style::document, baht::Style::spreadsheet}) {
    const NoReading styled_why = baht::readamount(typed, styled_words, styled, style);
    require(styled_words.wordcount == words.wordcount && styled_words.wordlist == words.wordlist,
            "a style leaves the spoken words as they are");
    if (style == baht::Style::document) {
      require(styled_why == why, "the document style reads what the program reads");
    } else {
      require(styled_why == why || (why == NoReading::invalid && styled_why != why),
              "only a negative amount reads differently in the spreadsheet style");
    }
    if (styled_why != NoReading::none) {
      require(styled == baht::message(styled_why), "a style shows the same messages");
    }
  }
}

void check_amount(std::u16string_view typed) {
  // Kept from one input to the next, as the window keeps them, so that a reading that
  // does not start from scratch leaves traces of the previous input.
  static SpokenWords words;
  static std::u16string shown;

  const NoReading why = baht::readamount(typed, words, shown);
  check_list(words);
  if (why == NoReading::none) {
    require(shown == joined(words.entries()), "the shown text is the entries run together");
  } else {
    require(words.wordcount == 0, "an amount without a reading leaves no entries");
    require(!shown.empty() && shown == baht::message(why),
            "an amount without a reading shows its message");
  }

  check_styles(typed, why, words);

  SpokenWords full;
  full.wordlist.fill(baht::words::baht);
  full.wordcount = static_cast<std::int16_t>(SpokenWords::slot_count);
  std::u16string leftover = u"leftover";
  const NoReading why_again = baht::readamount(typed, full, leftover);
  require(why_again == why && full.wordcount == words.wordcount &&
              full.wordlist == words.wordlist && leftover == shown,
          "reading the same text into a full list gives the same result");
}

void check_number(std::u16string_view typed) {
  constexpr std::u16string_view before = u"ก่อน";
  SpokenWords words;
  words.append(baht::words::baht);
  std::u16string reading(before);

  const NoReading why = baht::changenum(typed, words, reading);
  require(reading.starts_with(before), "the number reading is appended");
  require(words.wordcount >= 1 && words.wordlist[0] == baht::words::baht,
          "the entries are appended");
  check_list(words);
  const auto appended = words.entries().subspan(1);
  require(reading.substr(before.size()) == joined(appended),
          "the number reading is its entries run together");
  require(appended.size() <= 2 * most_digits, "two entries per digit at most");
  if (why != NoReading::none)
    require(appended.empty(), "a number without a reading appends nothing");
}

// The UTF-8 forms read exactly what the UTF-16 form reads of the same text decoded, in
// every style: the same result, word list and text.
void check_forms_agree(std::string_view bytes) {
  static SpokenWords words16;
  static std::u16string text16;
  static SpokenWords words8;
  static std::string text8;
  static std::string appended;
  constexpr std::string_view before = "before";
  const std::u16string decoded = baht::utf16(bytes);
  for (baht::Style style : {baht::Style::shown, baht::Style::document, baht::Style::spreadsheet}) {
    const NoReading why = baht::readamount(decoded, words16, text16, style);
    const NoReading why8 = baht::readamount(bytes, words8, text8, style);
    require(why8 == why && text8 == baht::utf8(text16) && words8.wordcount == words16.wordcount &&
                words8.wordlist == words16.wordlist,
            "the UTF-8 form reads what the UTF-16 form reads");
    appended = before;
    const NoReading why_appended = baht::appendamount(bytes, appended, style);
    require(why_appended == why && appended.starts_with(before) &&
                appended.substr(before.size()) == (why == NoReading::none ? text8 : ""),
            "appendamount appends the reading and nothing else");
  }
}

bool is_surrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

// Through UTF-8 and back, a text keeps every code unit but its lone surrogates, each
// of which becomes one U+FFFD.
void check_round_trip(std::u16string_view text) {
  std::string encoded;
  baht::utf16_to_utf8(text, encoded);
  std::u16string decoded;
  baht::utf8_to_utf16(encoded, decoded);
  require(decoded.size() == text.size(), "UTF-8 and back keeps the length");
  for (std::size_t i = 0; i < text.size(); ++i) {
    require(decoded[i] == text[i] || (is_surrogate(text[i]) && decoded[i] == u'\uFFFD'),
            "UTF-8 and back keeps every code unit but lone surrogates");
  }
}

std::u16string decode(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  if (size > 0 && data[0] == 0) {
    for (std::size_t i = 1; i + 1 < size; i += 2) {
      text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
  } else {
    baht::utf8_to_utf16({reinterpret_cast<const char*>(data), size}, text);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = decode(data, size);
  check_amount(text);
  check_number(text);
  check_round_trip(text);
  // A UTF-16 input is compared as the UTF-8 it encodes to.
  const bool utf16_input = size > 0 && data[0] == 0;
  const std::string bytes =
      utf16_input ? baht::utf8(text) : std::string(reinterpret_cast<const char*>(data), size);
  check_forms_agree(bytes);
  baht::fuzz::check_read_back(text, bytes);
  return 0;
}

/*
 * Checks one reading of amount words from three sides and aborts at the first property that fails.
 * check_read_back first tests the reading of the UTF-16 text by itself: its place in the text,
 * then its refusal or its amount. An accepted amount goes on through check_forward, which turns it
 * into figures, has readamount write them out and compares the words. Last, the UTF-8 reading of
 * the bytes is held against a UTF-16 reading of the same bytes decoded.
 */
#include "read_back_check.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "baht/amount.h"
#include "baht/read_back.h"
#include "baht/utf8.h"

namespace baht::fuzz {
namespace {

// check_forward tries just the styles listed here, so one missing from the list is not compared.
constexpr std::array all_styles{Style::shown, Style::document, Style::spreadsheet};

void require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property violated: %s\n", property);
  std::abort();
}

bool is_digit(char16_t c) {
  return (c >= u'0' && c <= u'9') || (c >= u'\u0E50' && c <= u'\u0E59');
}

// The figures that read as `amount`. A negative zero is what a negative amount that
// rounds to zero satang reads as, and only such an amount is read with ลบ before it.
std::u16string figures_of(const ExactAmount& amount) {
  std::u16string figures;
  appendfigures(amount, figures);
  // After two satang digits the 1 is a third decimal: -0.001 has a nonzero digit, which keeps its
  // minus, yet still rounds to 0 satang.
  if (amount.negative && amount.is_zero()) figures += u'1';
  return figures;
}

// Position and length are left out because the two forms count them in different code units.
bool same(const WordsReading& a, const WordsReading& b) {
  return a.why == b.why && a.amount.baht() == b.amount.baht() &&
         a.amount.satang == b.amount.satang && a.amount.negative == b.amount.negative &&
         a.styles == b.styles;
}

void check_amount(const ExactAmount& amount) {
  const std::string_view baht = amount.baht();
  // The test for empty comes first, since baht[0] needs a character; a lone 0 passes, 07 does not.
  require(!baht.empty() && baht.size() <= ExactAmount::max_digits &&
              (baht.size() == 1 || baht[0] != '0') &&
              baht.find_first_not_of("0123456789") == std::string_view::npos,
          "the baht are the digits of a number below 10^15, without leading zeros");
  require(amount.satang >= 0 && amount.satang <= 99, "the satang are 0 to 99");
}

// What the words say, written in the styles, reads back as what they say.
void check_forward(std::u16string_view text, const WordsReading& read) {
  static SpokenWords words;
  static std::u16string written;
  const std::u16string figures = figures_of(read.amount);
  for (const Style style : all_styles) {
    if (!read.styles.contains(style)) continue;
    readamount(figures, words, written, style);
    // The result of readamount needs no test here: on a refusal it puts a message in `written`,
    // which then differs from the text.
    require(written == text, "a text read back, read forward in a style it matched, is itself");
  }
  // The spreadsheet style writes every amount, negative ones included.
  require(readamount(figures, words, written, Style::spreadsheet) == NoReading::none,
          "the figures of the words have a reading");
  // `written` now holds the spreadsheet text from the call just above, not the loop's last style.
  const WordsReading again = readwords(written);
  require(again.why == NoAmount::none && same_amount(again.amount, read.amount) &&
              again.amount.negative == read.amount.negative &&
              again.styles.contains(Style::spreadsheet),
          "the spreadsheet's text of the amount reads back as the amount, in its style");
}

}  // namespace

void check_read_back(std::u16string_view text, std::string_view bytes) {
  const WordsReading read = readwords(text);
  // Position is tested first so that the subtraction cannot wrap below zero.
  require(read.position <= text.size() && read.length <= text.size() - read.position,
          "the position and length lie within the text");

  // Stays at text.size() when there is no digit.
  std::size_t digit = 0;
  while (digit < text.size() && !is_digit(text[digit])) ++digit;
  require((read.why == NoAmount::figures) == (digit < text.size()),
          "a text is figures exactly when it has a digit");
  if (read.why == NoAmount::figures) {
    require(read.position == digit && read.length == 1, "figures are refused at their digit");
  }
  if (read.why == NoAmount::unfinished) {
    require(read.position == text.size() && read.length == 0, "unfinished at the end");
  } else if (read.why != NoAmount::none && read.why != NoAmount::nothing) {
    require(read.length > 0, "a refusal names the text that does not fit");
  }
  if (read.why != NoAmount::none) {
    require(read.styles.empty(), "no style writes a text that says no amount");
  } else {
    check_amount(read.amount);
    check_forward(text, read);
  }

  // The UTF-8 form reads what the UTF-16 form reads of the same text decoded, and
  // finds the same place in it.
  const std::u16string decoded = utf16(bytes);
  // Reads `decoded`, not `text`, which may hold lone surrogates that UTF-8 cannot carry.
  const WordsReading read16 = readwords(decoded);
  const WordsReading read8 = readwords(bytes);
  require(same(read8, read16), "the UTF-8 form reads what the UTF-16 form reads");
  // Offsets are compared by the text they cut off: after บาท the position is 9 in bytes but 3 in
  // UTF-16. The bounds come first because substr throws on a position past the end.
  require(read8.position <= bytes.size() && read8.length <= bytes.size() - read8.position &&
              utf16(bytes.substr(0, read8.position)) == decoded.substr(0, read16.position) &&
              utf16(bytes.substr(read8.position, read8.length)) ==
                  decoded.substr(read16.position, read16.length),
          "the UTF-8 form finds the same place as the UTF-16 form");
}

}  // namespace baht::fuzz

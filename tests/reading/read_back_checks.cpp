#include "read_back_checks.h"

#include <string>

#include "baht/amount.h"
#include "baht/read_back.h"
#include "baht/utf8.h"

namespace baht::checks {
namespace {

// The figures that read as `amount`. A negative zero is what a negative amount that
// rounds to zero satang reads as, and only such an amount is read with ลบ before it.
std::u16string figures_of(const ExactAmount& amount) {
  std::u16string figures;
  appendfigures(amount, figures);
  if (amount.negative && amount.is_zero()) figures += u'1';
  return figures;
}

bool same(const WordsReading& a, const WordsReading& b) {
  return a.why == b.why && a.amount.baht() == b.amount.baht() &&
         a.amount.satang == b.amount.satang && a.amount.negative == b.amount.negative &&
         a.styles == b.styles;
}

Broken amount_itself(const ExactAmount& amount) {
  const std::string_view baht = amount.baht();
  if (baht.empty() || baht.size() > ExactAmount::max_digits ||
      (baht.size() > 1 && baht[0] == '0') ||
      baht.find_first_not_of("0123456789") != std::string_view::npos) {
    return "the baht are the digits of a number below 10^15, without leading zeros";
  }
  if (amount.satang < 0 || amount.satang > 99) return "the satang are 0 to 99";
  return {};
}

// Where the reading stops, and why, in `text`.
Broken refusal(std::u16string_view text, const WordsReading& read) {
  if (read.position > text.size() || read.length > text.size() - read.position) {
    return "the position and length lie within the text";
  }
  const std::size_t digit = text.find_first_of(u"0123456789๐๑๒๓๔๕๖๗๘๙");
  if ((read.why == NoAmount::figures) != (digit != std::u16string_view::npos)) {
    return "a text is figures exactly when it has a digit";
  }
  if (read.why == NoAmount::figures && (read.position != digit || read.length != 1)) {
    return "figures are refused at their first digit";
  }
  if (read.why == NoAmount::unfinished) {
    if (read.position != text.size() || read.length != 0) return "unfinished at the end";
  } else if (read.why != NoAmount::none && read.why != NoAmount::nothing && read.length == 0) {
    return "a refusal names the text that does not fit";
  }
  if (read.why != NoAmount::none && !read.styles.empty()) {
    return "no style writes a text that says no amount";
  }
  return {};
}

// The UTF-8 form reads what the UTF-16 form reads of the same text decoded, and
// finds the same place in it.
Broken forms_agree(std::string_view bytes) {
  const std::u16string decoded = utf16(bytes);
  const WordsReading read16 = readwords(decoded);
  const WordsReading read8 = readwords(bytes);
  if (!same(read8, read16)) return "the UTF-8 form reads what the UTF-16 form reads";
  // Unsought, the styles are none, and the rest is as it is with them.
  WordsReading unsought = readwords(bytes, Styles::unsought);
  if (!unsought.styles.empty()) return "readwords leaves unsought styles unfound";
  unsought.styles = read8.styles;
  if (!same(unsought, read8) || unsought.position != read8.position ||
      unsought.length != read8.length) {
    return "readwords reads the same with the styles unsought";
  }
  if (read8.position > bytes.size() || read8.length > bytes.size() - read8.position ||
      utf16(bytes.substr(0, read8.position)) != decoded.substr(0, read16.position) ||
      utf16(bytes.substr(read8.position, read8.length)) !=
          decoded.substr(read16.position, read16.length)) {
    return "the UTF-8 form finds the same place as the UTF-16 form";
  }
  return {};
}

}  // namespace

Broken ReadBackChecks::all(std::u16string_view text, std::string_view bytes) {
  const WordsReading read = readwords(text);
  if (const Broken broken = refusal(text, read); !broken.empty()) return broken;
  if (read.why == NoAmount::none) {
    if (const Broken broken = amount_itself(read.amount); !broken.empty()) return broken;
    // What the words say, written in the styles they matched, is the words again.
    const std::u16string figures = figures_of(read.amount);
    for (const StyleTexts& style : style_texts) {
      if (!read.styles.contains(style.style)) continue;
      readamount(figures, words_, written_, style.style);
      if (written_ != text)
        return "a text read back, read forward in a style it matched, is itself";
    }
    std::string plain;
    appendfigures(read.amount, plain, Grouping::none);
    const AmountReading value = reading_of(plain, Style::spreadsheet, Strictness::strict);
    if (!value || !same_amount(value.amount, read.amount)) {
      return "the figures of the words without grouping read strictly as their amount";
    }
    // The spreadsheet style writes every amount, negative ones included.
    if (readamount(figures, words_, written_, Style::spreadsheet) != NoReading::none) {
      return "the figures of the words have a reading";
    }
    const WordsReading again = readwords(written_);
    if (again.why != NoAmount::none || !same_amount(again.amount, read.amount) ||
        again.amount.negative != read.amount.negative ||
        !again.styles.contains(Style::spreadsheet)) {
      return "the spreadsheet's text of the amount reads back as the amount, in its style";
    }
  }
  return forms_agree(bytes);
}

}  // namespace baht::checks

#include "reading_checks.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>

#include "baht/amount.h"
#include "baht/number.h"
#include "baht/read_back.h"
#include "baht/utf8.h"
#include "baht/vocabulary.h"
#include "english_reader.h"

namespace baht::checks {
namespace {

// The most entries an amount has: fifteen digits of baht and two of satang, each
// with its place word, and the two units.
constexpr std::int16_t most_entries = 2 * 15 + 1 + 2 * 2 + 1;
// The largest readable number has fifteen digits.
constexpr std::size_t most_digits = 15;

constexpr std::u16string_view thuan = u"ถ้วน";  // exactly, after a whole number of baht
constexpr std::u16string_view lop = u"ลบ";     // minus, before a negative amount

bool in_vocabulary(std::u16string_view entry) {
  return entry.empty() ||
         std::find(words::all.begin(), words::all.end(), entry) != words::all.end();
}

std::u16string joined(std::span<const std::u16string_view> entries) {
  std::u16string text;
  for (const auto entry : entries) text += entry;
  return text;
}

Broken list(const SpokenWords& words) {
  if (words.wordcount < 0 || words.wordcount > most_entries) return "at most 36 entries";
  for (std::size_t slot = 0; slot < SpokenWords::slot_count; ++slot) {
    const auto entry = words.wordlist[slot];
    if (slot < static_cast<std::size_t>(words.wordcount)) {
      if (!in_vocabulary(entry)) return "every entry is empty or a word of the vocabulary";
    } else if (!entry.empty()) {
      return "every slot past the entries is empty";
    }
  }
  return {};
}

// Nothing in a text that JSON would have to escape.
bool plain_text(std::u16string_view text) {
  return std::none_of(text.begin(), text.end(),
                      [](char16_t c) { return c < 0x20 || c == u'"' || c == u'\\'; });
}

std::u16string with_et_for_nueng(std::u16string_view text) {
  std::u16string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text.substr(i).starts_with(words::nueng)) {
      out += words::et;
      i += words::nueng.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

bool is_surrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDFFF;
}

constexpr std::array<Strictness, 2> strictnesses{Strictness::lenient, Strictness::strict};

// Words of ASCII letters, the first a capital but in "and", between single blanks, and
// hyphens only between two words.
bool english_words(std::u16string_view text) {
  bool word_start = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool lower = c >= u'a' && c <= u'z';
    const bool upper = c >= u'A' && c <= u'Z';
    if (c == u' ' || c == u'-') {
      if (word_start || i + 1 == text.size()) return false;
      word_start = true;
    } else if (word_start) {
      if (!upper && !text.substr(i).starts_with(u"and ")) return false;
      word_start = false;
    } else if (!lower) {
      return false;
    }
  }
  return !text.empty();
}

EnglishAmount amount_of(const ExactAmount& exact) {
  EnglishAmount amount{0, exact.satang, exact.negative};
  for (const char digit : exact.baht()) amount.baht = amount.baht * 10 + (digit - '0');
  return amount;
}

// The amount a reading of a style writes, read back independently of the amount
// reader: Thai words by readwords, English ones by the test's own reader.
std::optional<EnglishAmount> written_amount(std::u16string_view text, Style style) {
  if (style == Style::english) return read_english(utf8(text));
  const WordsReading read = readwords(text);
  if (read.why != NoAmount::none) return std::nullopt;
  return amount_of(read.amount);
}

}  // namespace

Broken ReadingChecks::amount(std::u16string_view typed) {
  const NoReading why = readamount(typed, words_, shown_);
  if (const Broken broken = list(words_); !broken.empty()) return broken;
  if (!plain_text(shown_)) return "the text holds nothing that JSON escapes";
  if (why == NoReading::none) {
    if (shown_ != joined(words_.entries())) return "the shown text is the entries run together";
  } else {
    if (words_.wordcount != 0) return "an amount without a reading leaves no entries";
    if (shown_.empty() || shown_ != message(why)) {
      return "an amount without a reading shows its message";
    }
  }
  if (const Broken broken = styles(typed, why); !broken.empty()) return broken;

  SpokenWords full;
  full.wordlist.fill(words::baht);
  full.wordcount = static_cast<std::int16_t>(SpokenWords::slot_count);
  std::u16string leftover = u"leftover";
  const NoReading why_again = readamount(typed, full, leftover);
  if (why_again != why || full.wordcount != words_.wordcount || full.wordlist != words_.wordlist ||
      leftover != shown_) {
    return "reading the same text into a full list gives the same result";
  }
  return {};
}

// A style changes only the text: the words spoken stay the program's reading, shown
// in `words_` and `shown_`.
Broken ReadingChecks::styles(std::u16string_view typed, NoReading why) {
  const auto entries = words_.entries();
  const bool whole_baht = !entries.empty() && entries.back() == words::baht;
  for (const StyleTexts& texts : style_texts) {
    const NoReading styled_why = readamount(typed, styled_words_, styled_, texts.style);
    if (styled_words_.wordcount != words_.wordcount || styled_words_.wordlist != words_.wordlist) {
      return "a style leaves the spoken words as they are";
    }
    if (!plain_text(styled_)) return "the text holds nothing that JSON escapes";
    if (styled_why != NoReading::none && styled_ != message(styled_why)) {
      return "a style shows the same messages";
    }
    switch (texts.style) {
      case Style::shown:
        if (styled_why != why || styled_ != shown_) return "the shown style is the program's";
        break;
      case Style::document:
        if (styled_why != why) return "the document style reads what the program reads";
        if (styled_ != shown_ + std::u16string(whole_baht ? thuan : u"")) {
          return "the document style adds exactly to a whole number of baht";
        }
        break;
      case Style::spreadsheet:
        if (styled_why != why) {
          // A negative amount reads in this style alone, unless it is too large.
          if (why != NoReading::invalid || styled_why == NoReading::invalid) {
            return "only a negative amount reads differently in the spreadsheet style";
          }
          if (styled_why == NoReading::none && !styled_.starts_with(lop)) {
            return "a negative amount is read with minus before it";
          }
        } else if (why == NoReading::none) {
          // Past a minus and an "exactly", the texts differ only where one is
          // written หนึ่ง rather than เอ็ด.
          std::u16string_view body = styled_;
          if (body.starts_with(lop)) body.remove_prefix(lop.size());
          if (whole_baht && body.ends_with(thuan)) body.remove_suffix(thuan.size());
          if (with_et_for_nueng(body) != with_et_for_nueng(shown_)) {
            return "the spreadsheet style writes only หนึ่ง for เอ็ด differently";
          }
        }
        break;
      case Style::english: {
        // English words are written for what the spreadsheet style reads.
        SpokenWords words;
        std::u16string spreadsheet;
        if (styled_why != readamount(typed, words, spreadsheet, Style::spreadsheet)) {
          return "the English style reads what the spreadsheet style reads";
        }
        if (styled_why == NoReading::none && !styled_.empty() && !english_words(styled_)) {
          return "the English style writes words of ASCII letters in Title Case";
        }
        break;
      }
    }
  }
  return {};
}

Broken ReadingChecks::strict(std::u16string_view typed) {
  const std::size_t end = amountend(typed);
  if (end > typed.size()) return "the amount ends within the text";
  if (end != 0 && amountend(typed.substr(0, end)) != end) {
    return "the start where the amount ends is an amount, all of it";
  }
  // No longer start is one; looked for in short texts only, for each start is read anew.
  if (typed.size() <= 64) {
    for (std::size_t longer = end + 1; longer <= typed.size(); ++longer) {
      if (amountend(typed.substr(0, longer)) == longer)
        return "the amount ends at the longest start";
    }
  }
  for (const StyleTexts& texts : style_texts) {
    const NoReading lenient = readamount(typed, styled_words_, styled_, texts.style);
    const NoReading why =
        readamount(typed, strict_words_, strict_text_, texts.style, Strictness::strict);
    if (why == NoReading::not_whole) {
      if (end == typed.size()) return "a text that is all of it an amount is read";
      if (strict_words_.wordcount != 0 || strict_text_ != message(why)) {
        return "a text that is more than an amount has no reading, and shows why";
      }
      continue;
    }
    // No start of a text that reads but nothing, no digit or no start is an amount.
    const bool no_amount = lenient == NoReading::no_digit || lenient == NoReading::no_start ||
                           (lenient == NoReading::none && styled_.empty());
    if (end != typed.size() && !(end == 0 && no_amount)) {
      return "a text that is more than an amount is read only when none of it is one";
    }
    if (why != lenient || strict_text_ != styled_ ||
        strict_words_.wordcount != styled_words_.wordcount ||
        strict_words_.wordlist != styled_words_.wordlist) {
      return "read strictly, a text reads as it does leniently";
    }
  }
  return {};
}

Broken ReadingChecks::value(std::u16string_view typed) {
  for (const StyleTexts& texts : style_texts) {
    for (const Strictness strictness : strictnesses) {
      const AmountReading value = reading_of(typed, texts.style, strictness);
      const NoReading why = readamount(typed, styled_words_, styled_, texts.style, strictness);
      const FiguresReading figures = readfigures(typed, strictness);
      if (figures.position != value.position || figures.read_length != value.read_length) {
        return "readfigures tells where the amount stops, and what was read, as reading_of";
      }
      if (figures.why == NoReading::none && !figures.nothing) {
        const NoReading written =
            writeamount(figures.amount, written_words_, written_, texts.style);
        if (written != why || written_ != styled_ ||
            written_words_.wordcount != styled_words_.wordcount ||
            written_words_.wordlist != styled_words_.wordlist) {
          return "the amount of readfigures, written in a style, is what readamount reads in it";
        }
      } else if (figures.nothing ? why != NoReading::none || !styled_.empty()
                                 : why != figures.why && why != NoReading::invalid) {
        return "readfigures has no amount where readamount has no reading, for its reason";
      }
      if (value.why != why) return "reading_of says why readamount says";
      if (value.text != (why == NoReading::none ? styled_ : u"")) {
        return "reading_of gives the reading readamount writes";
      }
      if (static_cast<bool>(value) != (why == NoReading::none && !styled_.empty())) {
        return "reading_of is true exactly for a reading";
      }
      if (why == NoReading::not_whole  ? value.position != amountend(typed)
          : why == NoReading::no_start ? value.position >= typed.size() || amountend(typed) != 0
                                       : value.position != 0) {
        return "reading_of tells where the amount stops, or the character no amount starts with";
      }
      if (value.read_length > typed.size()) return "reading_of reads no more than the text";
      if (value && strictness == Strictness::strict && value.read_length != typed.size()) {
        return "read strictly, a text that reads is read whole";
      }
      if (value && reading_of(typed.substr(0, value.read_length), texts.style).text != value.text) {
        return "nothing after what reading_of says it read is read";
      }
      if (!value) {
        if (!(value.amount.baht() == "0" && value.amount.satang == 0 && !value.amount.negative)) {
          return "without a reading, the amount is zero";
        }
        continue;
      }
      const std::optional<EnglishAmount> written = written_amount(value.text, texts.style);
      if (!written || *written != amount_of(value.amount)) {
        return "the amount of reading_of is the one its reading writes";
      }
      if (writeamount(value.amount, written_words_, written_, texts.style) != NoReading::none ||
          written_ != styled_ || written_words_.wordcount != styled_words_.wordcount ||
          written_words_.wordlist != styled_words_.wordlist) {
        return "the amount of reading_of, written, is its reading and its spoken words";
      }
      SpokenWords spoken;
      const NoReading said = writeamount(value.amount, spoken);
      if (said != (value.amount.negative && !value.amount.is_zero() ? NoReading::invalid
                                                                    : NoReading::none) ||
          spoken.wordcount != written_words_.wordcount ||
          spoken.wordlist != written_words_.wordlist || spoken.numbers != written_words_.numbers) {
        return "writeamount without a text gives the words the reading is spoken in";
      }
      std::u16string appended = u"before";
      if (appendamount(value.amount, appended, texts.style) != NoReading::none ||
          appended != u"before" + written_) {
        return "appendamount of an amount appends writeamount's text";
      }
    }
  }
  return {};
}

Broken ReadingChecks::number(std::u16string_view typed) {
  constexpr std::u16string_view before = u"ก่อน";
  SpokenWords words;
  words.append(words::baht);
  std::u16string reading(before);

  const NoReading why = changenum(typed, words, reading);
  if (!reading.starts_with(before)) return "the number reading is appended";
  if (words.wordcount < 1 || words.wordlist[0] != words::baht) return "the entries are appended";
  if (const Broken broken = list(words); !broken.empty()) return broken;
  const auto appended = words.entries().subspan(1);
  if (reading.substr(before.size()) != joined(appended)) {
    return "the number reading is its entries run together";
  }
  if (appended.size() > 2 * most_digits) return "two entries per digit at most";
  if (why != NoReading::none && !appended.empty())
    return "a number without a reading appends nothing";
  return {};
}

Broken ReadingChecks::round_trip(std::u16string_view text) {
  const std::u16string decoded = utf16(utf8(text));
  if (decoded.size() != text.size()) return "UTF-8 and back keeps the length";
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (decoded[i] != text[i] && !(is_surrogate(text[i]) && decoded[i] == u'\uFFFD')) {
      return "UTF-8 and back keeps every code unit but lone surrogates";
    }
  }
  return {};
}

Broken ReadingChecks::forms_agree(std::string_view bytes) {
  constexpr std::string_view before = "before";
  const std::u16string decoded = utf16(bytes);
  const std::size_t end = amountend(decoded);
  const std::size_t end8 = amountend(bytes);
  if (end8 > bytes.size() || utf16(bytes.substr(0, end8)) != decoded.substr(0, end)) {
    return "the UTF-8 form finds the amount's end where the UTF-16 form does";
  }
  for (const StyleTexts& texts : style_texts) {
    for (const Strictness strictness : strictnesses) {
      const NoReading why = readamount(decoded, words16_, text16_, texts.style, strictness);
      const NoReading why8 = readamount(bytes, words8_, text8_, texts.style, strictness);
      if (why8 != why || text8_ != utf8(text16_) || words8_.wordcount != words16_.wordcount ||
          words8_.wordlist != words16_.wordlist) {
        return "the UTF-8 form reads what the UTF-16 form reads";
      }
      appended_ = before;
      const NoReading why_appended = appendamount(bytes, appended_, texts.style, strictness);
      if (why_appended != why || !appended_.starts_with(before) ||
          appended_.substr(before.size()) != (why == NoReading::none ? text8_ : "")) {
        return "appendamount appends the reading and nothing else";
      }
      appended_.clear();
      std::size_t position = bytes.size() + 1;
      if (appendamount(bytes, appended_, position, texts.style, strictness) != why ||
          appended_ != (why == NoReading::none ? text8_ : "") ||
          position != reading_of(bytes, texts.style, strictness).position) {
        return "appendamount tells where the reading stops, as reading_of";
      }
      const FiguresReading figures = readfigures(decoded, strictness);
      const FiguresReading figures8 = readfigures(bytes, strictness);
      if (figures8.why != figures.why || figures8.nothing != figures.nothing ||
          amount_of(figures8.amount) != amount_of(figures.amount) ||
          utf16(bytes.substr(0, figures8.position)) != decoded.substr(0, figures.position) ||
          utf16(bytes.substr(0, figures8.read_length)) != decoded.substr(0, figures.read_length)) {
        return "readfigures reads from UTF-8 what it reads from UTF-16";
      }
      const AmountReading value = reading_of(decoded, texts.style, strictness);
      const AmountReading value8 = reading_of(bytes, texts.style, strictness);
      if (value8.why != value.why || value8.text != utf8(value.text) ||
          amount_of(value8.amount) != amount_of(value.amount) ||
          utf16(bytes.substr(0, value8.position)) != decoded.substr(0, value.position) ||
          utf16(bytes.substr(0, value8.read_length)) != decoded.substr(0, value.read_length)) {
        return "reading_of reads from UTF-8 what it reads from UTF-16";
      }
      const AmountReading in_room = reading_of(bytes, room_, texts.style, strictness);
      if (in_room.why != value8.why || in_room.text != value8.text ||
          (!in_room.text.empty() && in_room.text.data() != room_.data()) ||
          amount_of(in_room.amount) != amount_of(value8.amount) ||
          in_room.position != value8.position || in_room.read_length != value8.read_length) {
        return "reading_of into room gives reading_of's reading, its text in the room";
      }
      readamount(bytes, listed_words_, listed_, texts.style, strictness);
      if (listed_.why != value8.why || listed_.text != value8.text ||
          amount_of(listed_.amount) != amount_of(value8.amount) ||
          listed_.position != value8.position || listed_.read_length != value8.read_length ||
          listed_words_.wordcount != words8_.wordcount ||
          listed_words_.wordlist != words8_.wordlist || listed_words_.numbers != words8_.numbers) {
        return "readamount into a reading gives reading_of's reading and readamount's list";
      }
    }
  }
  return {};
}

Broken ReadingChecks::all(std::u16string_view text, std::string_view bytes) {
  for (const Broken broken : {amount(text), number(text), round_trip(text), strict(text),
                              value(text), forms_agree(bytes)}) {
    if (!broken.empty()) return broken;
  }
  return {};
}

}  // namespace baht::checks

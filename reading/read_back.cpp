#include "baht/read_back.h"

#include <charconv>

#include "amount_words.h"

namespace baht {
namespace {

using detail::AmountWord;
using detail::WordKind;

constexpr std::uint64_t million = 1'000'000;
// A group of six places closed by ล้าน: what is read up to it must stay below this for
// the amount to stay below 10^15 baht.
constexpr std::uint64_t below_a_billion = 1'000'000'000;
constexpr std::array<std::uint32_t, 6> powers_of_ten{1, 10, 100, 1000, 10'000, 100'000};
// The place of a group before its first place word: above แสน, the highest.
constexpr int above_every_place = 6;
constexpr std::uint64_t satang_per_baht = 100;

// What was read last: which words may come next.
enum class Last : std::uint8_t {
  nothing,  // the start of the text
  opening,  // "("
  minus,    // ลบ
  zero,     // ศูนย์, a number by itself
  digit,    // a digit word: its place word follows, or it is the last of its group
  yi,       // ยี่, which สิบ must follow
  place,    // a place word
  et,       // เอ็ด, the last digit of its group
  million,  // ล้าน
  baht,     // บาท
  satang,   // สตางค์
  exactly,  // ถ้วน or ตรง
  closing,  // ")"
};

// The number being read, in groups of six places.
struct Number {
  std::uint64_t closed = 0;              // the groups closed by ล้าน, in units
  std::uint32_t group = 0;               // the group being read
  int lowest_place = above_every_place;  // of the group's last place word
  std::size_t start = 0;                 // where its first word stands

  [[nodiscard]] std::uint64_t value() const { return closed + group; }
};

template <class Text>
class WordsReader {
 public:
  explicit WordsReader(Text text) : text_(text) {}

  WordsReading read() {
    std::size_t at = 0;
    while (at < text_.size()) {
      if (const auto found = detail::word_at(text_, at)) {
        if (!take(*found->word, at, found->length)) return refused();
        at += found->length;
        continue;
      }
      const DecodedCharacter c = detail::character_at(text_, at);
      if (detail::is_word_separator(c.value)) {
        written_by_a_style_ = false;
      } else if (const AmountWord* parenthesis = parenthesis_of(c.value)) {
        if (!take(*parenthesis, at, c.length)) return refused();
      } else if (const auto alike = detail::look_alike_at(text_, at)) {
        written_by_a_style_ = false;
        if (!take(*alike->word, at, alike->length)) return refused();
        at += alike->length;
        continue;
      } else {
        refuse(after_a_unit() ? NoAmount::after_the_end : NoAmount::unknown_word, at,
               unknown_length(at));
        return refused();
      }
      at += c.length;
    }
    if (!finish()) return refused();
    return read_;
  }

 private:
  static const AmountWord* parenthesis_of(char32_t c) {
    if (c == detail::opening_parenthesis.text[0]) return &detail::opening_parenthesis;
    if (c == detail::closing_parenthesis.text[0]) return &detail::closing_parenthesis;
    return nullptr;
  }

  // Takes the word `word` at text_[at], of `length` code units; false when it does not
  // fit, with the reason in read_. Inlined into the loop over the words, where it keeps
  // the reader's state in registers: with the figures written in one append, that made
  // baht-words --words 4 to 13 % faster.
  [[gnu::always_inline]] bool take(const AmountWord& word, std::size_t at, std::size_t length) {
    const bool closes = word.kind == WordKind::closing && opened_ && last_ != Last::closing;
    if (ended() && !closes) {
      const bool baht_follows = word.kind == WordKind::baht || is_number_word(word.kind);
      return refuse(satang_alone_ && last_ == Last::satang && baht_follows
                        ? NoAmount::satang_before_baht
                        : NoAmount::after_the_end,
                    at, length);
    }
    switch (word.kind) {
      case WordKind::zero:
        if (!at_number_start()) return misplaced(at, length);
        begin_number(at);
        last_ = Last::zero;
        return true;
      case WordKind::digit:
        if (!digit_may_come()) return misplaced(at, length);
        if (at_number_start()) begin_number(at);
        pending_ = word.value;
        pending_at_ = at;
        pending_length_ = length;
        last_ = Last::digit;
        return true;
      case WordKind::yi:
        if (!digit_may_come()) return misplaced(at, length);
        if (at_number_start()) begin_number(at);
        // Only a tens digit: the tens must still be free.
        if (number_.lowest_place <= 1) return misplaced(at, length);
        last_ = Last::yi;
        return true;
      case WordKind::et:
        // A final one, after the place words or the ล้าน before it.
        if (last_ != Last::place && last_ != Last::million) return misplaced(at, length);
        // After สิบ every style writes เอ็ด; after any other place only some do.
        if (number_.lowest_place != 1) ++final_ets_;
        number_.group += 1;
        last_ = Last::et;
        return true;
      case WordKind::place:
        return take_place(word.value, at, length);
      case WordKind::million:
        return take_million(at, length);
      case WordKind::baht:
        if (!in_number() || reading_satang_) return misplaced(at, length);
        if (!finish_number(at, length)) return false;
        baht_ = number_.value();
        has_baht_ = true;
        reading_satang_ = true;
        last_ = Last::baht;
        return true;
      case WordKind::satang:
        return take_satang(at, length);
      case WordKind::exactly:
        if (last_ != Last::baht) return misplaced(at, length);
        exactly_ = true;
        written_by_a_style_ &= word.styled;
        last_ = Last::exactly;
        return true;
      case WordKind::minus:
        if (last_ != Last::nothing && last_ != Last::opening) return misplaced(at, length);
        negative_ = true;
        last_ = Last::minus;
        return true;
      case WordKind::opening:
        if (last_ != Last::nothing) return misplaced(at, length);
        opened_ = true;
        written_by_a_style_ = false;
        last_ = Last::opening;
        return true;
      case WordKind::closing:
        if (!opened_ || !may_end()) return misplaced(at, length);
        if (in_number()) {
          if (!finish_number(at, length)) return false;
          baht_ = number_.value();
          written_by_a_style_ = false;  // a number without its unit
        }
        last_ = Last::closing;
        return true;
    }
    return misplaced(at, length);
  }

  bool take_place(int place, std::size_t at, std::size_t length) {
    if (at_number_start()) {
      // The number's first place word may stand without its หนึ่ง, which the styles
      // write before every place but สิบ.
      begin_number(at);
      number_.group += powers_of_ten[place];
      if (place != 1) written_by_a_style_ = false;
      number_.lowest_place = place;
      last_ = Last::place;
      return true;
    }
    switch (last_) {
      case Last::digit:
        // Places fall from word to word, and ten is สิบ alone, twenty ยี่สิบ.
        if (place >= number_.lowest_place || (place == 1 && pending_ < 3)) {
          return misplaced(at, length);
        }
        number_.group += pending_ * powers_of_ten[place];
        break;
      case Last::yi:
        if (place != 1) return misplaced(at, length);
        number_.group += 20;
        break;
      case Last::place:
      case Last::million:
        // Within a number only สิบ stands alone.
        if (place != 1 || place >= number_.lowest_place) return misplaced(at, length);
        number_.group += 10;
        break;
      default:
        return misplaced(at, length);
    }
    number_.lowest_place = place;
    last_ = Last::place;
    return true;
  }

  bool take_million(std::size_t at, std::size_t length) {
    if (at_number_start()) {
      // Like a place word, without its หนึ่ง.
      begin_number(at);
      number_.group = 1;
      written_by_a_style_ = false;
    } else if (last_ == Last::digit) {
      if (!close_units()) return false;
    } else if (last_ != Last::place && last_ != Last::et &&
               last_ != Last::million) {  // after ล้าน, the group between them is empty
      return misplaced(at, length);
    }
    if (number_.value() >= below_a_billion) return refuse(NoAmount::too_large, at, length);
    number_.closed = number_.value() * million;
    number_.group = 0;
    number_.lowest_place = above_every_place;
    last_ = Last::million;
    return true;
  }

  bool take_satang(std::size_t at, std::size_t length) {
    if (!in_number()) return misplaced(at, length);
    if (!finish_number(at, length)) return false;
    const std::uint64_t satang = number_.value();
    if (satang >= satang_per_baht) {
      return refuse(NoAmount::satang_too_large, number_.start, at + length - number_.start);
    }
    // No style writes ศูนย์สตางค์, nor ศูนย์บาท before satang.
    if (satang == 0 || (has_baht_ && baht_ == 0)) written_by_a_style_ = false;
    satang_ = static_cast<int>(satang);
    satang_alone_ = !has_baht_;
    last_ = Last::satang;
    return true;
  }

  // The pending digit is the last of its group.
  bool close_units() {
    if (pending_ == 1) {
      // After สิบ a final one is เอ็ด.
      if (number_.lowest_place == 1)
        return refuse(NoAmount::out_of_place, pending_at_, pending_length_);
      // The number's first word is หนึ่ง in every style; a later final one only in some.
      if (number_.value() != 0) ++final_nuengs_;
    }
    number_.group += pending_;
    return true;
  }

  // The number read ends before the word at `at`.
  bool finish_number(std::size_t at, std::size_t length) {
    if (last_ == Last::yi) return misplaced(at, length);
    if (last_ == Last::digit) return close_units();
    return true;
  }

  bool finish() {
    switch (last_) {
      case Last::nothing:
        read_.why = NoAmount::nothing;
        return true;
      case Last::opening:
      case Last::minus:
      case Last::yi:
        return refuse(NoAmount::unfinished, text_.size(), 0);
      default:
        break;
    }
    if (in_number()) {
      // Satang need their unit; a number without one is baht.
      if (reading_satang_) return refuse(NoAmount::unfinished, text_.size(), 0);
      if (!finish_number(text_.size(), 0)) return false;
      baht_ = number_.value();
      written_by_a_style_ = false;
    }
    if (opened_ && last_ != Last::closing) return refuse(NoAmount::unfinished, text_.size(), 0);
    write_amount();
    return true;
  }

  void write_amount() {
    ExactAmount& amount = read_.amount;
    const auto written =
        std::to_chars(amount.digits.data(), amount.digits.data() + amount.digits.size(), baht_);
    amount.length = static_cast<std::uint8_t>(written.ptr - amount.digits.data());
    amount.satang = satang_;
    amount.negative = negative_;
    if (!written_by_a_style_) return;
    // The styles write ถ้วน exactly after a whole number of baht; only the
    // spreadsheet style writes a negative amount, and หนึ่ง for a final one.
    const bool exactly_as_styled = exactly_ == (satang_ == 0);
    if (!negative_ && !exactly_ && final_nuengs_ == 0) read_.styles.insert(Style::shown);
    if (!negative_ && exactly_as_styled && final_nuengs_ == 0) {
      read_.styles.insert(Style::document);
    }
    if (exactly_as_styled && final_ets_ == 0) read_.styles.insert(Style::spreadsheet);
  }

  [[nodiscard]] bool at_number_start() const {
    return last_ == Last::nothing || last_ == Last::opening || last_ == Last::minus ||
           last_ == Last::baht;
  }
  [[nodiscard]] bool digit_may_come() const {
    return at_number_start() || last_ == Last::place || last_ == Last::million;
  }
  [[nodiscard]] bool in_number() const {
    switch (last_) {
      case Last::zero:
      case Last::digit:
      case Last::yi:
      case Last::place:
      case Last::et:
      case Last::million:
        return true;
      default:
        return false;
    }
  }
  static bool is_number_word(WordKind kind) {
    return kind == WordKind::zero || kind == WordKind::digit || kind == WordKind::et ||
           kind == WordKind::yi || kind == WordKind::place || kind == WordKind::million;
  }
  // The amount has ended: only a closing parenthesis may follow.
  [[nodiscard]] bool ended() const {
    return last_ == Last::satang || last_ == Last::exactly || last_ == Last::closing;
  }
  // A unit has been read: the amount may end here, and text that cannot continue it is
  // after its end.
  [[nodiscard]] bool after_a_unit() const { return last_ == Last::baht || ended(); }
  // The amount may end here.
  [[nodiscard]] bool may_end() const {
    return after_a_unit() || (in_number() && !reading_satang_ && last_ != Last::yi);
  }

  void begin_number(std::size_t at) {
    number_ = Number{};
    number_.start = at;
  }

  // A word that cannot follow the ones before it; after บาท, it is after the end of an
  // amount that could have ended there.
  bool misplaced(std::size_t at, std::size_t length) {
    return refuse(last_ == Last::baht ? NoAmount::after_the_end : NoAmount::out_of_place, at,
                  length);
  }

  bool refuse(NoAmount why, std::size_t at, std::size_t length) {
    read_.why = why;
    read_.position = at;
    read_.length = length;
    return false;
  }

  // What a refused text reads as: any digit in it makes it figures.
  WordsReading refused() {
    WordsReading refusal;
    refusal.why = read_.why;
    refusal.position = read_.position;
    refusal.length = read_.length;
    for (std::size_t at = 0; at < text_.size();) {
      const DecodedCharacter c = detail::character_at(text_, at);
      if (detail::decimal_digit(c.value)) {
        refusal.why = NoAmount::figures;
        refusal.position = at;
        refusal.length = c.length;
        break;
      }
      at += c.length;
    }
    return refusal;
  }

  // How far text that is no word reaches from `at`: up to the next blank, parenthesis
  // or word.
  std::size_t unknown_length(std::size_t at) const {
    std::size_t end = at;
    do {
      end += detail::character_at(text_, end).length;
    } while (end < text_.size() && !detail::word_at(text_, end) &&
             !detail::is_word_separator(detail::character_at(text_, end).value) &&
             !parenthesis_of(detail::character_at(text_, end).value) &&
             !detail::look_alike_at(text_, end));
    return end - at;
  }

  Text text_;
  WordsReading read_;
  Last last_ = Last::nothing;
  Number number_;
  int pending_ = 0;  // the value of the digit word read last
  std::size_t pending_at_ = 0;
  std::size_t pending_length_ = 0;
  std::uint64_t baht_ = 0;
  int satang_ = 0;
  bool has_baht_ = false;
  bool reading_satang_ = false;  // the number being read comes after บาท
  bool satang_alone_ = false;
  bool negative_ = false;
  bool exactly_ = false;
  bool opened_ = false;
  // Nothing in the text rules out every style: no blank, no parenthesis, every place
  // word with its digit, a unit, ถ้วน rather than ตรง.
  bool written_by_a_style_ = true;
  int final_ets_ = 0;     // เอ็ด for a final one where it may also be หนึ่ง
  int final_nuengs_ = 0;  // หนึ่ง for a final one that is not the number's first word
};

template <class String>
void append_figures(const ExactAmount& amount, String& out, Grouping grouping) {
  using Unit = typename String::value_type;
  // The sign, fifteen digits with four commas, the point and two digits.
  std::array<Unit, 1 + ExactAmount::max_digits + 4 + 3> figures;
  std::size_t length = 0;
  if (amount.negative) figures[length++] = Unit{'-'};
  const std::string_view baht = amount.baht();
  for (std::size_t i = 0; i < baht.size(); ++i) {
    if (grouping == Grouping::commas && i > 0 && (baht.size() - i) % 3 == 0) {
      figures[length++] = Unit{','};
    }
    figures[length++] = static_cast<Unit>(baht[i]);
  }
  figures[length++] = Unit{'.'};
  figures[length++] = static_cast<Unit>('0' + amount.satang / 10);
  figures[length++] = static_cast<Unit>('0' + amount.satang % 10);
  out.append(figures.data(), length);
}

}  // namespace

WordsReading readwords(std::u16string_view text) {
  return WordsReader(text).read();
}

WordsReading readwords(std::string_view text) {
  return WordsReader(text).read();
}

void appendfigures(const ExactAmount& amount, std::u16string& out, Grouping grouping) {
  append_figures(amount, out, grouping);
}

void appendfigures(const ExactAmount& amount, std::string& out, Grouping grouping) {
  append_figures(amount, out, grouping);
}

}  // namespace baht

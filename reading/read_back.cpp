// The reader of amounts written in Thai words: the grammar below, carried out by a
// table of what may follow what, one rule per row.
//
// An amount in words is these words (amount_words.h), with blanks anywhere between
// them, in this form:
//
//   amount  = [ "(" ] [ "ลบ" ] sum [ ")" ]      ลบ: minus; ")" only after "("
//   sum     = number [ "บาท" [ exactly | number "สตางค์" ] ]     no unit: baht
//           | number "สตางค์"                   satang alone, fewer than 100
//   exactly = "ถ้วน" | "ตรง"
//   number  = "ศูนย์" | groups
//   groups  = group { "ล้าน" [ group ] }        each ล้าน: all before it times a million
//   group   = { digit place } [ last ]          six places, falling from word to word
//   place   = "แสน" | "หมื่น" | "พัน" | "ร้อย" | "สิบ"
//   digit   = "หนึ่ง" | "สอง" | "สาม" | "สี่" | "ห้า" | "หก" | "เจ็ด" | "แปด" | "เก้า"
//   last    = digit | "เอ็ด"                    the units of the group
//
// with these rules of the Royal Institute's reading of numbers, each a row of the
// table (`rules`):
//
//   the digit before สิบ        ten is สิบ alone, twenty ยี่สิบ: no หนึ่งสิบ or สองสิบ,
//                               and ยี่ only before สิบ (ยี่สิบห้า, 25)
//   สิบ alone within a group    after another place word: หนึ่งร้อยสิบ, 110
//   the last one of a group     เอ็ด after a place word (สิบเอ็ด, 11; หนึ่งร้อยเอ็ด,
//                               101), หนึ่ง too after any place but สิบ (หนึ่งร้อยหนึ่ง);
//                               never เอ็ด alone, nor หนึ่ง after สิบ (สิบหนึ่ง)
//   ศูนย์                       a number by itself, zero: ศูนย์บาท
//   ล้าน                        closes a group of six places: หนึ่งล้านเอ็ดล้าน is
//                               1,000,001,000,000, หนึ่งล้านล้าน 10^12
//
// and the forms people write by hand, rows of their own:
//
//   a place word without its หนึ่ง at the number's start: ร้อยเอ็ด, พันห้าร้อย, ล้านบาท
//   ล้านล้าน as one word, 10^12, with a smaller number after it: ห้าล้านล้านสามล้านบาท
//     is 5,000,003,000,000, as the readings write ห้าล้านสามล้านบาท
//   ตรง for ถ้วน: ห้าบาทตรง
//   a number without its unit, which is baht: หนึ่งร้อย
//   ศูนย์บาท before the satang, and ศูนย์สตางค์: ศูนย์บาทห้าสิบสตางค์, หนึ่งบาทศูนย์สตางค์
//   the whole in parentheses, as documents write it after the figures
//
// The words' slips of typing (a tone mark before the vowel above, แ as two เ) and the
// blanks are the finding of words (amount_words.h), not of this grammar. The values
// are checked as the words come: the places falling, satang below 100, baht below
// 10^15. A text of one of the styles' readings names the styles that write exactly it,
// found by writing its amount in each of them.

#include "baht/read_back.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>

#include "amount_words.h"
#include "restyle.h"
#include "writer.h"

namespace baht {
namespace {

using detail::AmountWord;
using detail::WordKind;

constexpr std::uint64_t million = 1'000'000;
// What is read before a ล้าน must stay below this for the amount to stay below 10^15
// baht once it is multiplied by the million.
constexpr std::uint64_t below_a_billion = 1'000'000'000;
constexpr std::array<std::uint32_t, 6> powers_of_ten{1, 10, 100, 1000, 10'000, 100'000};
// The place of a group before its first place word: above แสน, the highest.
constexpr int above_every_place = 6;
constexpr std::uint64_t satang_per_baht = 100;

// How far into an amount the text has come: what was read last.
enum class State : std::uint8_t {
  start,         // nothing
  opened,        // "("
  minus,         // ลบ
  zero,          // ศูนย์
  digit,         // a digit word: of the place word after it, or the last of its group
  yi,            // ยี่
  place,         // a place word
  et,            // เอ็ด
  million,       // ล้าน
  baht,          // บาท
  satang,        // สตางค์ after the baht
  satang_alone,  // สตางค์ with no baht before
  exactly,       // ถ้วน or ตรง
  closed,        // ")"
  read,          // the whole text, an amount
  count,
};

// The number being read is the baht, or after บาท the satang.
enum class Part : std::uint8_t { baht, satang, count };

// The columns of the table: what the word does, and the end of the text.
constexpr std::size_t end_of_text = static_cast<std::size_t>(WordKind::closing) + 1;
constexpr std::size_t columns = end_of_text + 1;

// What a rule does with its word, beside going to its state.
enum class Step : std::uint8_t {
  refuse,         // no rule: the word does not fit here
  open,           // "("
  negate,         // ลบ
  begin_zero,     // ศูนย์ starts the number
  begin_digit,    // a digit word starts it
  begin_yi,       // ยี่ starts it
  begin_place,    // a place word starts it, without its หนึ่ง
  begin_million,  // ล้าน starts it, without its หนึ่ง
  digit,          // a digit word after a place word or ล้าน
  yi,             // ยี่ there: the tens must be free
  digit_place,    // the place word of the digit before it: lower than the last
  twenty,         // สิบ after ยี่
  ten,            // สิบ alone after another place word
  et,             // เอ็ด: one, the group's last digit
  million,        // ล้าน after a group
  million_again,  // ล้าน after ล้าน: ล้านล้าน
  baht,           // บาท after the number
  satang,         // สตางค์ after the number: fewer than 100
  exactly,        // ถ้วน or ตรง after บาท
  close_number,   // ")" after a number without its unit, which is baht
  close,          // ")" after a unit
  end_number,     // the end after a number without its unit, which is baht
  end,            // the end after a unit or ")"
  nothing,        // the end with nothing read
};

struct Rule {
  State to = State::start;
  Step step = Step::refuse;
  // For a rule that refuses its word, why, when not the state's own reason.
  NoAmount why = NoAmount::none;
};

constexpr std::size_t column(WordKind kind) {
  return static_cast<std::size_t>(kind);
}

// The words of a number, and the states within one.
constexpr std::initializer_list<WordKind> number_words{WordKind::zero,  WordKind::digit,
                                                       WordKind::et,    WordKind::yi,
                                                       WordKind::place, WordKind::million};
// Where a number starts: at the start, after "(" or ลบ, and after บาท for the satang.
constexpr std::initializer_list<State> number_start{State::start, State::opened, State::minus,
                                                    State::baht};
// Where a number may end: all but after ยี่, which สิบ must follow.
constexpr std::initializer_list<State> number_end{State::zero, State::digit, State::place,
                                                  State::et, State::million};
// After a unit: the amount may end, and the words that cannot continue it are after
// its end.
constexpr std::initializer_list<State> after_a_unit{State::baht, State::satang, State::satang_alone,
                                                    State::exactly, State::closed};

using Table =
    std::array<std::array<std::array<Rule, columns>, static_cast<std::size_t>(State::count)>,
               static_cast<std::size_t>(Part::count)>;

// What may follow what, in either part of the amount; every other word is refused.
constexpr Table rules = [] {
  Table table{};
  const auto on = [&table](std::initializer_list<Part> parts, std::initializer_list<State> from,
                           std::size_t word, State to, Step step) {
    for (const Part part : parts) {
      for (const State state : from) {
        table[static_cast<std::size_t>(part)][static_cast<std::size_t>(state)][word] = {to, step};
      }
    }
  };
  // A word refused for its own reason, where no rule lets it follow.
  const auto refuse_on = [&table](std::initializer_list<Part> parts,
                                  std::initializer_list<State> from, std::size_t word,
                                  NoAmount why) {
    for (const Part part : parts) {
      for (const State state : from) {
        table[static_cast<std::size_t>(part)][static_cast<std::size_t>(state)][word].why = why;
      }
    }
  };
  const std::initializer_list<Part> both{Part::baht, Part::satang};
  const std::initializer_list<Part> baht_part{Part::baht};
  const std::initializer_list<Part> satang_part{Part::satang};
  const auto word = [](WordKind kind) { return column(kind); };

  // The amount's start: "(", ลบ.
  on(both, {State::start}, word(WordKind::opening), State::opened, Step::open);
  on(both, {State::start, State::opened}, word(WordKind::minus), State::minus, Step::negate);

  // A number's first word: ศูนย์ alone, a digit word, ยี่, and (by hand) a place word or
  // ล้าน without its หนึ่ง.
  on(both, number_start, word(WordKind::zero), State::zero, Step::begin_zero);
  on(both, number_start, word(WordKind::digit), State::digit, Step::begin_digit);
  on(both, number_start, word(WordKind::yi), State::yi, Step::begin_yi);
  on(both, number_start, word(WordKind::place), State::place, Step::begin_place);
  on(both, number_start, word(WordKind::million), State::million, Step::begin_million);

  // Within a group: a digit word and its place word, ยี่สิบ, สิบ alone after a place,
  // and เอ็ด for a last one.
  on(both, {State::digit}, word(WordKind::place), State::place, Step::digit_place);
  on(both, {State::yi}, word(WordKind::place), State::place, Step::twenty);
  on(both, {State::place, State::million}, word(WordKind::digit), State::digit, Step::digit);
  on(both, {State::place, State::million}, word(WordKind::yi), State::yi, Step::yi);
  on(both, {State::place, State::million}, word(WordKind::place), State::place, Step::ten);
  on(both, {State::place, State::million}, word(WordKind::et), State::et, Step::et);

  // ล้าน after a group, and after ล้าน.
  on(both, {State::digit, State::place, State::et}, word(WordKind::million), State::million,
     Step::million);
  on(both, {State::million}, word(WordKind::million), State::million, Step::million_again);

  // The units: บาท once, after the baht; สตางค์ after the satang, with the baht before
  // them or alone; ถ้วน or ตรง after บาท.
  on(baht_part, number_end, word(WordKind::baht), State::baht, Step::baht);
  on(baht_part, number_end, word(WordKind::satang), State::satang_alone, Step::satang);
  on(satang_part, number_end, word(WordKind::satang), State::satang, Step::satang);
  on(satang_part, {State::baht}, word(WordKind::exactly), State::exactly, Step::exactly);

  // ")" after "(", and the end: after a unit, or after a number of baht without it.
  on(baht_part, number_end, word(WordKind::closing), State::closed, Step::close_number);
  on(both, {State::baht, State::satang, State::satang_alone, State::exactly},
     word(WordKind::closing), State::closed, Step::close);
  on(baht_part, number_end, end_of_text, State::read, Step::end_number);
  on(both, after_a_unit, end_of_text, State::read, Step::end);
  on(baht_part, {State::start}, end_of_text, State::read, Step::nothing);

  // After satang alone, the baht: a number's word or บาท.
  for (const WordKind kind : number_words) {
    refuse_on(baht_part, {State::satang_alone}, word(kind), NoAmount::satang_before_baht);
  }
  refuse_on(baht_part, {State::satang_alone}, word(WordKind::baht), NoAmount::satang_before_baht);
  return table;
}();

// Why a word that fits no rule is refused: after a unit it is after the amount's end,
// which could have been there; elsewhere it is out of place.
constexpr NoAmount misplaced_in(State state) {
  for (const State unit : after_a_unit) {
    if (state == unit) return NoAmount::after_the_end;
  }
  return NoAmount::out_of_place;
}

// The number being read, in groups of six places.
struct Number {
  std::uint64_t closed = 0;              // the groups closed by ล้าน, in units
  std::uint32_t group = 0;               // the group being read
  int lowest_place = above_every_place;  // of the group's last place word
  int pending = 0;                       // the digit word read last, for its place word
  std::size_t pending_at = 0;
  std::size_t pending_length = 0;
  bool trillions = false;  // ล้านล้าน read: what follows is below 10^12
  bool millions_after_trillions = false;
  std::size_t start = 0;  // where its first word stands

  [[nodiscard]] std::uint64_t value() const { return closed + group; }
};

// The text at text[at], `length` code units: a word, or the end of the text.
struct Token {
  const AmountWord* word;  // null for the end
  std::size_t at;
  std::size_t length;
};

template <class Text>
class WordsReader {
 public:
  WordsReader(Text text, Styles styles) : text_(text), styles_sought_(styles == Styles::sought) {}

  WordsReading read() {
    std::size_t at = 0;
    while (at < text_.size()) {
      if (const auto found = detail::word_at(text_, at)) {
        if (!take({found->word, at, found->length})) return refused();
        if (styles_sought_) note_word(*found->word);
        at += found->length;
        continue;
      }
      only_words_ = false;
      const DecodedCharacter c = detail::character_at(text_, at);
      if (detail::is_word_separator(c.value)) {
        at += c.length;
      } else if (const AmountWord* parenthesis = parenthesis_of(c.value)) {
        if (!take({parenthesis, at, c.length})) return refused();
        at += c.length;
      } else if (const auto alike = detail::look_alike_at(text_, at)) {
        if (!take({alike->word, at, alike->length})) return refused();
        at += alike->length;
      } else {
        refuse(misplaced_in(state_) == NoAmount::after_the_end ? NoAmount::after_the_end
                                                               : NoAmount::unknown_word,
               at, unknown_length(at));
        return refused();
      }
    }
    if (!take({nullptr, text_.size(), 0})) return refused();
    if (read_.why == NoAmount::none) write_amount();
    return read_;
  }

 private:
  // Keeps the word read for the styles, in its place in amount_words, which is that of
  // its entry.
  void note_word(const AmountWord& word) {
    if (read_words_.count == read_words_.room) {
      only_words_ = false;  // more words than any style writes
      return;
    }
    read_words_.append(static_cast<std::uint8_t>(1 + (&word - detail::amount_words.data())));
  }

  static const AmountWord* parenthesis_of(char32_t c) {
    if (c == detail::opening_parenthesis.text[0]) return &detail::opening_parenthesis;
    if (c == detail::closing_parenthesis.text[0]) return &detail::closing_parenthesis;
    return nullptr;
  }

  // Takes the word or the end `token` by its rule; false when none lets it, with the
  // reason in read_.
  bool take(const Token& token) {
    const std::size_t word = token.word ? column(token.word->kind) : end_of_text;
    const Rule& rule =
        rules[static_cast<std::size_t>(part_)][static_cast<std::size_t>(state_)][word];
    if (rule.step == Step::refuse) {
      if (rule.why != NoAmount::none) return refuse(rule.why, token.at, token.length);
      if (!token.word) return refuse(NoAmount::unfinished, token.at, 0);
      return misplaced(token);
    }
    if (!step(rule.step, token)) return false;
    state_ = rule.to;
    return true;
  }

  bool step(Step step, const Token& token) {
    const int value = token.word ? token.word->value : 0;
    switch (step) {
      case Step::refuse:
        return misplaced(token);
      case Step::open:
        opened_ = true;
        return true;
      case Step::negate:
        negative_ = true;
        return true;
      case Step::begin_zero:
        begin_number(token);
        return true;
      case Step::begin_digit:
        begin_number(token);
        return take_digit(token);
      case Step::begin_yi:
        begin_number(token);
        return true;
      case Step::begin_place:
        begin_number(token);
        number_.group += powers_of_ten[value];
        number_.lowest_place = value;
        return true;
      case Step::begin_million:
        begin_number(token);
        number_.group = 1;
        return close_million(token);
      case Step::digit:
        return take_digit(token);
      case Step::yi:
        return number_.lowest_place > 1 || misplaced(token);
      case Step::digit_place:
        // Places fall from word to word, and ten is สิบ alone, twenty ยี่สิบ.
        if (value >= number_.lowest_place || (value == 1 && number_.pending < 3)) {
          return misplaced(token);
        }
        number_.group += static_cast<std::uint32_t>(number_.pending) * powers_of_ten[value];
        number_.lowest_place = value;
        return true;
      case Step::twenty:
        if (value != 1) return misplaced(token);
        number_.group += 20;
        number_.lowest_place = value;
        return true;
      case Step::ten:
        if (value != 1 || value >= number_.lowest_place) return misplaced(token);
        number_.group += 10;
        number_.lowest_place = value;
        return true;
      case Step::et:
        number_.group += 1;
        return true;
      case Step::million:
        return close_group() && close_million(token);
      case Step::million_again:
        // ล้านล้าน: 10^12, after which only a smaller number may follow.
        if (number_.trillions) return refuse(NoAmount::too_large, token.at, token.length);
        number_.trillions = true;
        return close_million(token);
      case Step::baht:
        if (!close_group()) return false;
        baht_ = number_.value();
        part_ = Part::satang;
        return true;
      case Step::satang:
        return close_group() && take_satang(token);
      case Step::exactly:
        return true;
      case Step::close_number:
        if (!opened_) return misplaced(token);
        if (!close_group()) return false;
        baht_ = number_.value();
        return true;
      case Step::close:
        return opened_ || misplaced(token);
      case Step::end_number:
        if (!close_group()) return false;
        baht_ = number_.value();
        return opened_ ? refuse(NoAmount::unfinished, token.at, 0) : true;
      case Step::end:
        return !opened_ || state_ == State::closed || refuse(NoAmount::unfinished, token.at, 0);
      case Step::nothing:
        read_.why = NoAmount::nothing;
        return true;
    }
    return misplaced(token);
  }

  void begin_number(const Token& token) {
    number_ = Number{};
    number_.start = token.at;
  }

  bool take_digit(const Token& token) {
    number_.pending = token.word->value;
    number_.pending_at = token.at;
    number_.pending_length = token.length;
    return true;
  }

  // The group ends: a digit word read last is its last digit, which after สิบ is เอ็ด.
  bool close_group() {
    if (state_ != State::digit) return true;
    if (number_.pending == 1 && number_.lowest_place == 1) {
      return refuse(NoAmount::out_of_place, number_.pending_at, number_.pending_length);
    }
    number_.group += static_cast<std::uint32_t>(number_.pending);
    return true;
  }

  // ล้าน closes the group: everything before it times a million, or after ล้านล้าน the
  // group alone, once.
  bool close_million(const Token& token) {
    if (number_.trillions && state_ != State::million) {
      if (number_.millions_after_trillions) {
        return refuse(NoAmount::too_large, token.at, token.length);
      }
      number_.millions_after_trillions = true;
      number_.closed += number_.group * million;
    } else {
      if (number_.value() >= below_a_billion) {
        return refuse(NoAmount::too_large, token.at, token.length);
      }
      number_.closed = number_.value() * million;
    }
    number_.group = 0;
    number_.lowest_place = above_every_place;
    return true;
  }

  bool take_satang(const Token& token) {
    const std::uint64_t satang = number_.value();
    if (satang >= satang_per_baht) {
      return refuse(NoAmount::satang_too_large, number_.start,
                    token.at + token.length - number_.start);
    }
    satang_ = static_cast<int>(satang);
    return true;
  }

  // The amount read, and the styles that write exactly the text for it.
  void write_amount() {
    ExactAmount& amount = read_.amount;
    const auto written =
        std::to_chars(amount.digits.data(), amount.digits.data() + amount.digits.size(), baht_);
    amount.length = static_cast<std::uint8_t>(written.ptr - amount.digits.data());
    amount.satang = satang_;
    amount.negative = negative_;
    // A style writes its words run together: a text of nothing else is a style's
    // exactly when its words are the style's words for the amount, written from those
    // of the reading as shown.
    if (!styles_sought_ || !only_words_) return;
    detail::WrittenWords shown;
    detail::shown_words(amount, shown);
    const auto read = read_words_.listed();
    for (const StyleTexts& style : style_texts) {
      if (!detail::writes_thai(style.style) || !detail::writes(style.style, amount)) continue;
      detail::WrittenWords rest;
      const std::size_t kept = detail::words_in_style(style.style, amount, shown.listed(), rest);
      if (read.size() == kept + rest.count &&
          std::equal(read.begin(), read.begin() + kept, shown.ids.begin()) &&
          std::equal(read.begin() + kept, read.end(), rest.ids.begin())) {
        read_.styles.insert(style.style);
      }
    }
  }

  // A word that fits no rule, or whose value does not.
  bool misplaced(const Token& token) {
    return refuse(misplaced_in(state_), token.at, token.length);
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
  bool styles_sought_;
  WordsReading read_;
  State state_ = State::start;
  Part part_ = Part::baht;
  Number number_;
  std::uint64_t baht_ = 0;
  int satang_ = 0;
  bool negative_ = false;
  bool opened_ = false;
  // The words read, which the text is exactly when nothing else is in it.
  detail::WrittenWords read_words_;
  bool only_words_ = true;
};

template <class String>
void write_figures(const ExactAmount& amount, String& out, Grouping grouping) {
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
  return readwords(text, Styles::sought);
}

WordsReading readwords(std::string_view text) {
  return readwords(text, Styles::sought);
}

WordsReading readwords(std::u16string_view text, Styles styles) {
  return WordsReader(text, styles).read();
}

WordsReading readwords(std::string_view text, Styles styles) {
  return WordsReader(text, styles).read();
}

void appendfigures(const ExactAmount& amount, std::u16string& out, Grouping grouping) {
  write_figures(amount, out, grouping);
}

void appendfigures(const ExactAmount& amount, std::string& out, Grouping grouping) {
  write_figures(amount, out, grouping);
}

}  // namespace baht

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
//   the places fall             แสน หมื่น พัน ร้อย สิบ, each at most once in a group
//                               and after its digit: สามพันห้าร้อย, never ห้าร้อยสามพัน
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
//     is 5,000,003,000,000, as the readings write ห้าล้านสามล้านบาท; one ล้าน more in
//     that number is out of order (`million_rules`)
//   ตรง for ถ้วน: ห้าบาทตรง
//   a number without its unit, which is baht: หนึ่งร้อย
//   ศูนย์บาท before the satang, and ศูนย์สตางค์: ศูนย์บาทห้าสิบสตางค์, หนึ่งบาทศูนย์สตางค์
//   the whole in parentheses, as documents write it after the figures
//
// The words' slips of typing (a tone mark before the vowel above, แ as two เ) and the
// blanks are the finding of words (amount_words.h), not of this grammar. The values
// are checked as the words come: satang below 100, baht below 10^15. A text of one of
// the styles' readings names the styles that write exactly it, found by writing its
// amount in each of them.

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
constexpr std::uint64_t satang_per_baht = 100;

// The columns of the table: what the word does, and after the last of them the end of
// the text. The kinds tell หนึ่ง, สอง and each place word apart, so that a word's rule
// is found by its kind alone: found by its kind and its value, baht-words --words took
// 3.5 % longer (169.5 against 163.8 ms for a million readings).
using Column = WordKind;
constexpr Column end_of_text = static_cast<Column>(static_cast<int>(WordKind::closing) + 1);
constexpr std::size_t columns = static_cast<std::size_t>(end_of_text) + 1;

// How far into an amount the text has come: what was read last.
enum class State : std::uint8_t {
  start,   // nothing
  opened,  // "("
  minus,   // ลบ
  zero,    // ศูนย์
  // A digit word, of the place word after it or the last of its group, by the place
  // word before it in the group (none, แสน, หมื่น, พัน, ร้อย)...
  digit,
  digit_after_saen,
  digit_after_muen,
  digit_after_phan,
  digit_after_roi,
  // ...and หนึ่ง or สอง there, which สิบ cannot follow.
  small,
  small_after_saen,
  small_after_muen,
  small_after_phan,
  small_after_roi,
  yi,  // ยี่
  // A place word.
  saen,
  muen,
  phan,
  roi,
  sip,
  last,          // the group's last digit: เอ็ด, or a digit after สิบ
  million,       // ล้าน
  baht,          // บาท
  satang,        // สตางค์ after the baht
  satang_alone,  // สตางค์ with no baht before
  exactly,       // ถ้วน or ตรง
  closed,        // ")"
  read,          // the whole text, an amount
  count,
};

// Which number is read, the baht or after บาท the satang, and whether within
// parentheses, which ")" must close.
enum class Part : std::uint8_t { baht, satang, baht_within, satang_within, count };

// What a rule does with its word, beside going to its state: the arithmetic of the
// number, no check of order, which is the table's.
enum class Step : std::uint8_t {
  refuse,   // no rule: the word does not fit here
  move_on,  // the word adds nothing: "(", ยี่ after a place, ถ้วน, ")" after a unit
  negate,   // ลบ
  begin,    // ศูนย์ or ยี่ starts the number
  begin_digit,    // a digit word starts it
  begin_place,    // a place word starts it, without its หนึ่ง
  begin_million,  // ล้าน starts it, without its หนึ่ง
  digit,          // a digit word: the group's last, until a place word follows it
  digit_place,    // the place word of the digit before it
  twenty,         // สิบ after ยี่
  ten,            // สิบ alone after another place word
  et,             // เอ็ด: one, the group's last digit
  million,        // ล้าน after a group
  million_again,  // ล้าน after ล้าน: ล้านล้าน
  baht,           // บาท after the number
  satang,         // สตางค์ after the number: fewer than 100
  close_number,   // ")" after a number without its unit, which is baht
  end_number,     // the end after a number without its unit, which is baht
  nothing,        // the end with nothing read
};

constexpr std::size_t states = static_cast<std::size_t>(State::count);

// Where the reader is: the state in the part, a row of the table.
using Where = std::uint8_t;
constexpr Where where(Part part, State state) {
  return static_cast<Where>(static_cast<std::size_t>(part) * states +
                            static_cast<std::size_t>(state));
}
constexpr State state_of(Where where) {
  return static_cast<State>(where % states);
}

struct Rule {
  Where to = 0;  // the state after the word, in the part read after it
  Step step = Step::refuse;
  // For a rule that refuses its word, why, when not the state's own reason.
  NoAmount why = NoAmount::none;
};

constexpr std::size_t index(Column column) {
  return static_cast<std::size_t>(column);
}

// The states of a number: where it starts (at the start, after "(" or ลบ, and after
// บาท for the satang), where its words stand, and where it may end (all but after ยี่,
// which สิบ must follow).
constexpr std::initializer_list<State> number_start{State::start, State::opened, State::minus,
                                                    State::baht};
constexpr std::initializer_list<State> digits{State::digit,
                                              State::digit_after_saen,
                                              State::digit_after_muen,
                                              State::digit_after_phan,
                                              State::digit_after_roi,
                                              State::small,
                                              State::small_after_saen,
                                              State::small_after_muen,
                                              State::small_after_phan,
                                              State::small_after_roi};
constexpr std::initializer_list<State> places{State::saen, State::muen, State::phan, State::roi,
                                              State::sip};
constexpr auto number_end = [] {
  std::array<State, 3 + digits.size() + places.size()> end{State::zero, State::last,
                                                           State::million};
  std::copy(digits.begin(), digits.end(), end.begin() + 3);
  std::copy(places.begin(), places.end(), end.begin() + 3 + digits.size());
  return end;
}();
constexpr std::initializer_list<Column> number_words{
    Column::zero, Column::one, Column::two,  Column::digit, Column::et,   Column::yi,
    Column::sip,  Column::roi, Column::phan, Column::muen,  Column::saen, Column::million};
// After a unit: the amount may end, and the words that cannot continue it are after
// its end.
constexpr std::initializer_list<State> after_a_unit{State::baht, State::satang, State::satang_alone,
                                                    State::exactly, State::closed};

// The state after each place word.
constexpr State after_place(Column place) {
  switch (place) {
    case Column::saen:
      return State::saen;
    case Column::muen:
      return State::muen;
    case Column::phan:
      return State::phan;
    case Column::roi:
      return State::roi;
    default:
      return State::sip;
  }
}

using Table = std::array<std::array<Rule, columns>, static_cast<std::size_t>(Part::count) * states>;

// What may follow what, in each part of the amount; every other word is refused.
constexpr Table rules = [] {
  Table table{};
  // The rule for each word of `words` after each state of `from`, in each part of
  // `parts`, after which the part read is `next`, or the same.
  const auto on = [&table]<class States = std::initializer_list<State>>(
      std::initializer_list<Part> parts, const States& from, std::initializer_list<Column> words,
      State to, Step step, Part next = Part::count) {
    for (const Part part : parts) {
      for (const State state : from) {
        for (const Column word : words) {
          table[where(part, state)][index(word)] = {where(next == Part::count ? part : next, to),
                                                    step};
        }
      }
    }
  };
  // A place word of `words` after each state of `from`, to the state after it.
  const auto on_places = [&on](std::initializer_list<Part> parts, std::initializer_list<State> from,
                               std::initializer_list<Column> words, Step step) {
    for (const Column word : words) on(parts, from, {word}, after_place(word), step);
  };
  // A word refused for its own reason, where no rule lets it follow.
  const auto refuse_on = [&table](std::initializer_list<Part> parts,
                                  std::initializer_list<State> from,
                                  std::initializer_list<Column> words, NoAmount why) {
    for (const Part part : parts) {
      for (const State state : from) {
        for (const Column word : words) {
          table[where(part, state)][index(word)].why = why;
        }
      }
    }
  };
  const std::initializer_list<Part> every{Part::baht, Part::satang, Part::baht_within,
                                          Part::satang_within};
  const std::initializer_list<Part> baht_parts{Part::baht, Part::baht_within};
  const std::initializer_list<Part> satang_parts{Part::satang, Part::satang_within};
  const std::initializer_list<Part> within{Part::baht_within, Part::satang_within};
  // A digit word after `from`: of the next place, or the group's last.
  const auto digits_after = [&](State from, State digit, State small) {
    on(every, {from}, {Column::digit}, digit, Step::digit);
    on(every, {from}, {Column::one, Column::two}, small, Step::digit);
  };

  // The rules of the readings.

  // ลบ before the amount.
  on(every, {State::start, State::opened}, {Column::minus}, State::minus, Step::negate);
  // A number's first word: ศูนย์ alone, a digit word, ยี่.
  on(every, number_start, {Column::zero}, State::zero, Step::begin);
  on(every, number_start, {Column::digit}, State::digit, Step::begin_digit);
  on(every, number_start, {Column::one, Column::two}, State::small, Step::begin_digit);
  on(every, number_start, {Column::yi}, State::yi, Step::begin);
  // A digit word after a place word or ล้าน; after สิบ only the group's last, and
  // never หนึ่ง: eleven is สิบเอ็ด.
  digits_after(State::million, State::digit, State::small);
  digits_after(State::saen, State::digit_after_saen, State::small_after_saen);
  digits_after(State::muen, State::digit_after_muen, State::small_after_muen);
  digits_after(State::phan, State::digit_after_phan, State::small_after_phan);
  digits_after(State::roi, State::digit_after_roi, State::small_after_roi);
  on(every, {State::sip}, {Column::two, Column::digit}, State::last, Step::digit);
  // The places fall from word to word, each after its digit: แสน หมื่น พัน ร้อย สิบ.
  on_places(every, {State::digit, State::small},
            {Column::saen, Column::muen, Column::phan, Column::roi}, Step::digit_place);
  on_places(every, {State::digit_after_saen, State::small_after_saen},
            {Column::muen, Column::phan, Column::roi}, Step::digit_place);
  on_places(every, {State::digit_after_muen, State::small_after_muen}, {Column::phan, Column::roi},
            Step::digit_place);
  on_places(every, {State::digit_after_phan, State::small_after_phan}, {Column::roi},
            Step::digit_place);
  // สิบ after its digit, which is neither หนึ่ง nor สอง: ten is สิบ alone, twenty ยี่สิบ.
  on_places(every,
            {State::digit, State::digit_after_saen, State::digit_after_muen,
             State::digit_after_phan, State::digit_after_roi},
            {Column::sip}, Step::digit_place);
  // ยี่ only before สิบ, where the tens are still free.
  on(every, {State::million, State::saen, State::muen, State::phan, State::roi}, {Column::yi},
     State::yi, Step::move_on);
  on_places(every, {State::yi}, {Column::sip}, Step::twenty);
  // สิบ alone after another place word, or after ล้าน.
  on_places(every, {State::million, State::saen, State::muen, State::phan, State::roi},
            {Column::sip}, Step::ten);
  // เอ็ด, the last one, after a place word or ล้าน.
  on(every, places, {Column::et}, State::last, Step::et);
  on(every, {State::million}, {Column::et}, State::last, Step::et);
  // ล้าน after a group, and after ล้าน; what it does by the ล้าน before it is
  // `million_rules`'.
  on(every, digits, {Column::million}, State::million, Step::million);
  on(every, places, {Column::million}, State::million, Step::million);
  on(every, {State::last}, {Column::million}, State::million, Step::million);
  on(every, {State::million}, {Column::million}, State::million, Step::million_again);
  // The units: บาท once, after the baht; สตางค์ after the satang, with the baht before
  // them or alone; ถ้วน (or ตรง, by hand) after บาท.
  on({Part::baht}, number_end, {Column::baht}, State::baht, Step::baht, Part::satang);
  on({Part::baht_within}, number_end, {Column::baht}, State::baht, Step::baht, Part::satang_within);
  on(baht_parts, number_end, {Column::satang}, State::satang_alone, Step::satang);
  on(satang_parts, number_end, {Column::satang}, State::satang, Step::satang);
  on(satang_parts, {State::baht}, {Column::exactly}, State::exactly, Step::move_on);
  // After satang alone, the baht: a number's word or บาท.
  refuse_on(baht_parts, {State::satang_alone}, number_words, NoAmount::satang_before_baht);
  refuse_on(baht_parts, {State::satang_alone}, {Column::baht}, NoAmount::satang_before_baht);
  // The end: after a unit, or with nothing read.
  on({Part::baht, Part::satang}, after_a_unit, {end_of_text}, State::read, Step::move_on);
  on({Part::baht}, {State::start}, {end_of_text}, State::read, Step::nothing);

  // The forms people write by hand.

  // A place word or ล้าน without its หนึ่ง at the number's start: ร้อยเอ็ด, ล้านบาท.
  on_places(every, number_start,
            {Column::saen, Column::muen, Column::phan, Column::roi, Column::sip},
            Step::begin_place);
  on(every, number_start, {Column::million}, State::million, Step::begin_million);
  // A number without its unit, which is baht: หนึ่งร้อย.
  on({Part::baht}, number_end, {end_of_text}, State::read, Step::end_number);
  // The whole in parentheses: "(" at the start, ")" after the number or its unit, and
  // the end only after ")".
  on({Part::baht}, {State::start}, {Column::opening}, State::opened, Step::move_on,
     Part::baht_within);
  on({Part::baht_within}, number_end, {Column::closing}, State::closed, Step::close_number);
  on(within, {State::baht, State::satang, State::satang_alone, State::exactly}, {Column::closing},
     State::closed, Step::move_on);
  on(within, {State::closed}, {end_of_text}, State::read, Step::move_on);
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

// Where a number stands among its ล้าน, for what the next one does.
enum class Millions : std::uint8_t {
  groups,  // no ล้านล้าน: each ล้าน multiplies all before it by a million
  million_million,  // after ล้านล้าน, 10^12: a smaller number follows
  its_million,      // after that number's own ล้าน
  count,
};

// What a ล้าน does.
enum class MillionStep : std::uint8_t {
  times_a_million,  // all before it times a million, below 10^15
  its_million,      // the group after ล้านล้าน times a million, added
  too_large,        // ล้านล้านล้าน: 10^18
  out_of_place,     // a ล้าน more after ล้านล้าน's smaller number
};

struct MillionRule {
  Millions to;
  MillionStep step;
};

// What ล้าน does after a group and after ล้าน, by the ล้าน read before it in the number.
struct MillionRules {
  MillionRule after_a_group;
  MillionRule after_million;
};
constexpr std::array<MillionRules, static_cast<std::size_t>(Millions::count)> million_rules{{
    // The readings' rule: หนึ่งล้านเอ็ดล้าน, 1,000,001 × 10^6; ห้าล้านล้าน, 5 × 10^12.
    {{Millions::groups, MillionStep::times_a_million},
     {Millions::million_million, MillionStep::times_a_million}},
    // By hand, ล้านล้าน as one word: ห้าล้านล้านสามล้าน, 5 × 10^12 + 3 × 10^6; but
    // ห้าล้านล้านล้าน is 5 × 10^18.
    {{Millions::its_million, MillionStep::its_million},
     {Millions::million_million, MillionStep::too_large}},
    // ห้าล้านล้านสามล้านสี่ล้าน and ห้าล้านล้านสามล้านล้าน: the smaller number would be
    // 10^12 or more.
    {{Millions::its_million, MillionStep::out_of_place},
     {Millions::its_million, MillionStep::out_of_place}},
}};

// The number being read, in groups of six places.
struct Number {
  std::uint64_t closed = 0;  // the groups closed by ล้าน, in units
  std::uint32_t group = 0;   // the group being read
  // The digit word read last, until its place word takes it: the group's units when
  // none does.
  std::uint32_t digit = 0;
  Millions millions = Millions::groups;
  std::size_t start = 0;  // where its first word stands

  [[nodiscard]] std::uint64_t value() const { return closed + group + digit; }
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
        refuse(misplaced_in(state_of(where_)) == NoAmount::after_the_end ? NoAmount::after_the_end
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
    const Rule& rule = rules[where_][index(token.word ? token.word->kind : end_of_text)];
    if (rule.step == Step::refuse) {
      if (rule.why != NoAmount::none) return refuse(rule.why, token.at, token.length);
      if (!token.word) return refuse(NoAmount::unfinished, token.at, 0);
      return misplaced(token);
    }
    if (!step(rule.step, token)) return false;
    where_ = rule.to;
    return true;
  }

  bool step(Step step, const Token& token) {
    const int value = token.word ? token.word->value : 0;
    switch (step) {
      case Step::refuse:
        return misplaced(token);
      case Step::move_on:
        return true;
      case Step::negate:
        negative_ = true;
        return true;
      case Step::begin:
        begin_number(token);
        return true;
      case Step::begin_digit:
        begin_number(token);
        return take_digit(value);
      case Step::begin_place:
        begin_number(token);
        number_.group += powers_of_ten[value];
        return true;
      case Step::begin_million:
        begin_number(token);
        number_.group = 1;
        return take_million(millions().after_a_group, token);
      case Step::digit:
        return take_digit(value);
      case Step::digit_place:
        number_.group += number_.digit * powers_of_ten[value];
        number_.digit = 0;
        return true;
      case Step::twenty:
        number_.group += 20;
        return true;
      case Step::ten:
        number_.group += 10;
        return true;
      case Step::et:
        number_.group += 1;
        return true;
      case Step::million:
        return take_million(millions().after_a_group, token);
      case Step::million_again:
        return take_million(millions().after_million, token);
      case Step::baht:
      case Step::close_number:
      case Step::end_number:
        baht_ = number_.value();
        return true;
      case Step::satang:
        return take_satang(token);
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

  bool take_digit(int value) {
    number_.digit = static_cast<std::uint32_t>(value);
    return true;
  }

  // The rules of ล้าน where the number stands.
  [[nodiscard]] const MillionRules& millions() const {
    return million_rules[static_cast<std::size_t>(number_.millions)];
  }

  bool take_million(const MillionRule& rule, const Token& token) {
    switch (rule.step) {
      case MillionStep::times_a_million:
        if (number_.value() >= below_a_billion) {
          return refuse(NoAmount::too_large, token.at, token.length);
        }
        number_.closed = number_.value() * million;
        break;
      case MillionStep::its_million:
        number_.closed += (number_.group + number_.digit) * million;
        break;
      case MillionStep::too_large:
        return refuse(NoAmount::too_large, token.at, token.length);
      case MillionStep::out_of_place:
        return misplaced(token);
    }
    number_.group = 0;
    number_.digit = 0;
    number_.millions = rule.to;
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

  // A word that fits no rule, or a ล้าน out of order.
  bool misplaced(const Token& token) {
    return refuse(misplaced_in(state_of(where_)), token.at, token.length);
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
  Where where_ = where(Part::baht, State::start);
  Number number_;
  std::uint64_t baht_ = 0;
  int satang_ = 0;
  bool negative_ = false;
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

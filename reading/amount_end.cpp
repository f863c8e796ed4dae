// Where the amount a text starts with ends, for strict reading: the text is read one
// token at a time by a table of what may follow what, and the figures are collected on
// the way.

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

#include "amount_end.h"

#include "baht/amount.h"
#include "baht/vocabulary.h"
#include "characters.h"
#include "entries.h"

namespace baht {
namespace {

using detail::CodeUnit;

template <CodeUnit Unit>
using Text = std::basic_string_view<Unit>;

// What a character, or a currency mark of a few, is to an amount.
enum Token : std::uint8_t {
  other,
  digit,      // ASCII or Thai
  comma,      // groups digits only
  spacing,    // groups digits, or is a blank around the amount
  blank,      // a blank around the amount only
  invisible,  // nothing, wherever it stands
  sign,       // + or -
  point,
  baht_sign,  // ฿, before or after the amount
  baht_code,  // THB in any case, before it
  baht_word,  // บาท, after it
  token_count,
};

// The token of a character; the first letter of the code and of the word stands for
// them, which it is only where the rest follows (token_at).
constexpr Token token_of(char32_t c) {
  if (detail::decimal_digit(c)) return digit;
  if (c == U',') return comma;
  if (detail::is_one_of(detail::spacings, c)) return spacing;
  if (detail::is_one_of(detail::line_blanks, c)) return blank;
  if (detail::is_one_of(detail::invisibles, c)) return invisible;
  if (c == U'+' || c == U'-') return sign;
  if (c == U'.') return point;
  if (c == detail::baht_sign) return baht_sign;
  if (detail::ascii_upper(c) == static_cast<char32_t>(detail::baht_code[0])) return baht_code;
  if (c == words::baht[0]) return baht_word;
  return other;
}

// The ASCII characters' tokens, looked up: most characters typed are ASCII.
constexpr auto ascii_tokens = [] {
  std::array<Token, 0x80> tokens{};
  for (char32_t c = 0; c < tokens.size(); ++c) tokens[c] = token_of(c);
  return tokens;
}();

template <CodeUnit Unit>
constexpr auto baht_word_text = detail::written<Unit, words::baht.size()>(words::baht);

// A token, the code units it takes, and the character it starts with.
struct Found {
  Token token;
  std::size_t length;
  char32_t character;
};

// The token that starts at typed[at].
template <CodeUnit Unit>
Found token_at(Text<Unit> typed, std::size_t at) {
  const DecodedCharacter c = detail::character_at(typed, at);
  const Token token = c.value < ascii_tokens.size() ? ascii_tokens[c.value] : token_of(c.value);
  const Text<Unit> rest = typed.substr(at);
  if (token == baht_code && detail::starts_with_baht_code(rest)) {
    return {baht_code, detail::baht_code.size(), c.value};
  }
  if (token == baht_word && rest.starts_with(baht_word_text<Unit>.view())) {
    return {baht_word, baht_word_text<Unit>.length, c.value};
  }
  const bool mark = token == baht_code || token == baht_word;
  return {mark ? other : token, c.length, c.value};
}

// How far into an amount the text has come.
enum State : std::uint8_t {
  stop,     // the text can no longer be an amount
  lead,     // before the number: blanks and currency marks
  signed_,  // after its sign
  run1,     // one to three digits, which a separator may follow
  run2,
  run3,
  run_long,  // more, which no separator may follow
  comma_,    // a comma after a group
  spaced,    // a spacing after a group: a separator, or a blank after the amount
  group1,    // digits of a group after a separator, which has three
  group2,
  group3,
  point_,    // the point, which digits must follow
  fraction,  // digits after the point
  trail,     // blanks after the number
  marked,    // a currency mark after the number, and blanks
  state_count,
};

// Where a text may end and be an amount.
constexpr std::array<bool, state_count> whole = [] {
  std::array<bool, state_count> ends{};
  for (const State s : {run1, run2, run3, run_long, spaced, group3, fraction, trail, marked}) {
    ends[s] = true;
  }
  return ends;
}();

// What may follow what; every other token stops the amount.
constexpr auto transitions = [] {
  std::array<std::array<State, token_count>, state_count> next{};
  const auto on = [&next](std::initializer_list<State> from, Token token, State to) {
    for (const State s : from) next[s][token] = to;
  };
  // Blanks and currency marks, then the sign and blanks.
  on({lead}, sign, signed_);
  on({lead}, baht_sign, lead);
  on({lead}, baht_code, lead);
  on({lead}, blank, lead);
  on({lead}, spacing, lead);
  on({signed_}, blank, signed_);
  on({signed_}, spacing, signed_);
  on({lead, signed_}, digit, run1);
  on({lead, signed_}, point, point_);
  // Digits, grouped in threes or not at all.
  on({run1}, digit, run2);
  on({run2}, digit, run3);
  on({run3, run_long}, digit, run_long);
  on({comma_, spaced}, digit, group1);
  on({group1}, digit, group2);
  on({group2}, digit, group3);
  on({run1, run2, run3, group3}, comma, comma_);
  on({run1, run2, run3, group3}, spacing, spaced);
  // The point and the satang.
  on({run1, run2, run3, run_long, group3}, point, point_);
  on({point_, fraction}, digit, fraction);
  // Blanks and one currency mark after the number.
  on({run_long, fraction, spaced, trail}, spacing, trail);
  on({run1, run2, run3, run_long, group3, fraction, spaced, trail}, blank, trail);
  for (const Token mark : {baht_sign, baht_word}) {
    on({run1, run2, run3, run_long, group3, fraction, spaced, trail}, mark, marked);
  }
  on({marked}, spacing, marked);
  on({marked}, blank, marked);
  return next;
}();

// Whether `unit` is an ASCII digit.
template <CodeUnit Unit>
constexpr bool ascii_digit(Unit unit) {
  return unit >= Unit{'0'} && unit <= Unit{'9'};
}

}  // namespace

namespace detail {

template <CodeUnit Unit>
bool scan_digits(Text<Unit> typed, StrictScan& scan, ExactAmount& baht) {
  BahtDigits digits(baht);
  std::size_t at = 0;
  for (; at < typed.size() && ascii_digit(typed[at]); ++at) digits.add(typed[at] - Unit{'0'});
  if (at < typed.size()) {
    if (typed[at] != Unit{'.'}) return false;
    for (++at; at < typed.size() && ascii_digit(typed[at]); ++at) {
      scan.satang.add(typed[at] - Unit{'0'});
    }
    if (at < typed.size() || !scan.satang.any) return false;
  }
  if (at == 0) return false;
  scan.end = at;
  scan.whole = true;
  scan.baht_digits = digits.count();
  return true;
}

template <CodeUnit Unit>
StrictScan scan_strictly(Text<Unit> typed, ExactAmount& baht) {
  StrictScan scan;
  State state = lead;
  std::size_t end = 0;
  BahtDigits digits(baht);
  SatangDigits satang;
  bool minus = false;
  for (std::size_t at = 0; at < typed.size();) {
    const Found found = token_at(typed, at);
    at += found.length;
    if (found.token != invisible) state = transitions[state][found.token];
    if (state == stop) break;
    if (found.token == digit) {
      const int value = *decimal_digit(found.character);
      if (state == fraction) {
        satang.add(value);
      } else {
        digits.add(value);
      }
    } else if (found.token == sign) {
      minus = found.character == U'-';
    }
    if (whole[state]) end = at;
  }
  scan.end = end;
  scan.whole = end == typed.size() && end != 0;
  scan.minus = minus;
  scan.baht_digits = digits.count();
  scan.satang = satang;
  return scan;
}

template bool scan_digits(std::u16string_view, StrictScan&, ExactAmount&);
template bool scan_digits(std::string_view, StrictScan&, ExactAmount&);
template StrictScan scan_strictly(std::u16string_view, ExactAmount&);
template StrictScan scan_strictly(std::string_view, ExactAmount&);

}  // namespace detail

std::size_t amountend(std::u16string_view typed) {
  ExactAmount digits;
  return detail::scan_strictly(typed, digits).end;
}

std::size_t amountend(std::string_view typed) {
  ExactAmount digits;
  return detail::scan_strictly(typed, digits).end;
}

}  // namespace baht

#include "c_values.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "baht/utf8.h"

namespace baht::c {

namespace {

// For each length of the baht, the bytes of their room that are digits: all ones for
// those kept, zeros for the NUL and the rest: a mask of fixed size, where a loop that
// zeros the rest is a branch for each byte (g++ 12).
constexpr auto digits_kept = [] {
  std::array<std::array<unsigned char, BAHT_BAHT_SIZE>, ExactAmount::max_digits + 1> masks{};
  for (std::size_t length = 0; length < masks.size(); ++length) {
    for (std::size_t at = 0; at < length; ++at) masks[length][at] = 0xFF;
  }
  return masks;
}();

// Writes the figures of `amount`, whose baht are `baht`, without grouping: "-5.00",
// "1234.50".
void write_plain_figures(const ExactAmount& amount, const char (&baht)[BAHT_BAHT_SIZE],
                         char (&figures)[BAHT_FIGURES_SIZE]) {
  // As appendfigures writes them without grouping; written here, since that takes a
  // string, allocated for figures of sixteen characters or more: 0.09 allocations
  // more a line of BM_c_read_text_lines.
  const std::size_t sign = amount.negative ? 1 : 0;
  figures[0] = '-';
  std::memcpy(figures + sign, baht, sizeof baht);
  char* end = figures + sign + amount.length;
  *end++ = '.';
  *end++ = static_cast<char>('0' + amount.satang / 10);
  *end++ = static_cast<char>('0' + amount.satang % 10);
  *end = '\0';
}

}  // namespace

// The baht and the figures are written from one copy of 16 bytes, the amount's digits
// and the length after them, masked to the digits: copies of the digits' length were
// a call of the C library's memmove for each (g++ 12), with which baht_read_text took
// 59 ns a line of BM_c_read_text_lines against 55; the fill of the rest of the baht
// with zeros was a call of its memset, with which it took 59.2 to 61.8 ns against
// 58.7 to 60.7 (2027-01-04, AMD EPYC, side by side).
static_assert(std::is_standard_layout_v<ExactAmount> && offsetof(ExactAmount, digits) == 0 &&
                  offsetof(ExactAmount, length) == sizeof ExactAmount::digits &&
                  sizeof ExactAmount::digits + 1 == BAHT_BAHT_SIZE,
              "the digits and their length fill the baht's room");
static_assert(BAHT_FIGURES_SIZE >= 1 + BAHT_BAHT_SIZE, "the figures take all the baht's room");

void set_amount(baht_amount& out, char (&figures)[BAHT_FIGURES_SIZE], const ExactAmount& amount) {
  char baht[BAHT_BAHT_SIZE];
  std::memcpy(baht, &amount, sizeof baht);
  const std::array<unsigned char, BAHT_BAHT_SIZE>& kept = digits_kept[amount.length];
  for (std::size_t at = 0; at < sizeof baht; ++at) {
    baht[at] = static_cast<char>(baht[at] & kept[at]);
  }
  out.negative = amount.negative ? 1 : 0;
  std::memcpy(out.baht, baht, sizeof baht);
  out.satang = amount.satang;
  write_plain_figures(amount, baht, figures);
}

void clear_amount(baht_amount& out, char (&figures)[BAHT_FIGURES_SIZE]) {
  out = baht_amount{};
  figures[0] = '\0';
}

std::optional<ExactAmount> exact_amount(const baht_amount& amount) {
  const char* const end = std::find(amount.baht, amount.baht + BAHT_BAHT_SIZE, '\0');
  const std::string_view baht(amount.baht, static_cast<std::size_t>(end - amount.baht));
  const bool digits =
      !baht.empty() && baht.size() <= ExactAmount::max_digits &&
      std::all_of(baht.begin(), baht.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
      (baht[0] != '0' || baht.size() == 1);
  if (!digits || amount.satang < 0 || amount.satang > 99 ||
      (amount.negative != 0 && amount.negative != 1)) {
    return std::nullopt;
  }
  ExactAmount exact;
  std::copy(baht.begin(), baht.end(), exact.digits.begin());
  exact.length = static_cast<std::uint8_t>(baht.size());
  exact.satang = amount.satang;
  exact.negative = amount.negative == 1;
  return exact;
}

void measure(std::string_view text, baht_position& position) {
  position = {text.size(), 0, 0};
  for (std::size_t at = 0; at < text.size();) {
    const DecodedCharacter c = decode_utf8(text, at);
    at += c.length;
    ++position.code_points;
    position.utf16_units += c.value > 0xFFFF ? 2 : 1;
  }
}

// The C values are the engine's.
static_assert(BAHT_STYLE_SHOWN == static_cast<int>(Style::shown) &&
              BAHT_STYLE_DOCUMENT == static_cast<int>(Style::document) &&
              BAHT_STYLE_SPREADSHEET == static_cast<int>(Style::spreadsheet) &&
              BAHT_STYLE_ENGLISH == static_cast<int>(Style::english));
static_assert(style_texts.size() == 4, "a new style needs its BAHT_STYLE_ value in baht.h");
static_assert(BAHT_LENIENT == static_cast<int>(Strictness::lenient) &&
              BAHT_STRICT == static_cast<int>(Strictness::strict));

baht_status deliver(std::string_view text, char* out, std::size_t out_size, std::size_t& needed) {
  needed = text.size() + 1;
  if (out_size == 0) return BAHT_OK;
  if (out_size < needed) {
    out[0] = '\0';
    return BAHT_ERROR_BUFFER;
  }
  if (!text.empty() && text.data() != out) std::memcpy(out, text.data(), text.size());
  out[text.size()] = '\0';
  return BAHT_OK;
}

}  // namespace baht::c

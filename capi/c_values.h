#pragma once

// The engine's values as the C interface's structs, and back; and where a text stops,
// counted as each language counts its strings.

#include <cstddef>
#include <optional>
#include <string_view>

#include "baht/amount.h"
#include "baht/baht.h"
#include "baht/exact_amount.h"
#include "baht/style.h"

namespace baht::c {

static_assert(BAHT_BAHT_SIZE == ExactAmount::max_digits + 1);
// The sign, fifteen digits with four commas, the point, two digits and the NUL.
static_assert(BAHT_FIGURES_SIZE >= 1 + ExactAmount::max_digits + 4 + 3 + 1);

// Writes `amount` into a C amount and its plain figures ("-5.00", "1234.50"); or no
// amount: baht "", figures "" and the rest 0.
void set_amount(baht_amount& out, char (&figures)[BAHT_FIGURES_SIZE], const ExactAmount& amount);
void clear_amount(baht_amount& out, char (&figures)[BAHT_FIGURES_SIZE]);

// The amount a C amount stands for; none for one that is not an amount (a baht of no
// digit, more than fifteen, a leading zero or an unterminated one, satang outside 0
// to 99, a sign neither 0 nor 1).
[[nodiscard]] std::optional<ExactAmount> exact_amount(const baht_amount& amount);

// Writes into `position` `text` measured in bytes, code points and UTF-16 code units,
// each ill-formed sequence being one U+FFFD, as the engine reads it. Into the caller's
// struct field by field: a position returned and copied is read as one 16-byte load
// over the 8-byte stores that made it, which waits for them to reach the cache (g++
// 12), with which baht_read_text took 1.19 to 1.22 times reading_of a line of
// BM_c_read_text_lines against 1.16 to 1.18 (2027-01-04, AMD EPYC, side by side).
void measure(std::string_view text, baht_position& position);

// The engine's style and strictness for a caller's value; none for a value that is no
// baht_style or baht_strictness. Inline: as calls, baht_read_text took 58 to 59 ns a
// line of BM_c_read_text_lines against 56 to 59 (2027-01-04, AMD EPYC, side by side).
[[nodiscard]] inline std::optional<Style> style_of(int style) {
  if (style < 0 || static_cast<std::size_t>(style) >= style_texts.size()) return std::nullopt;
  return style_texts[static_cast<std::size_t>(style)].style;
}
[[nodiscard]] inline std::optional<Strictness> strictness_of(int strictness) {
  if (strictness != BAHT_LENIENT && strictness != BAHT_STRICT) return std::nullopt;
  return static_cast<Strictness>(strictness);
}

// The size of each result struct in its first version, up to the end of its last
// field then. A caller's struct_size must reach it; a field added in a later version
// goes after it and is written only where the caller's struct_size reaches it too, so
// that a program built with an older header keeps working.
constexpr std::size_t first_version_size(const baht_reading*) {
  return offsetof(baht_reading, position) + sizeof(baht_position);
}
constexpr std::size_t first_version_size(const baht_spoken_words*) {
  return offsetof(baht_spoken_words, words) + sizeof(baht_spoken_words::words);
}
constexpr std::size_t first_version_size(const baht_words_reading*) {
  return offsetof(baht_words_reading, length) + sizeof(baht_position);
}
constexpr std::size_t first_version_size(const baht_check_result*) {
  return offsetof(baht_check_result, words_length) + sizeof(baht_position);
}

// Whether `result` is a result struct of the first version or a later one. The
// structs are all still of their first version.
template <class Result>
[[nodiscard]] bool usable(const Result* result) {
  static_assert(first_version_size(static_cast<const Result*>(nullptr)) == sizeof(Result),
                "a field added to a result struct is written only where struct_size reaches it");
  return result != nullptr && result->struct_size >= first_version_size(result);
}

// Writes `value` into the caller's `result`, keeping the caller's struct_size.
template <class Result>
void store(Result* result, Result value) {
  value.struct_size = result->struct_size;
  *result = value;
}

// Whether `text` of `size` bytes and `out` of `out_size` are as the header allows: a
// null pointer only with a size of 0.
[[nodiscard]] inline bool given(const char* text, std::size_t size) {
  return text != nullptr || size == 0;
}

[[nodiscard]] inline std::string_view view(const char* text, std::size_t size) {
  return size == 0 ? std::string_view{} : std::string_view{text, size};
}

// Writes `text` into `out` of `out_size` bytes with its NUL (the NUL alone where `text`
// is in `out` already), or the empty text if it does not fit; sets `needed` to the
// size it needs. Returns BAHT_OK, or BAHT_ERROR_BUFFER when it did not fit; an
// `out_size` of 0 asks for nothing.
baht_status deliver(std::string_view text, char* out, std::size_t out_size, std::size_t& needed);

// Runs `call`, the body of an exported function, so that no exception can leave it
// for a C caller: one ends the program instead, as a failed allocation does in a build
// without exceptions. The readings allocate only their texts, of a few hundred bytes.
template <class Call>
auto guarded(Call call) noexcept {
  return call();
}

}  // namespace baht::c

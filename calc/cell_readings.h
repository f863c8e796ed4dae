#pragma once

// What each spreadsheet function gives for one cell, read through the engine's C
// interface. functions.cpp turns Calc's values into cells and these results back.

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace baht::calc {

// One cell's value as Calc passes it: nothing, a number, or a text in UTF-8. A
// boolean is its number, 1 or 0, as Calc keeps it; an empty cell in a range comes as
// the empty text, and an empty cell on its own as the number 0.
using Cell = std::variant<std::monostate, double, std::string_view>;

// A value without a result: the status of the C interface that says why.
struct NoResult {
  int status;
  friend bool operator==(NoResult, NoResult) = default;
};

// A function's result for one cell: a text, a number, or none.
using Result = std::variant<std::string, double, NoResult>;

enum class Language { english, thai };

// The style that `name` stands for, as baht-words names them (shown, document,
// spreadsheet, english), in any case; none for a name that is no style.
[[nodiscard]] std::optional<int> style_named(std::string_view name);

// How BAHTREASON reads its value: in a style, as BAHTWORDS does, or, for
// reading_as_words, as BAHTVALUE reads words.
inline constexpr std::string_view words_reading_name = "words";
inline constexpr int reading_as_words = -1;

// BAHTWORDS: a number as the shortest decimal that gives it back, rounded half away
// from zero to the satang; a text only when all of it is an amount. Nothing, or a
// text of blanks alone, is the empty text.
[[nodiscard]] Result words_of(const Cell& amount, int style);

// BAHTVALUE: the amount a text of Thai words says, as a number (zero without its
// sign); nothing, or blanks alone, is the empty text; a number is not words.
[[nodiscard]] Result value_of(const Cell& words);

// BAHTCHECK: whether the figures (a number, or a text read strictly) and the words
// both read and say the same amount, zero whatever its sign.
[[nodiscard]] bool same_amount(const Cell& figures, const Cell& words);

// BAHTREASON: why BAHTWORDS in `reading` (a style), or BAHTVALUE for
// reading_as_words, gives no result for `value`, in `language`: the reason, and where
// the text stops being read; the empty text where it gives one.
[[nodiscard]] std::string reason_of(const Cell& value, int reading, Language language);

}  // namespace baht::calc

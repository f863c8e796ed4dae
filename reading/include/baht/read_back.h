// SPDX-License-Identifier: MIT
#pragma once

// The reader of amounts written in Thai words: a reading, or an amount written by
// hand, back into its exact value, and that value in figures.

#include "baht/requires_cxx20.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "baht/exact_amount.h"
#include "baht/no_amount.h"
#include "baht/style.h"

namespace baht {

// A set of styles: those whose text of an amount a text is.
class StyleSet {
 public:
  constexpr void insert(Style style) { bits_ |= bit(style); }
  [[nodiscard]] constexpr bool contains(Style style) const { return (bits_ & bit(style)) != 0; }
  [[nodiscard]] constexpr bool empty() const { return bits_ == 0; }
  friend constexpr bool operator==(StyleSet, StyleSet) = default;

 private:
  static constexpr std::uint8_t bit(Style style) {
    return static_cast<std::uint8_t>(1u << static_cast<unsigned>(style));
  }
  std::uint8_t bits_ = 0;
};

struct WordsReading {
  NoAmount why = NoAmount::none;
  // The amount the words say, when `why` is none.
  ExactAmount amount;
  // The styles that write exactly this text for this amount, found by writing the
  // amount in each style of Thai words: every style a reading of the program was
  // written in, none for a form only people write. The English style's texts are
  // not Thai words, which readwords reads, so it is never among them.
  StyleSet styles;
  // Where the text stops saying an amount, when `why` is neither none nor nothing:
  // text.substr(position, length) is the first word that does not fit (for
  // satang_too_large the satang and their unit, for figures the first digit). For
  // unfinished it is the end of the text, of length 0. In code units of the text read.
  std::size_t position = 0;
  std::size_t length = 0;
};

// Reads `text` as an amount written in Thai words, in the forms the styles write and
// those people write by hand:
//
// - the number words of the readings: ยี่ only before สิบ, สิบ alone for ten, เอ็ด only
//   for a final one, ล้าน after every group of six places and repeated for
//   million-millions (หนึ่งล้านล้าน); a final one after any place but สิบ may also be
//   หนึ่ง (หนึ่งร้อยหนึ่ง), and the number's first place word may stand without its
//   หนึ่ง (ร้อยเอ็ด, พันห้าร้อย, ล้านบาท); ศูนย์ only as a number by itself; ล้านล้าน
//   as one word for 10^12 with a smaller number after it (ห้าล้านล้านสามล้านบาท);
// - the baht followed by บาท, บาทถ้วน or บาทตรง, or by บาท and the satang followed by
//   สตางค์; satang alone (ห้าสิบสตางค์); a number with no unit is baht (หนึ่งร้อย is
//   100.00);
// - ลบ ("minus") before a negative amount, and the whole in parentheses, as documents
//   write an amount in words after its figures;
// - blanks, tabs, line breaks, no-break and thin spaces, zero-width spaces, word
//   joiners and byte-order marks before, between and after the words;
// - the words as they are also typed, which many fonts draw just as the words: a tone
//   mark typed before the vowel above its letter (หน่ึง for หนึ่ง), แ typed as two เ.
//
// A text with a digit, Thai or Arabic, anywhere is figures, and is refused as such:
// it is read as an amount typed in figures is. Otherwise any text that is not one of
// these forms is refused with the reason and the position of the first word that does
// not fit, looked at from the start; a text of nothing but blanks reads as nothing.
// A text in English words, such as the English style writes, is not one of them: it
// is refused as unknown_word, at its first word.
// Never allocates.
[[nodiscard]] WordsReading readwords(std::u16string_view text);

// The same for UTF-8, positions in bytes: the result is that of the text decoded by
// utf8_to_utf16 (each ill-formed sequence being U+FFFD) and read by the function above,
// the position and length counted in the bytes of `text`.
[[nodiscard]] WordsReading readwords(std::string_view text);

// Whether readwords looks for the styles that write a text. Finding them writes the
// amount in each style and compares, a fifth of a reading's time; a caller that wants
// only the amount, such as one that prints its figures, has them left unsought.
enum class Styles : std::uint8_t { sought, unsought };

// The same as the functions above, the styles looked for or not: unsought, `styles` is
// the empty set and all else is as above.
[[nodiscard]] WordsReading readwords(std::u16string_view text, Styles styles);
[[nodiscard]] WordsReading readwords(std::string_view text, Styles styles);

// How the figures of an amount write its baht.
enum class Grouping : std::uint8_t {
  commas,  // in groups of three digits separated by commas, as people read them
  none,    // as one run of digits, as data files and other programs take them
};

// Appends `amount` in figures to `out`: a minus sign when negative, the baht (in
// groups of three digits separated by commas, or as one run), a point and two digits
// of satang: -1,234,567.89 or -1234567.89, 0.50. Typed into the amount box, or read
// strictly, the figures are read as the same amount, zero whatever its sign.
void appendfigures(const ExactAmount& amount, std::u16string& out,
                   Grouping grouping = Grouping::commas);
void appendfigures(const ExactAmount& amount, std::string& out,
                   Grouping grouping = Grouping::commas);

}  // namespace baht

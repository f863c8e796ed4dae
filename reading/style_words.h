#pragma once

// Words of the written styles only, which the styles write and the reader of words
// reads back. They are never spoken, so they stand outside the vocabulary that the
// clips are matched against.

#include <array>
#include <string_view>

namespace baht::detail {

inline constexpr std::u16string_view thuan = u"ถ้วน";  // exactly: after a whole number of baht
inline constexpr std::u16string_view trong = u"ตรง";  // exactly, as people also write it
inline constexpr std::u16string_view lop = u"ลบ";     // minus: before a negative amount

inline constexpr std::array<std::u16string_view, 3> written_only{thuan, trong, lop};

}  // namespace baht::detail

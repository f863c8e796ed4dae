// SPDX-License-Identifier: MIT
#pragma once

// The closed vocabulary of the readings: twenty Thai words, each stored once with
// exactly these code points in exactly this order. The clip table compares entries
// against them by code units, so a word typed with its marks in another order would
// silently stop matching.

#include <array>
#include <string_view>

namespace baht::words {

inline constexpr std::u16string_view sun = u"ศูนย์";       // zero
inline constexpr std::u16string_view nueng = u"หนึ่ง";     // one
inline constexpr std::u16string_view song = u"สอง";      // two
inline constexpr std::u16string_view sam = u"สาม";       // three
inline constexpr std::u16string_view si = u"สี่";          // four
inline constexpr std::u16string_view ha = u"ห้า";         // five
inline constexpr std::u16string_view hok = u"หก";        // six
inline constexpr std::u16string_view chet = u"เจ็ด";      // seven
inline constexpr std::u16string_view paet = u"แปด";      // eight
inline constexpr std::u16string_view kao = u"เก้า";       // nine
inline constexpr std::u16string_view et = u"เอ็ด";        // one, as the last digit of a group
inline constexpr std::u16string_view yi = u"ยี่";          // two, before the word for ten
inline constexpr std::u16string_view sip = u"สิบ";        // ten
inline constexpr std::u16string_view roi = u"ร้อย";       // hundred
inline constexpr std::u16string_view phan = u"พัน";       // thousand
inline constexpr std::u16string_view muen = u"หมื่น";      // ten thousand
inline constexpr std::u16string_view saen = u"แสน";      // hundred thousand
inline constexpr std::u16string_view lan = u"ล้าน";       // million
inline constexpr std::u16string_view baht = u"บาท";      // the unit after the integer part
inline constexpr std::u16string_view satang = u"สตางค์";  // the unit after the fraction part

// Every word above, for checks that an entry belongs to the vocabulary.
inline constexpr std::array<std::u16string_view, 20> all{sun,  nueng, song, sam, si,   ha,    hok,
                                                         chet, paet,  kao,  et,  yi,   sip,   roi,
                                                         phan, muen,  saen, lan, baht, satang};

}  // namespace baht::words

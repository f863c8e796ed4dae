// SPDX-License-Identifier: MIT
#pragma once

// The ways the text of a reading can be written. A style changes only the text: the
// spoken words, and so the clips played, are the program's reading in every style.

#include <cstdint>

namespace baht {

enum class Style : std::uint8_t {
  // As the window shows it: ยี่สิบเอ็ดบาท, หนึ่งร้อยเอ็ดบาท.
  shown,
  // As cheques, invoices and contracts write it: ถ้วน ("exactly") after a whole number
  // of baht, หนึ่งร้อยเอ็ดบาทถ้วน; an amount with satang is written as shown.
  document,
  // As spreadsheets' BAHTTEXT function writes it: the document style with หนึ่ง for a
  // final one after every place but the tens (หนึ่งร้อยหนึ่งบาทถ้วน, สิบเอ็ดบาทถ้วน), and
  // a negative amount read with ลบ ("minus") before it where the other styles have no
  // reading.
  spreadsheet,
};

}  // namespace baht

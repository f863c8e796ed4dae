#include "style.h"

#include "baht/vocabulary.h"

namespace baht {
namespace {

// Words of the written styles only. They are never spoken, so they stand outside the
// vocabulary that the clips are matched against.
constexpr std::u16string_view thuan = u"ถ้วน";  // exactly: after a whole number of baht
constexpr std::u16string_view lop = u"ลบ";     // minus: before a negative amount

}  // namespace

void restyle(Style style, std::span<const std::u16string_view> entries, bool negative,
             std::u16string& text) {
  if (style == Style::shown) return;
  if (style == Style::spreadsheet) {
    text.clear();
    if (negative) text += lop;
    // Spreadsheets keep เอ็ด only for a one right after a ten (สิบเอ็ด, ยี่สิบเอ็ด) and
    // write หนึ่ง after any other place (หนึ่งร้อยหนึ่ง, หนึ่งล้านหนึ่ง). The tens are
    // the only place right before a group's last digit, so a ten before the one is
    // always the entry just before it.
    std::u16string_view before;
    for (std::u16string_view entry : entries) {
      text += entry == words::et && before != words::sip ? words::nueng : entry;
      before = entry;
    }
  }
  // A reading ends with the word for baht exactly when it has no satang.
  if (!entries.empty() && entries.back() == words::baht) text += thuan;
}

}  // namespace baht

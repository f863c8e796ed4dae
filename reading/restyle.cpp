#include "restyle.h"

#include <algorithm>

#include "baht/vocabulary.h"

namespace baht::detail {
namespace {

// Words of the written styles only. They are never spoken, so they stand outside the
// vocabulary that the clips are matched against.
constexpr std::u16string_view thuan = u"ถ้วน";  // exactly: after a whole number of baht
constexpr std::u16string_view lop = u"ลบ";     // minus: before a negative amount

template <CodeUnit Unit>
constexpr auto thuan_text = written<Unit, thuan.size()>(thuan);
template <CodeUnit Unit>
constexpr auto lop_text = written<Unit, lop.size()>(lop);
static_assert(std::max(thuan.size(), lop.size()) <= longest_entry,
              "the reading buffer has room for each of them as for a word");

// The entries the styles look for.
constexpr std::uint8_t empty_entry = entry_index(u"");
constexpr std::uint8_t et = entry_index(words::et);
constexpr std::uint8_t sip = entry_index(words::sip);
constexpr std::uint8_t nueng = entry_index(words::nueng);
constexpr std::uint8_t baht_entry = entry_index(words::baht);

}  // namespace

bool reads_negative(Style style) {
  return style == Style::spreadsheet;
}

template <CodeUnit Unit>
void restyle(Style style, bool negative, ReadingBuffer<Unit>& reading) {
  if (style == Style::shown) return;
  const auto entries = reading.listed();
  if (style == Style::spreadsheet) {
    reading.length = 0;
    if (negative) reading.put_text(lop_text<Unit>.view());
    // Spreadsheets keep เอ็ด only for a one right after a ten (สิบเอ็ด, ยี่สิบเอ็ด) and
    // write หนึ่ง after any other place (หนึ่งร้อยหนึ่ง, หนึ่งล้านหนึ่ง). The tens are
    // the only place right before a group's last digit, so a ten before the one is
    // always the entry just before it.
    std::uint8_t before = empty_entry;
    for (const std::uint8_t entry : entries) {
      reading.put_text(entry_texts<Unit>[entry == et && before != sip ? nueng : entry].view());
      before = entry;
    }
  }
  // A reading ends with the word for baht exactly when it has no satang.
  if (!entries.empty() && entries.back() == baht_entry) {
    reading.put_text(thuan_text<Unit>.view());
  }
}

template void restyle(Style, bool, ReadingBuffer<char16_t>&);
template void restyle(Style, bool, ReadingBuffer<char>&);

}  // namespace baht::detail

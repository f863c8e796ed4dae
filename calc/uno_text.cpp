#include "uno_text.h"

#include <cstddef>

#include <rtl/ustring.h>

#include "baht/utf8.h"

namespace baht::calc {
namespace {

// Kept by each thread, so that converting allocates nothing once it has grown.
std::u16string& utf16_buffer() {
  thread_local std::u16string units;
  return units;
}

}  // namespace

rtl::OUString uno_text(std::string_view utf8) {
  std::u16string& units = utf16_buffer();
  utf8_to_utf16(utf8, units);
  rtl_uString* text = rtl_uString_alloc(static_cast<sal_Int32>(units.size()));
  for (std::size_t at = 0; at < units.size(); ++at) text->buffer[at] = units[at];
  return rtl::OUString(text, SAL_NO_ACQUIRE);
}

void utf8_of(const rtl::OUString& text, std::string& out) {
  std::u16string& units = utf16_buffer();
  units.resize(static_cast<std::size_t>(text.getLength()));
  for (std::size_t at = 0; at < units.size(); ++at) units[at] = text[static_cast<sal_Int32>(at)];
  utf16_to_utf8(units, out);
}

}  // namespace baht::calc

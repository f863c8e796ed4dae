#include "baht/utf8.h"

#include "utf8_code.h"

namespace baht {
namespace {

void put_utf16(char32_t c, std::u16string& out) {
  if (c < 0x10000) {
    out.push_back(static_cast<char16_t>(c));
  } else {
    c -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
  }
}

}  // namespace

void utf8_to_utf16(std::string_view in, std::u16string& out) {
  out.clear();
  for (std::size_t i = 0; i < in.size();) {
    const DecodedCharacter decoded = decode_utf8(in, i);
    put_utf16(decoded.value, out);
    i += decoded.length;
  }
}

void utf16_to_utf8(std::u16string_view in, std::string& out) {
  // Three bytes per code unit at most (a pair of surrogates takes four for two); the
  // string keeps its capacity from call to call, so this allocates only to grow.
  out.resize(in.size() * 3);
  char* end = out.data();
  for (std::size_t i = 0; i < in.size(); ++i) {
    char32_t c = in[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < in.size() && in[i + 1] >= 0xDC00 &&
        in[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (in[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = replacement_character;
    }
    end = detail::encode_utf8(c, end);
  }
  out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace baht

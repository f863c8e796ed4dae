#include "json_string.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace baht::cli {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD

// What a byte asks for when it starts a character.
enum Start : std::uint8_t {
  copy,         // ASCII that stands for itself
  escape_byte,  // a control character, the quote or the backslash
  two,          // the lead byte of a 2-byte sequence
  three,        // ... 3-byte
  four,         // ... 4-byte
  ill,          // never starts a character: a continuation byte, C0, C1, F5 to FF
};

constexpr Start start_of(int byte) {
  if (byte < 0x20 || byte == '"' || byte == '\\') return escape_byte;
  if (byte < 0x80) return copy;
  if (byte < 0xC2) return ill;  // C0 and C1 could only begin overlong forms
  if (byte < 0xE0) return two;
  if (byte < 0xF0) return three;
  if (byte < 0xF5) return four;
  return ill;
}

constexpr std::array<Start, 256> starts = [] {
  std::array<Start, 256> table{};
  for (int byte = 0; byte < 256; ++byte) table[static_cast<std::size_t>(byte)] = start_of(byte);
  return table;
}();

// The bytes that may follow a lead byte: always 80 to BF, but narrower after E0 and
// ED (no overlong form, no surrogate) and after F0 and F4 (no overlong form, nothing
// above U+10FFFF).
constexpr std::uint8_t lowest_second(std::uint8_t lead) {
  return lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
}
constexpr std::uint8_t highest_second(std::uint8_t lead) {
  return lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
}

// The length of the well-formed sequence at the start of `rest`, whose first byte
// starts one of `length` bytes; or, as a negative number, how many bytes make up its
// maximal ill-formed subpart, which one U+FFFD replaces.
int sequence(std::string_view rest, int length) {
  const auto lead = static_cast<std::uint8_t>(rest[0]);
  for (int i = 1; i < length; ++i) {
    if (static_cast<std::size_t>(i) == rest.size()) return -i;
    const auto next = static_cast<std::uint8_t>(rest[static_cast<std::size_t>(i)]);
    const bool fits = i == 1 ? next >= lowest_second(lead) && next <= highest_second(lead)
                             : next >= 0x80 && next <= 0xBF;
    if (!fits) return -i;
  }
  return length;
}

// The escapes JSON has a short form for; the other control characters are written
// as \u00xx.
struct ShortEscape {
  char byte;
  std::string_view text;
};
constexpr std::array<ShortEscape, 7> short_escapes{{
    {'"', R"(\")"},
    {'\\', R"(\\)"},
    {'\b', R"(\b)"},
    {'\t', R"(\t)"},
    {'\n', R"(\n)"},
    {'\f', R"(\f)"},
    {'\r', R"(\r)"},
}};

// The escape of a byte that needs one: a control character, the quote or the
// backslash.
std::string_view escape_of(char byte) {
  static constexpr auto long_escapes = [] {
    std::array<std::array<char, 6>, 0x20> table{};
    constexpr std::string_view hex = "0123456789abcdef";
    for (std::size_t code = 0; code < table.size(); ++code) {
      table[code] = {'\\', 'u', '0', '0', hex[code >> 4], hex[code & 0xF]};
    }
    return table;
  }();
  for (const ShortEscape& escape : short_escapes) {
    if (escape.byte == byte) return escape.text;
  }
  return {long_escapes[static_cast<std::uint8_t>(byte)].data(), 6};
}

// Hands the JSON string of `text` to `put`, piece by piece: runs of the text as it
// is, escapes and replacement characters. Measuring and writing go through here
// alike, so that they always agree.
template <class Put>
void escape(std::string_view text, Put put) {
  put(std::string_view("\""));
  std::size_t copied = 0;  // text before this has been put
  std::size_t at = 0;
  while (at < text.size()) {
    const Start start = starts[static_cast<std::uint8_t>(text[at])];
    if (start == copy) {
      ++at;
      continue;
    }
    int length = 1;
    if (start == two || start == three || start == four) {
      length = sequence(text.substr(at), start - two + 2);
      if (length > 0) {
        at += static_cast<std::size_t>(length);
        continue;
      }
      length = -length;
    }
    put(text.substr(copied, at - copied));
    put(start == escape_byte ? escape_of(text[at]) : replacement);
    at += static_cast<std::size_t>(length);
    copied = at;
  }
  put(text.substr(copied));
  put(std::string_view("\""));
}

}  // namespace

std::size_t json_string_size(std::string_view text) {
  std::size_t size = 0;
  escape(text, [&](std::string_view piece) { size += piece.size(); });
  return size;
}

char* write_json_string(char* at, std::string_view text) {
  escape(text, [&](std::string_view piece) {
    std::memcpy(at, piece.data(), piece.size());
    at += piece.size();
  });
  return at;
}

void append_json_string(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.resize(start + json_string_size(text));
  write_json_string(out.data() + start, text);
}

std::string json_string(std::string_view text) {
  std::string out;
  append_json_string(out, text);
  return out;
}

}  // namespace baht::cli

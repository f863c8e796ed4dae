#include "cli/json_string.h"

#include <array>
#include <cstdint>

#include "baht/utf8.h"

namespace baht::cli {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD

// What a byte asks for when it starts a character.
enum Start : std::uint8_t {
  copy,         // ASCII that stands for itself
  escape_byte,  // a control character, the quote or the backslash
  sequence,     // beyond ASCII: the start of a sequence, well formed or not
};

template <Escapes escapes>
constexpr Start start_of(int byte) {
  if (byte < 0x20 || byte == '"' || byte == '\\') return escape_byte;
  if (escapes == Escapes::every_control && byte == 0x7F) return escape_byte;
  if (byte < 0x80) return copy;
  return sequence;
}

template <Escapes escapes>
constexpr std::array<Start, 256> starts = [] {
  std::array<Start, 256> table{};
  for (int byte = 0; byte < 256; ++byte) {
    table[static_cast<std::size_t>(byte)] = start_of<escapes>(byte);
  }
  return table;
}();

// \u00xx for the characters up to U+00FF that JSON has no short escape for.
constexpr auto long_escapes = [] {
  std::array<std::array<char, 6>, 0x100> table{};
  constexpr std::string_view hex = "0123456789abcdef";
  for (std::size_t code = 0; code < table.size(); ++code) {
    table[code] = {'\\', 'u', '0', '0', hex[code >> 4], hex[code & 0xF]};
  }
  return table;
}();

constexpr std::string_view long_escape(char32_t c) {
  return {long_escapes[c].data(), 6};
}

constexpr bool is_c1_control(char32_t c) {
  return c >= 0x80 && c <= 0x9F;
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

// The escape of an ASCII byte that needs one: a control character, the quote or the
// backslash.
std::string_view escape_of(char byte) {
  for (const ShortEscape& escape : short_escapes) {
    if (escape.byte == byte) return escape.text;
  }
  return long_escape(static_cast<std::uint8_t>(byte));
}

template <Escapes escapes>
bool append_escaped(std::string& out, std::string_view text) {
  out += '"';
  std::size_t copied = 0;  // text before this has been appended
  std::size_t at = 0;
  while (at < text.size()) {
    const Start start = starts<escapes>[static_cast<std::uint8_t>(text[at])];
    if (start == copy) {
      ++at;
      continue;
    }
    std::size_t length = 1;
    std::string_view escape;
    if (start == escape_byte) {
      escape = escape_of(text[at]);
    } else {
      const DecodedCharacter decoded = decode_utf8(text, at);
      length = decoded.length;
      if (!decoded.well_formed) {
        escape = replacement;
      } else if (escapes == Escapes::every_control && is_c1_control(decoded.value)) {
        escape = long_escape(decoded.value);
      } else {
        at += length;
        continue;
      }
    }
    out += text.substr(copied, at - copied);
    out += escape;
    at += length;
    copied = at;
  }
  out += text.substr(copied);
  out += '"';
  return copied == 0;  // nothing escaped
}

}  // namespace

bool append_json_string(std::string& out, std::string_view text, Escapes escapes) {
  if (escapes == Escapes::json) return append_escaped<Escapes::json>(out, text);
  return append_escaped<Escapes::every_control>(out, text);
}

std::size_t characters_in(std::string_view bytes) {
  std::size_t characters = 0;
  for (std::size_t at = 0; at < bytes.size(); at += decode_utf8(bytes, at).length) ++characters;
  return characters;
}

std::string json_string(std::string_view text, Escapes escapes) {
  std::string out;
  append_json_string(out, text, escapes);
  return out;
}

}  // namespace baht::cli

// Fuzzes the amount reader, and the number reader under it, with any text at all, and
// reads the same text back as an amount in words; and the C interface on the same
// text.
//
// An input whose first byte is 0 is the rest read as UTF-16 code units, two bytes
// each, low byte first: lone surrogates and every other code unit reach the readers
// as they are. Any other input is UTF-8 and goes through the decoder baht-words reads
// its lines with, so the saved inputs can be plain text files.
//
// Every input is checked for the properties the engine's tests check
// (tests/reading/reading_checks.h and read_back_checks.h), the UTF-8 forms of the
// readers against the UTF-16 ones included, and the C interface's readings against
// the engine's (tests/capi/c_interface_checks.h). A broken property names itself and
// aborts, so that libFuzzer keeps the input.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "baht/utf8.h"
#include "c_interface_checks.h"
#include "read_back_checks.h"
#include "reading_checks.h"

namespace {

std::u16string decode(const std::uint8_t* data, std::size_t size) {
  std::u16string text;
  if (size > 0 && data[0] == 0) {
    for (std::size_t i = 1; i + 1 < size; i += 2) {
      text.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));
    }
  } else {
    baht::utf8_to_utf16({reinterpret_cast<const char*>(data), size}, text);
  }
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Kept from one input to the next, as the window keeps its list and text.
  static baht::checks::ReadingChecks checks;
  static baht::checks::ReadBackChecks read_back;
  const std::u16string text = decode(data, size);
  // A UTF-16 input is compared as the UTF-8 it encodes to.
  const bool utf16_input = size > 0 && data[0] == 0;
  const std::string bytes =
      utf16_input ? baht::utf8(text) : std::string(reinterpret_cast<const char*>(data), size);
  baht::checks::Broken broken = checks.all(text, bytes);
  if (broken.empty()) broken = read_back.all(text, bytes);
  if (broken.empty()) broken = baht::checks::c_interface(bytes);
  if (!broken.empty()) {
    std::fprintf(stderr, "property violated: %.*s\n", static_cast<int>(broken.size()),
                 broken.data());
    std::abort();
  }
  return 0;
}

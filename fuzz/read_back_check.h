#pragma once

// The fuzz harness's checks of the reader of amounts in words.

#include <string_view>

namespace baht::fuzz {

// Reads `text` back as words, from UTF-16 and from `bytes`, its UTF-8, and checks every
// property of the result; a violated one names itself and aborts.
void check_read_back(std::u16string_view text, std::string_view bytes);

}  // namespace baht::fuzz

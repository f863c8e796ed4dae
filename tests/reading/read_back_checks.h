#pragma once

// The properties of reading a text back as an amount in words, whatever the text,
// checked by the engine's tests on texts they make and by the fuzz harness on every
// input it tries. Each check gives the first property the input breaks, or an empty
// text when it keeps them all.

#include <string>
#include <string_view>

#include "baht/spoken_words.h"
#include "reading_checks.h"

namespace baht::checks {

class ReadBackChecks {
 public:
  // Reads `text` back from UTF-16 and `bytes`, its UTF-8 or bytes that decode to it:
  // the position, the refusals, the amount, its styles read forward again, and the
  // UTF-8 form against the UTF-16 one.
  Broken all(std::u16string_view text, std::string_view bytes);

 private:
  // Kept from one call to the next, as the readers' callers keep them.
  SpokenWords words_;
  std::u16string written_;
};

}  // namespace baht::checks

// SPDX-License-Identifier: MIT
#pragma once

// The amount reader: the text of the amount box as baht and satang in Thai words.

#include <string>
#include <string_view>

#include "baht/no_reading.h"
#include "baht/spoken_words.h"

namespace baht {

// Reads the text of the amount box. The text before the first "." is the number of
// baht; the digits after it are the satang, hundredths of a baht, rounded to the
// nearest satang. Rebuilds `words` from scratch and replaces `shown` with what the
// reading box shows, which is then exactly the entries of `words` run together.
// When the amount has no reading, `words` stays empty, `shown` holds the message to
// show and the result says why. Reusing `words` and `shown` across calls, a reading
// never allocates.
NoReading readamount(std::u16string_view typed, SpokenWords& words, std::u16string& shown);

// The message shown in place of the reading of an amount that has none.
[[nodiscard]] std::u16string_view message(NoReading why);

// The same reason in English, for diagnostics.
[[nodiscard]] std::string_view reason(NoReading why);

}  // namespace baht

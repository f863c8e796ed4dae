// SPDX-License-Identifier: MIT
#pragma once

// The amount reader: the text of the amount box as baht and satang in Thai words.

#include <string>
#include <string_view>

#include "baht/no_reading.h"
#include "baht/spoken_words.h"
#include "baht/style.h"

namespace baht {

// Reads the text of the amount box. A baht sign or the code THB before the number, and
// blanks around them, are skipped. The text before the first "." is the number of
// baht; the digits after it are the satang, hundredths of a baht, rounded to the
// nearest satang. Rebuilds `words` from scratch and replaces `text` with the reading
// written in `style`; as shown, it is exactly the entries of `words` run together.
//
// - Text with nothing but skipped characters (blanks, commas, invisible separators),
//   the empty text included, reads as nothing: `words` and `text` stay empty and the
//   result is NoReading::none.
// - An amount without a reading leaves `words` empty, puts the message to show into
//   `text` and says why: a text with no digit in its number (abc, -, .), a negative
//   amount but one that comes to zero, a fraction of a baht in the baht part, and
//   10^15 baht or more.
// - In the spreadsheet style a negative amount is read, with ลบ before it, and the
//   result is NoReading::none; `words` stays empty all the same, since the program
//   speaks nothing for it.
//
// The text, a reading or a message, holds no control character, quotation mark or
// backslash, so that formats such as JSON take it as it is.
//
// Reusing `words` and `text` across calls, a reading never allocates.
NoReading readamount(std::u16string_view typed, SpokenWords& words, std::u16string& text,
                     Style style = Style::shown);

// The same for UTF-8, as files, terminals and command lines have it, with `text` in
// UTF-8: the result, `words` and the text are exactly those of the same text decoded by
// utf8_to_utf16 (each ill-formed sequence reads as U+FFFD) and read by the function
// above, the text then encoded by utf16_to_utf8. The entries are the same views of the
// words of vocabulary.h.
NoReading readamount(std::string_view typed, SpokenWords& words, std::string& text,
                     Style style = Style::shown);

// Appends the reading of `typed`, UTF-8 read as the function above reads it, to `out`,
// without building the spoken-word list: for a caller that only writes the text, such
// as a line of output. Nothing is appended for an amount that reads as nothing or has
// no reading, which the result tells apart. Allocates only when `out` must grow.
NoReading appendamount(std::string_view typed, std::string& out, Style style = Style::shown);

}  // namespace baht

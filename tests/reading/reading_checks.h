#pragma once

// The properties a reading keeps whatever was typed, checked by the engine's tests on
// texts they make and by the fuzz harness on every input it tries. Each check gives
// the first property the input breaks, or an empty text when it keeps them all.

#include <array>
#include <string>
#include <string_view>

#include "baht/amount.h"
#include "baht/no_reading.h"
#include "baht/spoken_words.h"

namespace baht::checks {

using Broken = std::string_view;  // the property broken; empty when none is

class ReadingChecks {
 public:
  // The amount reader on `typed`, in every style: the entries, the text, the messages,
  // and the same result read into a full list. The list and the text are kept from
  // one call to the next, as the window keeps them, so that a reading that does not
  // start afresh shows.
  Broken amount(std::u16string_view typed);

  // The number reader on `typed`: appended to what was there, two entries a digit.
  static Broken number(std::u16string_view typed);

  // `text` through UTF-8 and back keeps every code unit but its lone surrogates.
  static Broken round_trip(std::u16string_view text);

  // The amount reader on `typed` read strictly, in every style: what all of it an
  // amount reads as leniently, and where the amount stops otherwise.
  Broken strict(std::u16string_view typed);

  // The reading as a value, reading_of, in every style and strictness: what the
  // amount reader reads, and the amount its reading writes.
  Broken value(std::u16string_view typed);

  // The UTF-8 forms of the amount reader read exactly what the UTF-16 form reads of
  // `bytes` decoded, in every style and strictness.
  Broken forms_agree(std::string_view bytes);

  // All of the above: on `text`, and the UTF-8 forms on `bytes`, its UTF-8 or bytes
  // that decode to it.
  Broken all(std::u16string_view text, std::string_view bytes);

 private:
  Broken styles(std::u16string_view typed, NoReading why);

  SpokenWords words_;
  std::u16string shown_;
  SpokenWords styled_words_;
  std::u16string styled_;
  SpokenWords strict_words_;
  std::u16string strict_text_;
  SpokenWords words16_;
  std::u16string text16_;
  SpokenWords words8_;
  std::string text8_;
  SpokenWords written_words_;
  std::u16string written_;
  SpokenWords listed_words_;
  AmountReading<std::string> listed_;
  std::string appended_;
  std::array<char, longest_reading> room_;
};

}  // namespace baht::checks

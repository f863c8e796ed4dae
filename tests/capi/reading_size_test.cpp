// BAHT_READING_SIZE, through the shared library. (The interface's readings against the
// engine's on the fuzz corpus are checked by fuzz_corpus_replay, with the fuzzer's
// other properties.)

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "baht/baht.h"
#include "c_interface_checks.h"

namespace {

// BAHT_READING_SIZE holds any reading. Among the longest are those of fifteen digits
// of baht and two of satang all the same (400 bytes with the NUL, for the sevens and
// the nines read with ลบ in the spreadsheet style), each also checked against the
// engine here; two million random fifteen-digit amounts came to at most 409. The bound is more than
// twice that, so that a longer style would have room.
TEST(CInterface, ReadingSizeHoldsTheLongestReadings) {
  std::size_t longest = 0;
  for (const char digit : std::string("0123456789")) {
    for (const std::string sign : {"", "-"}) {
      const std::string figures = sign + std::string(15, digit) + '.' + std::string(2, digit);
      EXPECT_EQ(baht::checks::c_interface(figures), "") << figures;
      for (int style = BAHT_STYLE_SHOWN; style <= BAHT_STYLE_ENGLISH; ++style) {
        baht_reading reading{};
        reading.struct_size = sizeof reading;
        baht_read_text(figures.data(), figures.size(), style, BAHT_STRICT, nullptr, 0, &reading);
        longest = std::max(longest, reading.text_size);
      }
    }
  }
  EXPECT_LE(longest, std::size_t{BAHT_READING_SIZE} / 2) << longest;
}

}  // namespace

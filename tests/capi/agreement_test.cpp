// Through the shared library, the C interface reads what the C++ engine reads: on the
// fuzzer's seed corpus, and on the amounts whose readings are longest.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "baht/baht.h"
#include "c_interface_checks.h"

namespace {

TEST(CInterface, ReadsAsTheEngineOnTheFuzzCorpus) {
  std::size_t read = 0;
  for (const auto& entry : std::filesystem::directory_iterator(BAHT_FUZZ_CORPUS)) {
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(baht::checks::c_interface(bytes), "") << entry.path();
    ++read;
  }
  EXPECT_GT(read, 40u);
}

// BAHT_READING_SIZE holds any reading: the longest are of fifteen digits of baht and
// two of satang, all of the longest words (หนึ่ง and เจ็ด, หมื่น), negative in the
// styles that read a negative amount. Each is also checked against the engine.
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
  EXPECT_LE(longest, std::size_t{BAHT_READING_SIZE});
  // A bound with room to spare, not one that a new style would overrun unnoticed.
  EXPECT_LE(longest, std::size_t{BAHT_READING_SIZE} / 2) << longest;
}

}  // namespace

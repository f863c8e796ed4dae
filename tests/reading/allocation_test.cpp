// Reusing their lists and texts, the readers never allocate (amount.h, number.h):
// every form, in every style and strictness, on amounts of every kind and on texts of thousands of
// characters. This program counts every call of operator new (allocation_count.cpp).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "allocation_count.h"
#include "baht/amount.h"
#include "baht/number.h"
#include "baht/utf8.h"

namespace baht {
namespace {

std::vector<std::string> texts() {
  std::vector<std::string> texts = {"21.50",
                                    "1,250.50",
                                    "999999999999999.99",
                                    "0.05",
                                    "๒๑.๕๐",
                                    "฿ 1 250.00",
                                    "-5",
                                    "1e400",
                                    "abc",
                                    "",
                                    "   ",
                                    "1000001000000",
                                    "&HFFFF",
                                    "1.125",
                                    "\xEF\xBB\xBF"
                                    "7",
                                    "\xFF",
                                    "12abc",
                                    "1 250 000 บาท"};
  texts.push_back(std::string(10000, '0') + "12345.67");
  texts.push_back(std::string(5000, ' ') + "1" + std::string(5000, '5') + "e-4990");
  return texts;
}

TEST(Allocation, NoneOnceTheBuffersHaveGrown) {
  const std::vector<std::string> utf8_texts = texts();
  std::vector<std::u16string> utf16_texts;
  for (const std::string& text : utf8_texts) utf16_texts.push_back(utf16(text));
  SpokenWords words;
  std::u16string text16;
  std::string text8;
  std::string appended;

  auto read_all = [&] {
    for (std::size_t i = 0; i < utf8_texts.size(); ++i) {
      for (const StyleTexts& style : style_texts) {
        for (const Strictness strictness : {Strictness::lenient, Strictness::strict}) {
          readamount(utf16_texts[i], words, text16, style.style, strictness);
          readamount(utf8_texts[i], words, text8, style.style, strictness);
          appended.clear();
          appendamount(utf8_texts[i], appended, style.style, strictness);
        }
      }
      words.reset();
      text16.clear();
      changenum(utf16_texts[i], words, text16);
    }
  };
  read_all();  // the list and the texts grow to the longest reading
  const testing::AllocationCount before = testing::allocations();
  read_all();
  EXPECT_EQ(testing::allocations().calls - before.calls, 0u);
}

}  // namespace
}  // namespace baht

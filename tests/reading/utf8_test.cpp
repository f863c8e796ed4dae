#include "baht/utf8.h"

#include <gtest/gtest.h>

namespace baht {
namespace {

TEST(Utf8, DecodesWellFormedText) {
  EXPECT_EQ(utf16("21.50"), u"21.50");
  EXPECT_EQ(utf16("บาท"), u"บาท");
  EXPECT_EQ(utf16("\xF0\x9F\x92\xB0"), u"\U0001F4B0");
}

// Each ill-formed sequence becomes one U+FFFD and decoding goes on after it.
TEST(Utf8, ReplacesIllFormedBytes) {
  struct Case {
    std::string_view bytes;
    std::u16string_view text;
  };
  const Case cases[] = {
      {"\xFF"
       "1",
       u"\uFFFD1"},
      {"\xC0\xAF", u"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // a surrogate
      {"\xE0\xB8", u"\uFFFD"},                  // cut short at the end
      {"\xE0\xB8"
       "5",
       u"\uFFFD5"},                                       // cut short before a digit
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // past U+10FFFF
  };
  for (const Case& c : cases) EXPECT_EQ(utf16(c.bytes), c.text);
}

TEST(Utf8, EncodesLoneSurrogatesAsReplacement) {
  EXPECT_EQ(utf8(u"a\xD800"
                 "b"),
            "a\xEF\xBF\xBD"
            "b");
  EXPECT_EQ(utf8(u"\xDC00"), "\xEF\xBF\xBD");
  EXPECT_EQ(utf8(u"\U0001F4B0บาท"), "\xF0\x9F\x92\xB0บาท");
}

}  // namespace
}  // namespace baht

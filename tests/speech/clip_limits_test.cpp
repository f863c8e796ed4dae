#include "speech/clip_limits.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace baht {
namespace {

// Mono 16-bit clips of `seconds` at `rate`, plus `extra` bytes.
ClipShape mono16(std::uint32_t rate, std::uint64_t seconds, std::uint64_t extra = 0) {
  return {rate, 1, 2, seconds * rate * 2 + extra};
}

TEST(ClipLimits, KeepVoiceRatesAndOneWordsLength) {
  struct Case {
    const char* why;
    ClipShape clip;
    const char* problem;  // a part of the reason; empty when the clip is within the limits
  };
  const Case cases[] = {
      {"the clips' own format", mono16(22050, 1), ""},
      {"telephone rate", mono16(8000, 1), ""},
      {"just under it", mono16(7999, 1), "rate of 7999 Hz is outside 8000 to 192000 Hz"},
      {"studio rate", mono16(192000, 1), ""},
      {"just over it", mono16(192001, 1), "rate of 192001 Hz is outside"},
      {"two frames a second", mono16(2, 1), "rate of 2 Hz"},
      {"no rate", mono16(0, 0), "rate of 0 Hz"},
      {"ten seconds", mono16(22050, 10), ""},
      // One frame over reads as over, not as the limit itself.
      {"one frame more", mono16(22050, 10, 2), "lasts 10.1 s, longer than the 10 s a word may"},
      {"half a byte more is no frame", mono16(22050, 10, 1), ""},
      {"75 minutes", mono16(22050, 4500), "lasts 4500.0 s"},
      {"eight channels of 32 bits", {192000, 8, 4, std::uint64_t{10} * 192000 * 8 * 4}, ""},
      {"nine channels", {22050, 9, 2, 100}, "it has 9 channels, not 1 to 8"},
      {"no channels", {22050, 0, 2, 100}, "it has 0 channels"},
      {"samples of no bytes", {22050, 1, 0, 100}, "its samples have no bytes"},
      // SDL counts a clip's bytes in 32 bits; 64 bits leave no overflow even at the top.
      {"the most SDL decodes", {8000, 1, 1, 0xffffffff}, "lasts 536871.0 s"},
  };
  for (const auto& c : cases) {
    const std::string problem = limit_problem(c.clip);
    if (std::string(c.problem).empty()) {
      EXPECT_EQ(problem, "") << c.why;
    } else {
      EXPECT_NE(problem.find(c.problem), std::string::npos) << c.why << ": " << problem;
    }
  }
}

TEST(ClipLimits, RefuseFilesLargerThanAnyClipWithinThem) {
  EXPECT_EQ(file_size_problem(0), "");
  EXPECT_EQ(file_size_problem(clip_limits::max_file_bytes), "");
  EXPECT_EQ(file_size_problem(clip_limits::max_file_bytes + 1),
            "its file of 67.2 MB is larger than any clip of 10 s (64 MiB)");
  EXPECT_NE(file_size_problem(UINT64_MAX).find("18446744073709.6 MB"), std::string::npos)
      << file_size_problem(UINT64_MAX);
}

}  // namespace
}  // namespace baht

#include "speech/live_take.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "speech/clip_format.h"
#include "take_fixtures.h"

namespace baht {
namespace {

using test::joined;
using test::Samples;
using test::silence;
using test::voice;

constexpr std::size_t ms = clip_rate / 1000;  // samples in a millisecond, near enough

// Feeds `samples` in pieces of the sizes given in turn, as a device hands them over.
LiveTake fed(const Samples& samples, std::initializer_list<std::size_t> pieces) {
  LiveTake take;
  std::span<const std::int16_t> rest(samples);
  for (auto piece = pieces.begin(); !rest.empty(); ++piece) {
    if (piece == pieces.end()) piece = pieces.begin();
    const std::size_t size = std::min(*piece, rest.size());
    take.add(rest.first(size));
    rest = rest.subspan(size);
  }
  return take;
}

TEST(LiveTake, EndsAShortSilenceAfterTheVoice) {
  const Samples voiced = voice(500, 8000);
  const Samples stream = joined({silence(400), voiced, silence(3000)});
  const std::size_t voice_ends = silence(400).size() + voiced.size();

  const LiveTake take = fed(stream, {1024});
  ASSERT_TRUE(take.ended());
  // The silence counts from the last 50 ms that still held some of the voice.
  EXPECT_GE(take.samples().size(), voice_ends + LiveTake::quiet_ms * ms);
  EXPECT_LE(take.samples().size(), voice_ends + (LiveTake::quiet_ms + 70) * ms);
  EXPECT_TRUE(std::equal(take.samples().begin(), take.samples().end(), stream.begin()));

  // However the device cuts the stream into pieces, the take ends on the same sample.
  for (const auto& pieces : {std::initializer_list<std::size_t>{1}, {7, 4093}, {100000}}) {
    EXPECT_EQ(fed(stream, pieces).samples().size(), take.samples().size());
  }
}

TEST(LiveTake, EndsWhenItCanNoLongerBecomeAClip) {
  struct Case {
    const char* why;
    Samples stream;
    std::size_t ends_at;
  };
  const Case cases[] = {
      {"no voice at all: gives up waiting", silence(12000), LiveTake::wait_ms * ms},
      {"a voice that goes on: the longest clip and its silence after the voice begins",
       joined({silence(1000), voice(6000, 8000)}), (1000 + 3000 + LiveTake::quiet_ms) * ms},
  };
  for (const auto& c : cases) {
    const LiveTake take = fed(c.stream, {512});
    EXPECT_TRUE(take.ended()) << c.why;
    EXPECT_NEAR(static_cast<double>(take.samples().size()), static_cast<double>(c.ends_at),
                60.0 * ms)
        << c.why;
  }
}

// A room whose hiss never falls silent: the voice ends where the level drops 30 dB
// below its loudest, not only at digital silence.
TEST(LiveTake, EndsOverTheHissOfAMicrophone) {
  const Samples stream = joined({test::hiss(400, 400), voice(500, 20000), test::hiss(5000, 400)});
  const LiveTake take = fed(stream, {1024});
  EXPECT_TRUE(take.ended());
  EXPECT_LT(take.samples().size(), (400 + 500 + LiveTake::quiet_ms + 100) * ms);
}

TEST(LiveTake, MetersTheLast50Milliseconds) {
  LiveTake take;
  EXPECT_EQ(take.level_dbfs(), -INFINITY);
  // A tone of RMS -20 dBFS: its peak is 0.1 of full scale times the square root of 2.
  take.add(voice(300, 32768 * 0.1 * std::sqrt(2.0)));
  EXPECT_NEAR(take.level_dbfs(), -20, 0.1);
  take.add(silence(60));
  EXPECT_EQ(take.level_dbfs(), -INFINITY);
  EXPECT_FALSE(take.ended());
}

}  // namespace
}  // namespace baht

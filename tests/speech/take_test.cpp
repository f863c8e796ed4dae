#include "speech/take.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "take_fixtures.h"
#include "test_files.h"

namespace baht {
namespace {

using test::joined;
using test::Samples;
using test::silence;
using test::voice;

// 3 ms and 10 ms at the clips' rate, as sox rounds them.
constexpr std::size_t fade_in = 66;
constexpr std::size_t fade_out = 221;

// Silence, hiss below the trim's threshold, a voiced stretch and silence again: the
// clip is the voiced stretch alone, levelled, with its ends faded.
TEST(ProcessTake, KeepsExactlyTheVoicedStretchLevelledAndFaded) {
  const Samples voiced = voice(600, 8000);
  const Samples take = joined({silence(300), test::hiss(200, 20), voiced, silence(500)});

  const ProcessedTake made = process_take(take);
  ASSERT_EQ(made.refusal, Refusal::none);
  ASSERT_EQ(made.clip.size(), voiced.size());
  EXPECT_NEAR(test::loudest_50ms_dbfs(made.clip), -14, 0.01);

  const double gain = std::pow(10, (-14 - test::loudest_50ms_dbfs(voiced)) / 20);
  for (std::size_t i = fade_in; i + fade_out <= voiced.size(); ++i) {
    ASSERT_NEAR(made.clip[i], voiced[i] * gain, 0.5 + 1e-9) << "sample " << i;
  }
  // The fades start from silence and end one step above it.
  EXPECT_EQ(made.clip.front(), 0);
  EXPECT_NEAR(made.clip[fade_in / 2], voiced[fade_in / 2] * gain / 2, 1);
  EXPECT_NEAR(made.clip.back(), voiced.back() * gain / fade_out, 1);
}

// Each refusal with the take that earns it, beside the nearest take that is kept.
TEST(ProcessTake, RefusesWhatCannotBeAClip) {
  Samples one_peak_clipped = voice(500, 8000);
  one_peak_clipped[1000] = 32767;
  struct Case {
    const char* why;
    Samples take;
    Refusal refusal;
  };
  const Case cases[] = {
      {"digital silence", silence(2000), Refusal::silence},
      {"only the hiss of a microphone, -50 dBFS", test::hiss(2000, 180), Refusal::silence},
      {"the quietest voice kept, -44 dBFS", joined({silence(100), voice(500, 293), silence(100)}),
       Refusal::none},
      {"a click", joined({silence(500), Samples(20, 10000), silence(500)}), Refusal::too_short},
      {"a voice of 45 ms", voice(45, 8000), Refusal::too_short},
      {"a voice just over 50 ms", voice(54, 8000), Refusal::none},
      {"longer than 3 s", joined({silence(100), voice(3100, 8000), silence(100)}),
       Refusal::too_long},
      {"a voice just under 3 s", voice(2990, 8000), Refusal::none},
      {"clipped through every peak", voice(800, 40000), Refusal::clipped},
      {"a single peak at full scale", one_peak_clipped, Refusal::none},
  };
  for (const auto& c : cases) {
    const ProcessedTake made = process_take(c.take);
    EXPECT_EQ(made.refusal, c.refusal) << c.why;
    EXPECT_EQ(made.clip.empty(), c.refusal != Refusal::none) << c.why;
  }
  EXPECT_EQ(process_take({}).refusal, Refusal::silence);
}

TEST(ProcessTake, EveryRefusalHasOneSentence) {
  for (const Refusal refusal :
       {Refusal::silence, Refusal::too_short, Refusal::too_long, Refusal::clipped}) {
    const std::string_view text = message(refusal);
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '.') << text;
    EXPECT_EQ(text.find(". "), std::string_view::npos) << text;
  }
}

// The trim is the one the shipped clips get: sox's silence effect, run here exactly as
// clips/make-clips.sh runs it, cuts each of these takes where process_take() does.
TEST(ProcessTake, TrimsWhereTheClipScriptsSoxTrims) {
  Samples rising = voice(400, 8000);  // a voice that swells from nothing over 100 ms
  for (std::size_t n = 0; n < 2205; ++n) {
    rising[n] = static_cast<std::int16_t>(rising[n] * static_cast<double>(n) / 2205);
  }
  struct Case {
    const char* why;
    Samples take;
  };
  const Case cases[] = {
      {"hiss at the threshold around the voice",
       joined({test::hiss(300, 60), voice(400, 8000), test::hiss(300, 60)})},
      {"a level just below the threshold",
       joined({Samples(4000, 32), voice(400, 8000), Samples(4000, -32)})},
      {"a level just at the threshold",
       joined({Samples(4000, 33), voice(400, 8000), Samples(4000, 33)})},
      {"a short burst before the voice",
       joined({silence(200), Samples(300, 40), silence(200), voice(400, 8000), silence(200)})},
      {"a voice swelling from nothing", joined({silence(200), rising, silence(200)})},
  };
  test::TempFolder temp;
  const auto in = temp.path() / "take.raw";
  const auto out = temp.path() / "trimmed.raw";
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const auto bytes = test::little_endian(c.take);
    std::ofstream(in, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    const std::string raw = " -t raw -r " + std::to_string(clip_format.rate) +
                            " -e signed-integer -b " + std::to_string(clip_format.bits) + " -c " +
                            std::to_string(clip_format.channels) + " -L ";
    const std::string command = std::string(BAHT_SOX) + " -D" + raw + in.string() + raw +
                                out.string() + " silence 1 0 0.1% reverse silence 1 0 0.1% reverse";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const Samples by_sox = test::read_capture(out);

    const ProcessedTake made = process_take(c.take);
    ASSERT_EQ(made.refusal, Refusal::none);
    ASSERT_EQ(made.clip.size(), by_sox.size());
    // Same samples, levelled: where it was cut is where sox cut.
    const double gain = std::pow(10, (-14 - test::loudest_50ms_dbfs(by_sox)) / 20);
    for (std::size_t i = fade_in; i + fade_out <= by_sox.size(); ++i) {
      ASSERT_NEAR(made.clip[i], by_sox[i] * gain, 0.5 + 1e-9) << "sample " << i;
    }
  }
}

TEST(RmsDbfs, FullScaleSquareIsZero) {
  const Samples square = {32767, -32768, 32767, -32768};
  EXPECT_NEAR(rms_dbfs(square), 0, 0.001);
  EXPECT_NEAR(rms_dbfs(Samples(10, 3277)), -20, 0.01);
  EXPECT_EQ(rms_dbfs(silence(10)), -INFINITY);
  EXPECT_EQ(rms_dbfs({}), -INFINITY);
}

}  // namespace
}  // namespace baht

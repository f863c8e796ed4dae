#include "speech/take.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "speech/loudness.h"

#include "take_fixtures.h"

namespace baht {
namespace {

using test::joined;
using test::Samples;
using test::silence;
using test::voice;

// A spoken word of 500 ms: a steady voice whose loudest 50 ms is at -12 dBFS.
Samples word() {
  return voice(500, 8000);
}

// How far the clip of a take of word() lasts beyond the word, in ms.
double excess_ms(const ProcessedTake& made) {
  return (static_cast<double>(made.clip.size()) - static_cast<double>(word().size())) * 1000 /
         clip_rate;
}

// The room around a word is trimmed away, whatever it is: the trim follows the take's
// own loudest 50 ms, and the rumble, hum and DC offset are filtered out first. Each
// clip is the word alone (to 20 ms), levelled to the shipped clips' loudness.
TEST(ProcessTake, TrimsTheRoomAroundTheWord) {
  struct Case {
    const char* why;
    Samples take;
  };
  const Case cases[] = {
      {"digital silence", joined({silence(400), word(), silence(600)})},
      {"hiss at -55 dBFS, as an ordinary room",
       joined(
           {test::hiss(800, 100), test::plus(word(), test::hiss(500, 100)), test::hiss(800, 100)})},
      {"50 Hz hum at -40 dBFS",
       test::plus(joined({silence(800), word(), silence(800)}), test::hum(2100, 50, 465))},
      {"a DC offset at -40 dBFS",
       test::shifted(joined({silence(800), word(), silence(800)}), -330)},
      {"a quiet voice at -42 dBFS in hiss at -75",
       joined({test::hiss(800, 6), test::plus(voice(500, 400), test::hiss(500, 6)),
               test::hiss(800, 6)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const ProcessedTake made = process_take(c.take);
    ASSERT_EQ(made.refusal, Refusal::none);
    EXPECT_LE(std::abs(excess_ms(made)), 20) << made.clip.size() << " samples";
    EXPECT_NEAR(test::ebur128_lufs(made.clip), target_lufs, 0.05);
    EXPECT_FALSE(made.quiet());
    // The fades start from silence and end near it.
    EXPECT_EQ(made.clip.front(), 0);
    EXPECT_LE(std::abs(static_cast<int>(made.clip.back())), 200);
  }
}

// Takes of one voice at different strengths, and of different lengths and sounds,
// all come out at one loudness; a take whose peaks would pass the ceiling at that
// loudness stops at the ceiling, and says it stays quiet.
TEST(ProcessTake, LevelsEveryTakeToOneLoudnessBelowTheCeiling) {
  Samples burst = joined({voice(500, 2000), test::hiss(5, 30000), voice(100, 2000)});
  struct Case {
    const char* why;
    Samples take;
    bool at_target;
  };
  const Case cases[] = {
      {"a quiet voice", voice(400, 600), true},
      {"a loud voice", voice(400, 30000), true},
      {"a short word", voice(150, 8000), true},
      {"a word of a voice and a hiss", joined({test::hiss(150, 4000), voice(300, 6000)}), true},
      {"a quiet voice with a loud burst", burst, false},
  };
  const double ceiling = 32768 * std::pow(10, peak_ceiling_dbfs / 20);
  for (const auto& c : cases) {
    const ProcessedTake made = process_take(c.take);
    ASSERT_EQ(made.refusal, Refusal::none) << c.why;
    const auto peak = *std::max_element(made.clip.begin(), made.clip.end(), [](auto a, auto b) {
      return std::abs(static_cast<int>(a)) < std::abs(static_cast<int>(b));
    });
    EXPECT_LE(std::abs(static_cast<int>(peak)), ceiling + 0.5) << c.why;
    EXPECT_NEAR(made.lufs, test::ebur128_lufs(made.clip), 0.02) << c.why;
    EXPECT_EQ(made.quiet(), !c.at_target) << c.why;
    if (c.at_target) {
      EXPECT_NEAR(test::ebur128_lufs(made.clip), target_lufs, 0.05) << c.why;
    } else {
      EXPECT_NEAR(std::abs(static_cast<int>(peak)), ceiling, 1) << c.why;
      EXPECT_LT(test::ebur128_lufs(made.clip), target_lufs - quiet_by_lu) << c.why;
    }
  }
}

// A click, inside the word or before it, is drawn over: the clip is as loud as a
// take without it, and as long as the word; a crackle of many clicks is refused.
TEST(ProcessTake, RepairsClicksInsideAndBeforeTheWord) {
  Samples inside = word();
  for (std::size_t n = 3000; n < 3004; ++n) inside[n] = 32000;
  const Samples click(20, 12000);
  struct Case {
    const char* why;
    Samples take;
  };
  const Case cases[] = {
      {"a click inside the word", joined({silence(300), inside, silence(300)})},
      {"a click 150 ms before the word",
       joined({silence(300), click, silence(150), word(), silence(300)})},
      {"a click in the hiss before the word",
       joined({test::hiss(300, 100), click, test::hiss(150, 100),
               test::plus(word(), test::hiss(500, 100)), test::hiss(300, 100)})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const ProcessedTake made = process_take(c.take);
    ASSERT_EQ(made.refusal, Refusal::none);
    // The made-up word starts and ends on a step from silence, two clicks of its own.
    EXPECT_EQ(made.clicks_repaired, 3);
    EXPECT_LE(std::abs(excess_ms(made)), 20);
    EXPECT_NEAR(test::ebur128_lufs(made.clip), target_lufs, 0.05);
    EXPECT_FALSE(made.quiet());
  }
  Samples crackle = word();
  for (std::size_t k = 0; k < max_clicks + 1; ++k) crackle[1000 + k * 1000] = -32000;
  EXPECT_EQ(process_take(crackle).refusal, Refusal::clicks);
  // A burst of breath is sound, not a click: it stays.
  EXPECT_EQ(process_take(joined({test::hiss(40, 6000), word()})).clicks_repaired,
            process_take(joined({test::silence(40), word()})).clicks_repaired);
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
      {"a click alone", joined({silence(500), Samples(20, 10000), silence(500)}), Refusal::silence},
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

// At 48 kHz the K-weighting is the standard's own two filters, to their printed digits.
TEST(Loudness, KWeightingAt48kHzIsTheStandardsFilters) {
  const auto [shelf, pass] = detail::k_weighting(48000);
  const double shelf_b[] = {1.53512485958697, -2.69169618940638, 1.19839281085285};
  const double shelf_a[] = {-1.69065929318241, 0.73248077421585};
  const double pass_b[] = {1.0, -2.0, 1.0};
  const double pass_a[] = {-1.99004745483398, 0.99007225036621};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(shelf.b[k], shelf_b[k], 1e-9) << "shelf b" << k;
    EXPECT_NEAR(pass.b[k], pass_b[k], 1e-9) << "high pass b" << k;
  }
  for (int k = 0; k < 2; ++k) {
    EXPECT_NEAR(shelf.a[k], shelf_a[k], 1e-9) << "shelf a" << k + 1;
    EXPECT_NEAR(pass.a[k], pass_a[k], 1e-9) << "high pass a" << k + 1;
  }
}

// The loudness agrees with libebur128's window loudness on signals that exercise each
// part: the weighting at low, middle and high frequencies, the loudest window of a
// take whose second half is quiet, silence, lengths under one window, and a shipped
// clip's kind of sound.
TEST(Loudness, AgreesWithLibebur128) {
  const auto tone = [](double hz, double dbfs, int ms) {
    std::vector<double> samples(samples_in(ms));
    for (std::size_t n = 0; n < samples.size(); ++n) {
      samples[n] = std::pow(10, dbfs / 20) *
                   std::sin(2 * std::numbers::pi * hz * static_cast<double>(n) / clip_rate);
    }
    return samples;
  };
  const auto scaled = [](const Samples& samples) {
    std::vector<double> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(),
                   [](std::int16_t s) { return s / 32768.0; });
    return out;
  };
  const auto then = [](std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Case {
    const char* why;
    std::vector<double> samples;
  };
  const Case cases[] = {
      {"1 kHz at -20 dBFS", tone(1000, -20, 1000)},
      {"60 Hz, under the high pass", tone(60, -20, 1000)},
      {"5 kHz, on the shelf", tone(5000, -20, 1000)},
      {"hiss", scaled(test::hiss(1000, 8000))},
      {"a loud second and a quiet one", then(tone(500, -10, 1000), tone(500, -40, 1000))},
      {"a tone between silences",
       then(then(std::vector<double>(samples_in(500)), tone(300, -15, 300)),
            std::vector<double>(samples_in(500)))},
      {"200 ms", tone(700, -12, 200)},
      {"100 ms, under one window", tone(700, -12, 100)},
      {"a word: a hiss, a voice, a silence",
       scaled(joined({test::hiss(120, 3000), voice(250, 9000), silence(60)}))},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(loudness_lufs(c.samples), test::ebur128_lufs(c.samples), 0.02) << c.why;
  }
  // A sine wave at 1 kHz reads 3.01 dB under its peak (the standard's own check), and
  // a take is as loud as its loud half: the mean square of the whole would read 3 dB
  // under it.
  EXPECT_NEAR(loudness_lufs(tone(1000, -20, 1000)), -23.01, 0.05);
  EXPECT_GT(loudness_lufs(cases[4].samples), loudness_lufs(tone(500, -10, 1000)) - 1.5);
  EXPECT_EQ(loudness_lufs(std::vector<double>(1000)), -INFINITY);
  EXPECT_EQ(loudness_lufs({}), -INFINITY);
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

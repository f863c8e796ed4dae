#include "speech/take.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "speech/loudness.h"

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

// The gain that makes `clip` of `source`, fitted over the samples between the fades;
// each sample of the clip then lies within a step of its rounding of source * gain.
double fitted_gain(std::span<const std::int16_t> clip, std::span<const std::int16_t> source) {
  double product = 0;
  double square = 0;
  for (std::size_t i = fade_in; i + fade_out <= source.size(); ++i) {
    product += static_cast<double>(clip[i]) * source[i];
    square += static_cast<double>(source[i]) * source[i];
  }
  return product / square;
}

// Silence, hiss below the trim's threshold, a voiced stretch and silence again: the
// clip is the voiced stretch alone, levelled to the shipped clips' loudness, with its
// ends faded.
TEST(ProcessTake, KeepsExactlyTheVoicedStretchLevelledAndFaded) {
  const Samples voiced = voice(600, 8000);
  const Samples take = joined({silence(300), test::hiss(200, 20), voiced, silence(500)});

  const ProcessedTake made = process_take(take);
  ASSERT_EQ(made.refusal, Refusal::none);
  ASSERT_EQ(made.clip.size(), voiced.size());
  EXPECT_NEAR(test::ebur128_lufs(made.clip), target_lufs, 0.05);

  const double gain = fitted_gain(made.clip, voiced);
  for (std::size_t i = fade_in; i + fade_out <= voiced.size(); ++i) {
    ASSERT_NEAR(made.clip[i], voiced[i] * gain, 1.0) << "sample " << i;
  }
  // The fades start from silence and end one step above it.
  EXPECT_EQ(made.clip.front(), 0);
  EXPECT_NEAR(made.clip[fade_in / 2], voiced[fade_in / 2] * gain / 2, 1);
  EXPECT_NEAR(made.clip.back(), voiced.back() * gain / fade_out, 1);
}

// Takes of one voice at different strengths, and of different lengths and sounds,
// all come out at one loudness; a take whose peaks would pass the ceiling at that
// loudness stops at the ceiling, and a take far too loud is brought down.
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
    if (c.at_target) {
      EXPECT_NEAR(test::ebur128_lufs(made.clip), target_lufs, 0.05) << c.why;
    } else {
      EXPECT_NEAR(std::abs(static_cast<int>(peak)), ceiling, 1) << c.why;
      EXPECT_LT(test::ebur128_lufs(made.clip), target_lufs - 1) << c.why;
    }
  }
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
    const double gain = fitted_gain(made.clip, by_sox);
    for (std::size_t i = fade_in; i + fade_out <= by_sox.size(); ++i) {
      ASSERT_NEAR(made.clip[i], by_sox[i] * gain, 1.0) << "sample " << i;
    }
  }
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

// The loudness agrees with libebur128's on signals that exercise each part: the
// weighting at low, middle and high frequencies, the relative gate (a take whose
// quiet half lies more than 10 LU under the mean), the absolute gate (silence),
// lengths under one block, and a shipped clip's kind of sound.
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
      {"a word: a hiss, a voice, a silence",
       scaled(joined({test::hiss(120, 3000), voice(250, 9000), silence(60)}))},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(loudness_lufs(c.samples), test::ebur128_lufs(c.samples), 0.02) << c.why;
  }
  // A sine wave at 1 kHz reads 3.01 dB under its peak (the standard's own check), and
  // the quiet half of a take is gated out: the mean square of the whole would read
  // 3 dB under the loud half.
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

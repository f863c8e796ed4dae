#include "speech/take.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

#include "speech/loudness.h"

namespace baht {
namespace {

using Signal = std::vector<double>;  // full scale being +-1
constexpr double full_scale = 32768;

double dbfs(double mean_square) {
  if (mean_square <= 0) return -std::numeric_limits<double>::infinity();
  return 10 * std::log10(mean_square);
}

// A fourth-order Butterworth high pass: two biquads, their poles a quarter and three
// quarters of the way round (Q 1.307 and 0.541), by the bilinear transform with the
// cut-off prewarped.
Signal high_passed(Signal x) {
  const double k = std::tan(std::numbers::pi * high_pass_hz / clip_rate);
  for (const double q :
       {1 / (2 * std::cos(std::numbers::pi / 8)), 1 / (2 * std::cos(3 * std::numbers::pi / 8))}) {
    const double norm = 1 / (1 + k / q + k * k);
    detail::Filter filter(
        {{norm, -2 * norm, norm}, {2 * (k * k - 1) * norm, (1 - k / q + k * k) * norm}});
    for (double& sample : x) sample = filter(sample);
  }
  return x;
}

// The take without its DC offset, so that the high pass does not ring at the step
// the offset would make at the start.
Signal without_offset(std::span<const std::int16_t> take) {
  Signal x(take.size());
  double mean = 0;
  for (const std::int16_t s : take) mean += s;
  mean /= static_cast<double>(std::max<std::size_t>(take.size(), 1));
  for (std::size_t n = 0; n < take.size(); ++n) x[n] = (take[n] - mean) / full_scale;
  return x;
}

// A click is a jump from one sample to the next of more than click_ratio times the
// median jump of the 20 ms around it, and more than click_floor: a voice, a hiss or
// a burst of breath moves about as much from sample to sample as the sound around
// it, a click far more. Jumps within click_span of one another belong to one click,
// which lasts at most that long; a longer stretch of such jumps is sound.
constexpr double click_ratio = 10;
constexpr double click_floor = 0.03;  // -30 dBFS
constexpr std::size_t click_span = samples_in(2);
constexpr std::size_t median_window = samples_in(20);
constexpr std::size_t median_step = samples_in(5);

struct Clicks {
  int repaired = 0;
  bool too_many = false;
};

// Finds the clicks of `x` and draws the sound straight across each.
Clicks repair_clicks(Signal& x) {
  if (x.size() < 2) return {};
  Signal jump(x.size(), 0.0);
  for (std::size_t n = 1; n < x.size(); ++n) jump[n] = std::abs(x[n] - x[n - 1]);
  // The median jump around each step of 5 ms.
  Signal typical((x.size() + median_step - 1) / median_step);
  Signal around;
  for (std::size_t b = 0; b < typical.size(); ++b) {
    const std::size_t middle = b * median_step + median_step / 2;
    const std::size_t from = middle > median_window / 2 ? middle - median_window / 2 : 0;
    const std::size_t to = std::min(x.size(), middle + median_window / 2);
    around.assign(jump.begin() + static_cast<std::ptrdiff_t>(from),
                  jump.begin() + static_cast<std::ptrdiff_t>(to));
    std::nth_element(around.begin(),
                     around.begin() + static_cast<std::ptrdiff_t>(around.size() / 2), around.end());
    typical[b] = around[around.size() / 2];
  }
  const auto is_jump = [&](std::size_t n) {
    return jump[n] > click_floor && jump[n] > click_ratio * typical[n / median_step];
  };

  Clicks clicks;
  for (std::size_t n = 1; n < x.size(); ++n) {
    if (!is_jump(n)) continue;
    // The click runs from the sample before its first jump to the sample of its last.
    std::size_t last = n;
    for (std::size_t m = n + 1; m < x.size() && m <= last + click_span; ++m) {
      if (is_jump(m)) last = m;
    }
    if (last - n > click_span) {  // a stretch of sound, not a click
      n = last;
      continue;
    }
    const std::size_t before = n - 1;
    const std::size_t after = std::min(last + 1, x.size() - 1);
    for (std::size_t m = before + 1; m < after; ++m) {
      const double t = static_cast<double>(m - before) / static_cast<double>(after - before);
      x[m] = x[before] + (x[after] - x[before]) * t;
    }
    if (last + 1 >= x.size()) x[x.size() - 1] = x[before];
    ++clicks.repaired;
    n = after;
  }
  clicks.too_many = clicks.repaired > max_clicks;
  return clicks;
}

// The loudest 50 ms, which tells a voice from a microphone's hiss and sets the trim:
// windows of int(rate * 0.05) samples, int(rate * 0.01) apart, from the first sample,
// each wholly inside the take; the whole take when it is shorter.
constexpr std::size_t loudness_window = clip_rate * 50 / 1000;
constexpr std::size_t loudness_step = clip_rate * 10 / 1000;

double loudest_window_dbfs(std::span<const double> x) {
  const std::size_t window = std::min(loudness_window, x.size());
  double loudest = 0;
  for (std::size_t start = 0; start + window <= x.size() && window > 0; start += loudness_step) {
    double sum = 0;
    for (const double s : x.subspan(start, window)) sum += s * s;
    loudest = std::max(loudest, sum);
  }
  // A full-scale square wave is 0 dBFS, as rms_dbfs() measures.
  return window == 0 ? -std::numeric_limits<double>::infinity()
                     : dbfs(loudest / static_cast<double>(window));
}

// The word: from the first to the last sample where the RMS of the 20 ms up to it
// (from the front), or from it (from the back), reaches `threshold_dbfs`.
constexpr std::size_t trim_window = samples_in(20);

std::span<const double> trimmed(std::span<const double> x, double threshold_dbfs) {
  const double wanted = std::pow(10.0, threshold_dbfs / 10) * trim_window;
  const auto first_loud = [&](auto begin, auto end) {
    double sum = 0;
    for (auto it = begin; it != end; ++it) {
      sum += *it * *it;
      if (it - begin >= static_cast<std::ptrdiff_t>(trim_window)) {
        const double old = *(it - static_cast<std::ptrdiff_t>(trim_window));
        sum -= old * old;
      }
      if (sum >= wanted) return static_cast<std::size_t>(it - begin);
    }
    return static_cast<std::size_t>(end - begin);
  };
  const std::size_t start = first_loud(x.begin(), x.end());
  if (start == x.size()) return {};
  const std::size_t from_end = first_loud(x.rbegin(), x.rend());
  return x.subspan(start, x.size() - from_end - start);
}

// More than one sample in a thousand at full scale: the microphone's converter ran
// out of range through whole stretches of the vowels, not on a single peak.
bool clipped(std::span<const std::int16_t> take) {
  const auto at_full_scale = std::count_if(take.begin(), take.end(), [](std::int16_t s) {
    return std::abs(static_cast<int>(s)) >= std::numeric_limits<std::int16_t>::max();
  });
  return static_cast<std::size_t>(at_full_scale) * 1000 > take.size();
}

// Linear fades, as the shipped clips' script asks sox for them: in over 3 ms from
// silence, out over 10 ms down to the last sample's 1/221.
constexpr std::size_t fade_in = samples_in(3);
constexpr std::size_t fade_out = samples_in(10);

double fade(std::size_t i, std::size_t size) {
  const double in = static_cast<double>(i) / fade_in;
  const double out = static_cast<double>(size - i) / fade_out;
  return std::min({1.0, in, out});
}

}  // namespace

ProcessedTake process_take(std::span<const std::int16_t> take) {
  ProcessedTake result;
  // Full scale is judged on the samples as the microphone gave them.
  const bool distorted = clipped(take);
  // The clicks are repaired before the high pass, which would spread each into a
  // slow swing of many milliseconds.
  Signal x = without_offset(take);
  const Clicks clicks = repair_clicks(x);
  result.clicks_repaired = clicks.repaired;
  x = high_passed(std::move(x));
  const double loudest = loudest_window_dbfs(x);
  const std::span<const double> word = trimmed(x, std::max(loudest - trim_below_loudest_db, -60.0));

  if (clicks.too_many) {
    result.refusal = Refusal::clicks;
  } else if (word.empty() || loudest < voice_floor_dbfs) {
    result.refusal = Refusal::silence;
  } else if (word.size() < loudness_window) {
    result.refusal = Refusal::too_short;
  } else if (word.size() > samples_in(max_clip_ms)) {
    result.refusal = Refusal::too_long;
  } else if (distorted) {
    result.refusal = Refusal::clipped;
  }
  if (result.refusal != Refusal::none) return result;

  Signal faded(word.size());
  double peak = 0;
  for (std::size_t i = 0; i < word.size(); ++i) {
    faded[i] = word[i] * fade(i, word.size());
    peak = std::max(peak, std::abs(faded[i]));
  }
  // A burst far above the vowels (a plosive) would pass the ceiling at the target
  // loudness: the take is then levelled only as far as the burst allows.
  const double gain = std::min(std::pow(10.0, (target_lufs - loudness_lufs(faded)) / 20),
                               std::pow(10.0, peak_ceiling_dbfs / 20) / peak);
  result.clip.resize(word.size());
  Signal levelled(word.size());
  for (std::size_t i = 0; i < word.size(); ++i) {
    result.clip[i] = static_cast<std::int16_t>(std::round(faded[i] * gain * full_scale));
    levelled[i] = result.clip[i] / full_scale;
  }
  result.lufs = loudness_lufs(levelled);
  return result;
}

double rms_dbfs(std::span<const std::int16_t> samples) {
  double sum = 0;
  for (const std::int16_t sample : samples) sum += static_cast<double>(sample) * sample;
  return samples.empty()
             ? -std::numeric_limits<double>::infinity()
             : dbfs(sum / static_cast<double>(samples.size()) / (full_scale * full_scale));
}

}  // namespace baht

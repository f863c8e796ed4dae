#include "speech/take.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "speech/loudness.h"

namespace baht {
namespace {

using Samples = std::span<const std::int16_t>;

std::uint64_t squared(std::int16_t sample) {
  const auto magnitude = static_cast<std::uint64_t>(std::abs(static_cast<int>(sample)));
  return magnitude * magnitude;
}

// sox's silence effect keeps a running RMS over the last 20 ms, the newest sample
// included and zeros before the start, cuts it to a whole sample value and compares
// it with 0.1 % of full scale (32.768): sound starts where that RMS is 33 or more,
// where the squares over the window sum to 33 * 33 * 441 or more.
constexpr std::size_t trim_window = 441;  // 20 ms
constexpr std::uint64_t trim_threshold = 33ULL * 33ULL * trim_window;
static_assert(trim_window == samples_in(20));

// The first sample where sound starts, from the front; the size of `take` when none.
std::size_t sound_starts(Samples take) {
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < take.size(); ++i) {
    sum += squared(take[i]);
    if (i >= trim_window) sum -= squared(take[i - trim_window]);
    if (sum >= trim_threshold) return i;
  }
  return take.size();
}

// The same from the back, as the script does by reversing the take: the number of
// samples up to and including the last where sound ends; 0 when none.
std::size_t sound_ends(Samples take) {
  std::uint64_t sum = 0;
  for (std::size_t done = 0; done < take.size(); ++done) {
    const std::size_t i = take.size() - 1 - done;
    sum += squared(take[i]);
    if (done >= trim_window) sum -= squared(take[i + trim_window]);
    if (sum >= trim_threshold) return i + 1;
  }
  return 0;
}

// The script runs the front trim first and the back trim on what is left, so the back
// trim never looks at the samples the front trim dropped.
Samples trimmed(Samples take) {
  const Samples rest = take.subspan(sound_starts(take));
  return rest.first(sound_ends(rest));
}

// The loudest 50 ms, which tells a voice from a microphone's hiss: windows of
// int(rate * 0.05) samples, int(rate * 0.01) apart, from the first sample, each
// wholly inside the clip.
constexpr std::size_t loudness_window = clip_rate * 50 / 1000;
constexpr std::size_t loudness_step = clip_rate * 10 / 1000;
constexpr double full_scale = 32768;

double dbfs(double sum_of_squares, std::size_t count) {
  if (sum_of_squares == 0 || count == 0) return -std::numeric_limits<double>::infinity();
  return 10 * std::log10(sum_of_squares / static_cast<double>(count) / (full_scale * full_scale));
}

// Needs at least one whole window.
double loudest_window_dbfs(Samples clip) {
  std::uint64_t loudest = 0;
  for (std::size_t start = 0; start + loudness_window <= clip.size(); start += loudness_step) {
    std::uint64_t sum = 0;
    for (const std::int16_t sample : clip.subspan(start, loudness_window)) sum += squared(sample);
    loudest = std::max(loudest, sum);
  }
  return dbfs(static_cast<double>(loudest), loudness_window);
}

// More than one sample in a thousand at full scale: the microphone's converter ran
// out of range through whole stretches of the vowels, not on a single peak.
bool clipped(Samples clip) {
  const auto at_full_scale = std::count_if(clip.begin(), clip.end(), [](std::int16_t s) {
    return std::abs(static_cast<int>(s)) >= std::numeric_limits<std::int16_t>::max();
  });
  return static_cast<std::size_t>(at_full_scale) * 1000 > clip.size();
}

// sox's linear fades, as the script asks for them: in over 3 ms from silence, out
// over 10 ms down to the last sample's 1/221.
constexpr std::size_t fade_in = samples_in(3);
constexpr std::size_t fade_out = samples_in(10);

double fade(std::size_t i, std::size_t size) {
  const double in = static_cast<double>(i) / fade_in;
  const double out = static_cast<double>(size - i) / fade_out;
  return std::min({1.0, in, out});
}

Refusal refusal_of(Samples clip) {
  if (clip.empty()) return Refusal::silence;
  if (clip.size() < loudness_window) return Refusal::too_short;
  if (loudest_window_dbfs(clip) < voice_floor_dbfs) return Refusal::silence;
  if (clip.size() > samples_in(max_clip_ms)) return Refusal::too_long;
  if (clipped(clip)) return Refusal::clipped;
  return Refusal::none;
}

}  // namespace

ProcessedTake process_take(Samples take) {
  const Samples clip = trimmed(take);
  ProcessedTake result;
  result.refusal = refusal_of(clip);
  if (result.refusal != Refusal::none) return result;

  std::vector<double> faded(clip.size());
  double peak = 0;
  for (std::size_t i = 0; i < clip.size(); ++i) {
    faded[i] = clip[i] * fade(i, clip.size()) / full_scale;
    peak = std::max(peak, std::abs(faded[i]));
  }
  // A burst far above the vowels (a plosive) would pass the ceiling at the target
  // loudness: the take is then levelled only as far as the burst allows.
  const double gain = std::min(std::pow(10.0, (target_lufs - loudness_lufs(faded)) / 20),
                               std::pow(10.0, peak_ceiling_dbfs / 20) / peak);
  result.clip.resize(clip.size());
  for (std::size_t i = 0; i < clip.size(); ++i) {
    result.clip[i] = static_cast<std::int16_t>(std::round(faded[i] * gain * full_scale));
  }
  return result;
}

double rms_dbfs(Samples samples) {
  std::uint64_t sum = 0;
  for (const std::int16_t sample : samples) sum += squared(sample);
  return dbfs(static_cast<double>(sum), samples.size());
}

}  // namespace baht

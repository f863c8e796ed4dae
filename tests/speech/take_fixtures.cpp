#include "take_fixtures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>

#include <ebur128.h>

#include "speech/clip_format.h"
#include "speech/loudness.h"

namespace baht::test {
namespace {

constexpr int rate = clip_rate;

std::size_t samples(int ms) {
  return static_cast<std::size_t>(rate) * static_cast<std::size_t>(ms) / 1000;
}

}  // namespace

Samples silence(int ms) {
  return Samples(samples(ms), 0);
}

Samples voice(int ms, double amplitude) {
  // 225 Hz is 98 samples a period; a whole number of periods plus one sample starts
  // and ends the tone on a peak.
  const std::size_t size = samples(ms) / 98 * 98 + 1;
  Samples tone(size);
  for (std::size_t n = 0; n < size; ++n) {
    const double value = amplitude * std::cos(2 * std::numbers::pi * static_cast<double>(n) / 98);
    tone[n] = static_cast<std::int16_t>(std::clamp(std::round(value), -32768.0, 32767.0));
  }
  return tone;
}

Samples hiss(int ms, int amplitude) {
  std::mt19937 random(20250101);
  std::uniform_int_distribution<int> sample(-amplitude, amplitude);
  Samples noise(samples(ms));
  for (auto& s : noise) s = static_cast<std::int16_t>(sample(random));
  return noise;
}

Samples joined(std::initializer_list<Samples> parts) {
  Samples all;
  for (const Samples& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

double ebur128_lufs(std::span<const double> clip) {
  ebur128_state* state = ebur128_init(1, clip_rate, EBUR128_MODE_M);
  if (state == nullptr) throw std::runtime_error("ebur128_init failed");
  // As clips/loudness.py measures: the first window whole, then a window every 10 ms.
  const std::size_t window = clip_rate * loudness_window_ms / 1000;
  const std::size_t hop = clip_rate / 100;
  double loudest = -INFINITY;
  for (std::size_t added = 0; added < clip.size();) {
    const std::size_t count = std::min(added >= window ? hop : window, clip.size() - added);
    ebur128_add_frames_double(state, clip.data() + added, count);
    added += count;
    double lufs = 0;
    if (ebur128_loudness_window(state, loudness_window_ms, &lufs) != EBUR128_SUCCESS) {
      ebur128_destroy(&state);
      throw std::runtime_error("ebur128_loudness_window failed");
    }
    loudest = std::max(loudest, lufs);
  }
  ebur128_destroy(&state);
  return loudest;
}

Samples hum(int ms, double hz, double amplitude) {
  Samples tone(samples(ms));
  for (std::size_t n = 0; n < tone.size(); ++n) {
    tone[n] = static_cast<std::int16_t>(std::round(
        amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(n) / rate)));
  }
  return tone;
}

Samples plus(Samples a, const Samples& b) {
  for (std::size_t n = 0; n < a.size() && n < b.size(); ++n) {
    a[n] = static_cast<std::int16_t>(std::clamp(a[n] + b[n], -32768, 32767));
  }
  return a;
}

Samples shifted(Samples a, int offset) {
  for (auto& s : a) s = static_cast<std::int16_t>(std::clamp(s + offset, -32768, 32767));
  return a;
}

double ebur128_lufs(std::span<const std::int16_t> clip) {
  std::vector<double> scaled(clip.size());
  for (std::size_t n = 0; n < clip.size(); ++n) scaled[n] = clip[n] / 32768.0;
  return ebur128_lufs(scaled);
}

}  // namespace baht::test

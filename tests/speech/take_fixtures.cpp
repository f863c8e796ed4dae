#include "take_fixtures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "speech/clip_format.h"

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

double loudest_50ms_dbfs(std::span<const std::int16_t> clip) {
  double loudest = 0;
  for (std::size_t start = 0; start + 1102 <= clip.size(); start += 220) {
    double sum = 0;
    for (std::size_t n = start; n < start + 1102; ++n) {
      const double x = clip[n] / 32768.0;
      sum += x * x;
    }
    loudest = std::max(loudest, sum);
  }
  return 10 * std::log10(loudest / 1102);
}

}  // namespace baht::test

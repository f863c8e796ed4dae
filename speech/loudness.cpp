#include "speech/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "speech/clip_format.h"

namespace baht {
namespace detail {

// The standard gives the K-weighting as two biquads at 48 kHz. Both are the bilinear
// transform of an analog prototype: a high shelf of +4 dB centred near 1682 Hz, and a
// high pass near 38 Hz. These are the prototypes' parameters that give the standard's
// coefficients at 48 kHz; transformed again at another rate, with the frequencies
// prewarped, they give the same response there.
std::array<Biquad, 2> k_weighting(double rate) {
  constexpr double shelf_hz = 1681.974450955533;
  constexpr double shelf_gain_db = 3.999843853973347;
  constexpr double shelf_q = 0.7071752369554196;
  // How far the shelf's middle sits between its two levels, on the prototype's scale.
  constexpr double shelf_mid = 0.4996667741545416;
  constexpr double pass_hz = 38.13547087602444;
  constexpr double pass_q = 0.5003270373238773;

  const double k = std::tan(std::numbers::pi * shelf_hz / rate);
  const double high = std::pow(10.0, shelf_gain_db / 20);
  const double mid = std::pow(high, shelf_mid);
  const double a0 = 1 + k / shelf_q + k * k;
  const Biquad shelf{{(high + mid * k / shelf_q + k * k) / a0, 2 * (k * k - high) / a0,
                      (high - mid * k / shelf_q + k * k) / a0},
                     {2 * (k * k - 1) / a0, (1 - k / shelf_q + k * k) / a0}};

  const double kp = std::tan(std::numbers::pi * pass_hz / rate);
  const double p0 = 1 + kp / pass_q + kp * kp;
  const Biquad pass{{1, -2, 1}, {2 * (kp * kp - 1) / p0, (1 - kp / pass_q + kp * kp) / p0}};
  return {shelf, pass};
}

}  // namespace detail

namespace {

constexpr double block_offset_lu = -0.691;  // the standard's offset of the mean square
constexpr std::size_t window = clip_rate * loudness_window_ms / 1000;
constexpr std::size_t hop = clip_rate / 100;  // 10 ms

}  // namespace

double loudness_lufs(std::span<const double> samples) {
  if (samples.empty()) return -std::numeric_limits<double>::infinity();
  const auto weighting = detail::k_weighting(clip_rate);
  detail::Filter shelf(weighting[0]);
  detail::Filter pass(weighting[1]);
  // The K-weighted squares summed from the start, so that any window is a difference.
  std::vector<double> sums(samples.size() + 1, 0.0);
  for (std::size_t n = 0; n < samples.size(); ++n) {
    const double y = pass(shelf(samples[n]));
    sums[n + 1] = sums[n] + y * y;
  }
  const auto in_window = [&](std::size_t end) {
    return (sums[end] - sums[end > window ? end - window : 0]) / static_cast<double>(window);
  };
  double loudest = in_window(samples.size());
  for (std::size_t end = window; end < samples.size(); end += hop) {
    loudest = std::max(loudest, in_window(end));
  }
  if (loudest <= 0) return -std::numeric_limits<double>::infinity();
  return block_offset_lu + 10 * std::log10(loudest);
}

}  // namespace baht

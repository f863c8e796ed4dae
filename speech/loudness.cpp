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

// One biquad running over a signal (transposed direct form II).
class Filter {
 public:
  explicit Filter(const detail::Biquad& c) : c_(c) {}
  double operator()(double x) {
    const double y = c_.b[0] * x + s1_;
    s1_ = c_.b[1] * x - c_.a[0] * y + s2_;
    s2_ = c_.b[2] * x - c_.a[1] * y;
    return y;
  }

 private:
  detail::Biquad c_;
  double s1_ = 0;
  double s2_ = 0;
};

constexpr double block_offset_lu = -0.691;  // the standard's offset of the mean square
constexpr double absolute_gate_lufs = -70;
constexpr double relative_gate_lu = -10;
constexpr std::size_t quarter = clip_rate / 10;  // blocks are four of these, one apart

double lufs(double mean_square) {
  return block_offset_lu + 10 * std::log10(mean_square);
}

// The mean square of the blocks above `gate`, in LUFS; -infinity when there is none.
double gated(const std::vector<double>& blocks, double gate) {
  double sum = 0;
  std::size_t count = 0;
  for (const double z : blocks) {
    if (lufs(z) > gate) {
      sum += z;
      ++count;
    }
  }
  return count == 0 ? -std::numeric_limits<double>::infinity()
                    : lufs(sum / static_cast<double>(count));
}

}  // namespace

double loudness_lufs(std::span<const double> samples) {
  if (samples.empty()) return -std::numeric_limits<double>::infinity();
  const auto weighting = detail::k_weighting(clip_rate);
  Filter shelf(weighting[0]);
  Filter pass(weighting[1]);

  // The K-weighted squares summed a quarter block at a time, over whole repeats.
  const std::size_t loop = static_cast<std::size_t>(loudness_loop_seconds) * clip_rate;
  const std::size_t repeats = (loop + samples.size() - 1) / samples.size();
  std::vector<double> quarters;
  quarters.reserve(repeats * samples.size() / quarter);
  double sum = 0;
  std::size_t in_quarter = 0;
  for (std::size_t r = 0; r < repeats; ++r) {
    for (const double x : samples) {
      const double y = pass(shelf(x));
      sum += y * y;
      if (++in_quarter == quarter) {
        quarters.push_back(sum);
        sum = 0;
        in_quarter = 0;
      }
    }
  }

  std::vector<double> blocks;
  for (std::size_t j = 0; j + 4 <= quarters.size(); ++j) {
    blocks.push_back((quarters[j] + quarters[j + 1] + quarters[j + 2] + quarters[j + 3]) /
                     (4 * quarter));
  }
  const double relative = gated(blocks, absolute_gate_lufs) + relative_gate_lu;
  return gated(blocks, std::max(relative, absolute_gate_lufs));
}

}  // namespace baht

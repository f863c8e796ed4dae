#pragma once

// The loudness of a clip as a listener compares one word with the next: ITU-R
// BS.1770's K-weighting and mean square, over the loudest loudness_window_ms of the
// clip, the windows ending every 10 ms from the first whole one (a clip shorter than
// a window counts as it would between silences). A word is heard by its vowel: the
// standard's integrated loudness gates 400 ms blocks, about a whole word, so that a
// short word with a silent stop closure in it reads quieter than it sounds. The
// shipped clips are levelled by the same rule (clips/loudness.py, through
// libebur128's window loudness).

#include <array>
#include <span>

namespace baht {

inline constexpr int loudness_window_ms = 150;

// The loudness in LUFS of mono samples at the clips' rate, full scale being +-1;
// -infinity for silence or no samples.
[[nodiscard]] double loudness_lufs(std::span<const double> samples);

namespace detail {

// A second-order filter's coefficients, a0 being 1.
struct Biquad {
  std::array<double, 3> b;
  std::array<double, 2> a;
};

// The two stages of the K-weighting at `rate`: the shelf that models the head, then
// the high pass.
[[nodiscard]] std::array<Biquad, 2> k_weighting(double rate);

// One biquad running over a signal (transposed direct form II).
class Filter {
 public:
  explicit Filter(const Biquad& c) : c_(c) {}
  double operator()(double x) {
    const double y = c_.b[0] * x + s1_;
    s1_ = c_.b[1] * x - c_.a[0] * y + s2_;
    s2_ = c_.b[2] * x - c_.a[1] * y;
    return y;
  }

 private:
  Biquad c_;
  double s1_ = 0;
  double s2_ = 0;
};

}  // namespace detail
}  // namespace baht

#pragma once

// The loudness of a clip as ITU-R BS.1770 defines it: K-weighting, the mean square
// over 400 ms blocks 100 ms apart, the blocks under -70 LUFS left out, then those
// more than 10 LU under the mean of the rest. A word lasts about one block, so that
// the clip alone would give the integrated loudness of one block or of none: the
// loudness of a clip is that of the clip repeated end to end for at least
// loudness_loop_seconds, the word as it sounds in a run of itself, every part of it
// counted alike. The shipped clips are levelled by the same rule
// (clips/loudness.py).

#include <array>
#include <span>

namespace baht {

inline constexpr int loudness_loop_seconds = 20;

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

}  // namespace detail
}  // namespace baht

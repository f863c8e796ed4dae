#pragma once

// The format every clip is recorded and saved in, the shipped ones' own: mono 16-bit
// PCM at 22050 Hz.

#include <cstddef>

namespace baht {

inline constexpr int clip_rate = 22050;  // samples a second

// The number of samples in `milliseconds` at the clips' rate, rounded to the nearest.
[[nodiscard]] constexpr std::size_t samples_in(int milliseconds) {
  return static_cast<std::size_t>((clip_rate * milliseconds + 500) / 1000);
}

}  // namespace baht

#pragma once

// The limits a clip must keep to be played: what a voice needs and one word lasts.
// The clip folder is the user's own, so anything may be in it; a clip outside these
// limits is skipped before it is converted, rather than played for an hour or
// converted into more memory than the machine has.

#include <cstdint>
#include <string>

namespace baht::clip_limits {

// Telephone speech is sampled at 8 kHz; 192 kHz is the highest rate of studio
// recordings.
inline constexpr std::uint32_t min_rate = 8000;
inline constexpr std::uint32_t max_rate = 192000;
// The longest Thai word of the table lasts well under a second as spoken; ten
// seconds leaves room for slow speech and silence around it.
inline constexpr std::uint32_t max_seconds = 10;
// 7.1 surround: the most channels SDL converts from.
inline constexpr std::uint32_t max_channels = 8;
// The largest file a clip within the limits can be: ten seconds at 192 kHz of eight
// channels of 32-bit samples is 61.44 MB, and the rest is room for the header and
// other chunks. A larger file is refused before it is read.
inline constexpr std::uint64_t max_file_bytes = std::uint64_t{64} << 20;
static_assert(std::uint64_t{max_seconds} * max_rate * max_channels * 4 < max_file_bytes);

}  // namespace baht::clip_limits

namespace baht {

// A clip as decoded: its samples, not its file.
struct ClipShape {
  std::uint32_t rate = 0;  // frames a second
  std::uint32_t channels = 0;
  std::uint32_t bytes_per_sample = 0;  // of one channel
  std::uint64_t data_bytes = 0;        // all of its samples

  friend bool operator==(const ClipShape&, const ClipShape&) = default;
};

// Why a clip of this shape is not played, in words for a warning; empty when it is
// within clip_limits. A shape without channels or bytes is outside them.
[[nodiscard]] std::string limit_problem(const ClipShape& clip);

// Why a file of `bytes` is not even read; empty when it may hold a clip within the
// limits.
[[nodiscard]] std::string file_size_problem(std::uint64_t bytes);

}  // namespace baht

#pragma once

// What a recorded take becomes before it is saved as a clip, by the rule the shipped
// clips are made with (clips/make-clips.sh): silence trimmed at both ends, short
// fades, the loudness brought to the shipped clips' own. Plain functions on samples,
// so that the rule is tested without a sound device.

#include <cstdint>
#include <span>
#include <vector>

#include "speech/clip_format.h"

namespace baht {

// Why a take is not made into a clip; `none` when it is.
enum class Refusal { none, silence, too_short, too_long, clipped };

// The longest clip taken.
inline constexpr int max_clip_ms = 3000;
// The loudness of every clip, shipped or recorded, in LUFS (speech/loudness.h).
inline constexpr double target_lufs = -18;
// The highest a levelled sample may reach, in dBFS, with room for the peaks between
// samples that a resampling player makes.
inline constexpr double peak_ceiling_dbfs = -1;
// A take whose loudest 50 ms stays below this holds no voice, only the noise of the
// room or the microphone: levelling it would raise that by more than 31 dB.
inline constexpr double voice_floor_dbfs = -45;

struct ProcessedTake {
  Refusal refusal = Refusal::none;
  std::vector<std::int16_t> clip;  // empty when refused
};

// Makes a clip of `take`, mono samples at the clips' rate:
//  1. trims the silence at both ends as sox's `silence 1 0 0.1%` does, at each end
//     up to the first sample where the RMS of the 20 ms up to it reaches -60 dBFS;
//  2. refuses a take that is then empty or quieter than voice_floor_dbfs (silence),
//     shorter than 50 ms, longer than max_clip_ms, or with more than 0.1 % of its
//     samples at full scale (clipped);
//  3. fades it in over 3 ms and out over 10 ms, linearly, and brings its loudness
//     (loudness_lufs) to target_lufs, or less where a peak would pass
//     peak_ceiling_dbfs.
[[nodiscard]] ProcessedTake process_take(std::span<const std::int16_t> take);

// The RMS of `samples` in dBFS, a full-scale square wave being 0 dBFS; -infinity
// for silence or no samples.
[[nodiscard]] double rms_dbfs(std::span<const std::int16_t> samples);

}  // namespace baht

#pragma once

// What a recorded take becomes before it is saved as a clip: the room taken out (its
// rumble, hum and DC offset), its clicks repaired, the silence around the word
// trimmed, short fades, the loudness brought to the shipped clips' own. Plain
// functions on samples, so that the rule is tested without a sound device.

#include <cstdint>
#include <span>
#include <vector>

#include "speech/clip_format.h"

namespace baht {

// Why a take is not made into a clip; `none` when it is.
enum class Refusal { none, silence, too_short, too_long, clipped, clicks };

// The longest clip taken.
inline constexpr int max_clip_ms = 3000;
// The loudness of every clip, shipped or recorded, in LUFS (speech/loudness.h).
inline constexpr double target_lufs = -16.5;
// The highest a levelled sample may reach, in dBFS, with room for the peaks between
// samples that a resampling player makes.
inline constexpr double peak_ceiling_dbfs = -1;
// A take whose loudest 50 ms stays below this holds no voice, only the noise of the
// room or the microphone: levelling it would raise that by more than 31 dB.
inline constexpr double voice_floor_dbfs = -45;
// The word is where the sound comes within this many dB of the take's loudest 50 ms:
// the room's hiss and hum, 30 dB or more under the voice, are trimmed away however
// loud the microphone is.
inline constexpr double trim_below_loudest_db = 35;
// Below this cut-off the take holds no voice, only rumble and mains hum (50, 60 Hz).
inline constexpr double high_pass_hz = 70;
// A clip this much under target_lufs after levelling stays quieter than the other
// words, held down by the ceiling: the recorder says so.
inline constexpr double quiet_by_lu = 1;

struct ProcessedTake {
  Refusal refusal = Refusal::none;
  std::vector<std::int16_t> clip;  // empty when refused
  double lufs = 0;                 // the clip's loudness, when made
  int clicks_repaired = 0;         // clicks found and smoothed over
  // Held down by the peak ceiling: the clip is quieter than the others by more than
  // quiet_by_lu.
  [[nodiscard]] bool quiet() const {
    return refusal == Refusal::none && lufs < target_lufs - quiet_by_lu;
  }
};

// Makes a clip of `take`, mono samples at the clips' rate:
//  1. takes out its DC offset and everything under high_pass_hz (a fourth-order
//     Butterworth high pass);
//  2. finds its clicks, single samples or bursts of at most 2 ms that jump far above
//     the sound around them, and draws the sound straight across each; a take with a
//     longer burst, or more than max_clicks of them, is refused (clicks);
//  3. trims the silence at both ends, up to where the RMS of 20 ms comes within
//     trim_below_loudest_db of the loudest 50 ms (and above -60 dBFS);
//  4. refuses a take that is then empty or quieter than voice_floor_dbfs (silence),
//     shorter than 50 ms, longer than max_clip_ms, or with more than 0.1 % of its
//     samples at full scale (clipped);
//  5. fades it in over 3 ms and out over 10 ms, linearly, and brings its loudness
//     (loudness_lufs) to target_lufs, or less where a peak would pass
//     peak_ceiling_dbfs.
[[nodiscard]] ProcessedTake process_take(std::span<const std::int16_t> take);

inline constexpr int max_clicks = 8;

// The RMS of `samples` in dBFS, a full-scale square wave being 0 dBFS; -infinity
// for silence or no samples.
[[nodiscard]] double rms_dbfs(std::span<const std::int16_t> samples);

}  // namespace baht

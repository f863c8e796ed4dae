#pragma once

// Made-up takes for the tests of recording: stretches of silence, hiss, hum and voice
// (a steady tone), and the measures of the shipped clips worked out again here, so
// that a clip can be checked against them: the loudness measured by libebur128.

#include <cstdint>
#include <span>
#include <vector>

namespace baht::test {

using Samples = std::vector<std::int16_t>;

// `ms` milliseconds of digital silence.
[[nodiscard]] Samples silence(int ms);

// `ms` milliseconds of a 225 Hz tone of peak `amplitude` (values past full scale are
// cut to it), starting and ending near a peak, so that the trim keeps every sample.
[[nodiscard]] Samples voice(int ms, double amplitude);

// `ms` milliseconds of random samples within +-`amplitude`, from a fixed seed.
[[nodiscard]] Samples hiss(int ms, int amplitude);

[[nodiscard]] Samples joined(std::initializer_list<Samples> parts);

// `ms` milliseconds of a sine wave of `hz` and peak `amplitude`: mains hum.
[[nodiscard]] Samples hum(int ms, double hz, double amplitude);

// `a` with `b` added to it, sample by sample, as long as `a`: a voice in a noisy room.
[[nodiscard]] Samples plus(Samples a, const Samples& b);

// `a` with every sample moved by `offset`: a microphone's DC offset.
[[nodiscard]] Samples shifted(Samples a, int offset);

// The loudness of `clip` in LUFS as libebur128 measures it: the loudest of its
// windows of loudness_window_ms, as clips/loudness.py measures the shipped clips.
[[nodiscard]] double ebur128_lufs(std::span<const double> clip);
[[nodiscard]] double ebur128_lufs(std::span<const std::int16_t> clip);

}  // namespace baht::test

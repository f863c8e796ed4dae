#pragma once

// A clip measured from its WAV header, before its samples are read or decoded: a clip
// outside the limits (clip_limits.h) is turned away at the cost of its header, not of
// its whole file and its decoding, so that a refused clip costs no more memory than
// an accepted one.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "speech/clip_limits.h"

namespace baht {

// How much of a file wav_shape is given: the header of every WAV file that is not
// padded with large chunks of other data before its samples.
inline constexpr std::size_t wav_head_bytes = 64 * 1024;

// The shape of the samples that `head`, the first bytes of a file of `file_bytes`,
// announces, as SDL decodes them (16-bit for A-law, µ-law and ADPCM, 32-bit for
// 24-bit PCM), counting only the samples the file holds: never more frames than SDL
// would decode. Nothing when `head` is no RIFF WAVE header with its format and the
// start of its data, or of a format the header cannot tell the length of: SDL then
// decodes the file and says what it makes of it.
[[nodiscard]] std::optional<ClipShape> wav_shape(std::span<const std::uint8_t> head,
                                                 std::uint64_t file_bytes);

}  // namespace baht

#pragma once

// The format every clip is recorded and saved in, the shipped ones' own: mono 16-bit
// PCM at 22050 Hz; and the header of a WAV file, which says what format its samples
// are in.

#include <array>
#include <cstddef>
#include <cstdint>

namespace baht {

inline constexpr int clip_rate = 22050;  // samples a second

// One sample of a clip: signed 16-bit, little-endian in a file.
using ClipSample = std::int16_t;

// A PCM format: by default the clips' own.
struct PcmFormat {
  int rate = clip_rate;  // frames a second
  int channels = 1;
  int bits = 16;  // of one channel's sample: 8 is unsigned, 16 signed
};
inline constexpr PcmFormat clip_format{};
static_assert(clip_format.bits == 8 * sizeof(ClipSample));

// The number of samples in `milliseconds` at the clips' rate, rounded to the nearest.
[[nodiscard]] constexpr std::size_t samples_in(int milliseconds) {
  return static_cast<std::size_t>((clip_rate * milliseconds + 500) / 1000);
}

inline constexpr std::size_t wav_header_bytes = 44;

// The header of a PCM WAV file whose samples, in `format`, take `data_bytes` and
// follow it: the RIFF chunk's header, a format chunk and the data chunk's header,
// every field little-endian.
[[nodiscard]] constexpr std::array<std::uint8_t, wav_header_bytes> wav_header(
    const PcmFormat& format, std::uint32_t data_bytes) {
  std::array<std::uint8_t, wav_header_bytes> header{};
  std::size_t at = 0;
  const auto tag = [&](const char(&text)[5]) {
    for (int i = 0; i < 4; ++i) header[at++] = static_cast<std::uint8_t>(text[i]);
  };
  const auto field = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) header[at++] = static_cast<std::uint8_t>(value >> (8 * i));
  };
  const auto frame_bytes = static_cast<std::uint32_t>(format.channels * format.bits / 8);
  tag("RIFF");
  field(wav_header_bytes - 8 + data_bytes, 4);  // what follows this field
  tag("WAVE");
  tag("fmt ");
  field(16, 4);  // the size of a PCM format chunk
  field(1, 2);   // PCM
  field(static_cast<std::uint32_t>(format.channels), 2);
  field(static_cast<std::uint32_t>(format.rate), 4);
  field(static_cast<std::uint32_t>(format.rate) * frame_bytes, 4);  // bytes a second
  field(frame_bytes, 2);
  field(static_cast<std::uint32_t>(format.bits), 2);
  tag("data");
  field(data_bytes, 4);
  return header;
}

}  // namespace baht

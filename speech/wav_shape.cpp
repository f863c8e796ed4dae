#include "speech/wav_shape.h"

#include <algorithm>
#include <string_view>

namespace baht {
namespace {

// The format tags of the encodings SDL decodes, and the one that carries its real tag
// in an extension.
enum Tag : std::uint16_t {
  pcm = 0x0001,
  ms_adpcm = 0x0002,
  ieee_float = 0x0003,
  a_law = 0x0006,
  mu_law = 0x0007,
  ima_adpcm = 0x0011,
  extensible = 0xFFFE,
};

std::uint16_t u16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
std::uint32_t u32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(u16(bytes, at)) | static_cast<std::uint32_t>(u16(bytes, at + 2))
                                                          << 16;
}
bool is(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view id) {
  return std::equal(id.begin(), id.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

// The fmt chunk's fields that tell the length of the samples.
struct Format {
  std::uint16_t tag = 0;
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint16_t block_bytes = 0;  // nBlockAlign: one frame, or one ADPCM block
  std::uint16_t bits = 0;
  std::uint16_t block_frames =
      0;  // an ADPCM block's frames, as its extension says; 0 if it does not
};

Format format_of(std::span<const std::uint8_t> chunk) {
  Format format{u16(chunk, 0), u16(chunk, 2), u32(chunk, 4), u16(chunk, 12), u16(chunk, 14)};
  const std::size_t extension = chunk.size() >= 18 ? u16(chunk, 16) : 0;
  if (format.tag == extensible && extension >= 22 && chunk.size() >= 40) {
    format.tag = u16(chunk, 24);  // the first two bytes of the SubFormat GUID
  } else if (extension >= 2 && chunk.size() >= 20) {
    format.block_frames = u16(chunk, 18);
  }
  return format;
}

// Frames in an ADPCM block of `block_bytes` at most: a header of `header_bytes` per
// channel holding `header_frames`, then two 4-bit samples a byte.
std::uint64_t adpcm_block_frames(const Format& format, std::uint32_t header_bytes,
                                 std::uint32_t header_frames) {
  const std::uint32_t headers = header_bytes * format.channels;
  if (format.block_bytes < headers) return 0;
  const std::uint64_t most = header_frames + (format.block_bytes - headers) * 2u / format.channels;
  return format.block_frames == 0 ? most : std::min<std::uint64_t>(format.block_frames, most);
}

// The frames that `data_bytes` of samples in `format` decode to, counting whole frames
// and blocks only, and the bytes of each decoded sample; nothing for a format SDL does
// not decode, which it then says itself.
std::optional<ClipShape> decoded(const Format& format, std::uint64_t data_bytes) {
  ClipShape shape{format.rate, format.channels, 0, 0};
  std::uint64_t frames = 0;
  switch (format.tag) {
    case pcm:
    case ieee_float:
    case a_law:
    case mu_law: {
      if (format.tag == pcm && (format.bits == 0 || format.bits > 32 || format.bits % 8 != 0)) {
        return std::nullopt;
      }
      if (format.tag == ieee_float && format.bits != 32) return std::nullopt;
      if ((format.tag == a_law || format.tag == mu_law) && format.bits != 8) return std::nullopt;
      const std::uint32_t file_bytes = format.bits / 8u;
      // 8-bit PCM stays 8-bit, 24-bit becomes 32-bit, A-law and µ-law become 16-bit.
      shape.bytes_per_sample = format.tag == a_law || format.tag == mu_law ? 2
                               : file_bytes == 3                           ? 4
                                                                           : file_bytes;
      const std::uint64_t frame_bytes =
          std::max<std::uint64_t>(format.block_bytes, std::uint64_t{file_bytes} * format.channels);
      frames = frame_bytes == 0 ? 0 : data_bytes / frame_bytes;
      break;
    }
    case ms_adpcm:
    case ima_adpcm: {
      if (format.bits != 4 || format.block_bytes == 0) return std::nullopt;
      shape.bytes_per_sample = 2;
      if (format.channels == 0) break;
      const std::uint64_t block_frames = format.tag == ms_adpcm ? adpcm_block_frames(format, 7, 2)
                                                                : adpcm_block_frames(format, 4, 1);
      frames = data_bytes / format.block_bytes * block_frames;
      break;
    }
    default:
      return std::nullopt;
  }
  shape.data_bytes = frames * format.channels * shape.bytes_per_sample;
  return shape;
}

}  // namespace

std::optional<ClipShape> wav_shape(std::span<const std::uint8_t> head, std::uint64_t file_bytes) {
  if (head.size() < 12 || !is(head, 0, "RIFF") || !is(head, 8, "WAVE")) return std::nullopt;
  std::optional<Format> format;
  // Chunk by chunk, each an id, its size and its bytes padded to an even length, up
  // to the samples.
  for (std::uint64_t at = 12; at + 8 <= head.size();) {
    const auto chunk = static_cast<std::size_t>(at);
    const std::uint32_t size = u32(head, chunk + 4);
    const std::uint64_t body = at + 8;
    if (is(head, chunk, "fmt ")) {
      if (size < 16 || body + 16 > head.size()) return std::nullopt;
      const std::uint64_t in_head = std::min<std::uint64_t>(size, head.size() - body);
      format = format_of(
          head.subspan(static_cast<std::size_t>(body), static_cast<std::size_t>(in_head)));
    } else if (is(head, chunk, "data")) {
      // SDL looks for the format before the samples.
      if (!format) return std::nullopt;
      const std::uint64_t held = file_bytes > body ? file_bytes - body : 0;
      return decoded(*format, std::min<std::uint64_t>(size, held));
    }
    at = body + size + (size & 1u);
  }
  return std::nullopt;
}

}  // namespace baht

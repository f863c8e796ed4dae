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

// The encodings whose samples each take the same bytes, as SDL decodes them: 8-bit
// PCM stays 8-bit, 24-bit PCM becomes 32-bit, A-law and µ-law become 16-bit.
struct SampleEncoding {
  std::uint16_t tag;
  std::uint16_t bits;           // of one sample in the file
  std::uint32_t decoded_bytes;  // of one sample decoded
};
constexpr SampleEncoding sample_encodings[] = {
    {pcm, 8, 1},         {pcm, 16, 2},  {pcm, 24, 4},   {pcm, 32, 4},
    {ieee_float, 32, 4}, {a_law, 8, 2}, {mu_law, 8, 2},
};

// The encodings of 4-bit samples in blocks, decoded to 16 bits: each block starts,
// for each channel, with a header of `header_bytes` that holds `header_frames`.
struct BlockEncoding {
  std::uint16_t tag;
  std::uint32_t header_bytes;
  std::uint32_t header_frames;
};
constexpr BlockEncoding block_encodings[] = {{ms_adpcm, 7, 2}, {ima_adpcm, 4, 1}};

std::uint16_t u16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}
std::uint32_t u32(std::span<const std::uint8_t> bytes, std::size_t at) {
  const std::uint32_t low = u16(bytes, at);
  const std::uint32_t high = u16(bytes, at + 2);
  return low | high << 16;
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
  // An ADPCM block's frames, as the format's extension says; 0 when it does not.
  std::uint16_t block_frames = 0;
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

// The shape of `data_bytes` of samples in `format` as decoded, counting whole frames
// and blocks only; nothing for a format SDL does not decode, which it then says itself.
std::optional<ClipShape> decoded(const Format& format, std::uint64_t data_bytes) {
  const std::uint64_t channels = format.channels;
  for (const SampleEncoding& encoding : sample_encodings) {
    if (encoding.tag != format.tag || encoding.bits != format.bits) continue;
    const std::uint64_t frame_bytes =
        std::max<std::uint64_t>(format.block_bytes, channels * (encoding.bits / 8u));
    const std::uint64_t frames = frame_bytes == 0 ? 0 : data_bytes / frame_bytes;
    return ClipShape{format.rate, format.channels, encoding.decoded_bytes,
                     frames * channels * encoding.decoded_bytes};
  }
  for (const BlockEncoding& encoding : block_encodings) {
    if (encoding.tag != format.tag || format.bits != 4 || format.block_bytes == 0) continue;
    const std::uint64_t headers = encoding.header_bytes * channels;
    if (channels == 0 || format.block_bytes < headers)
      return ClipShape{format.rate, format.channels, 2, 0};
    // Two samples a byte after the headers, whatever the extension claims beyond that.
    std::uint64_t block_frames =
        encoding.header_frames + (format.block_bytes - headers) * 2 / channels;
    if (format.block_frames != 0)
      block_frames = std::min<std::uint64_t>(block_frames, format.block_frames);
    const std::uint64_t frames = data_bytes / format.block_bytes * block_frames;
    return ClipShape{format.rate, format.channels, 2, frames * channels * 2};
  }
  return std::nullopt;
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

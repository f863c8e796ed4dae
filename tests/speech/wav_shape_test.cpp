#include "speech/wav_shape.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "clip_file.h"
#include "test_files.h"

namespace baht {
namespace {

using Bytes = std::vector<std::uint8_t>;

void put(Bytes& bytes, std::uint64_t value, int size) {
  for (int k = 0; k < size; ++k) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * k)));
}

// A chunk: its id, the size it claims, its body and the pad byte of an odd size.
Bytes chunk(std::string_view id, const Bytes& body, std::uint32_t claimed) {
  Bytes bytes(id.begin(), id.end());
  put(bytes, claimed, 4);
  bytes.insert(bytes.end(), body.begin(), body.end());
  if (body.size() % 2 != 0) bytes.push_back(0);
  return bytes;
}
Bytes chunk(std::string_view id, const Bytes& body) {
  return chunk(id, body, static_cast<std::uint32_t>(body.size()));
}

struct Fmt {
  std::uint16_t tag = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = 22050;
  std::uint16_t block_bytes = 2;
  std::uint16_t bits = 16;
  Bytes extension = {};  // after cbSize, which gives its length; neither when empty
};

Bytes fmt(const Fmt& f) {
  Bytes body;
  put(body, f.tag, 2);
  put(body, f.channels, 2);
  put(body, f.rate, 4);
  put(body, std::uint64_t{f.rate} * f.block_bytes, 4);
  put(body, f.block_bytes, 2);
  put(body, f.bits, 2);
  if (!f.extension.empty()) {
    put(body, f.extension.size(), 2);
    body.insert(body.end(), f.extension.begin(), f.extension.end());
  }
  return chunk("fmt ", body);
}

// An ADPCM block's frames, as the extension of its format gives them.
Bytes block_frames(std::uint16_t frames) {
  Bytes extension;
  put(extension, frames, 2);
  return extension;
}

// WAVE_FORMAT_EXTENSIBLE's extension: valid bits, channel mask, then the SubFormat
// GUID, which starts with the format's own tag.
Bytes subformat(std::uint16_t tag) {
  Bytes extension;
  put(extension, 16, 2);
  put(extension, 0x4, 4);
  put(extension, tag, 2);
  for (const int byte : {0, 0, 0, 0, 0x10, 0, 0x80, 0, 0, 0xAA, 0, 0x38, 0x9B, 0x71}) {
    extension.push_back(static_cast<std::uint8_t>(byte));
  }
  return extension;
}

// A RIFF WAVE file's first bytes: the chunks, each in full, and then the header of
// the data chunk, claiming `data_bytes`.
Bytes wave(std::initializer_list<Bytes> chunks, std::uint32_t data_bytes) {
  Bytes body;
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  Bytes data_header = chunk("data", {}, data_bytes);
  body.insert(body.end(), data_header.begin(), data_header.end());
  Bytes riff{'R', 'I', 'F', 'F'};
  put(riff, 4 + body.size() + data_bytes, 4);
  riff.insert(riff.end(), {'W', 'A', 'V', 'E'});
  riff.insert(riff.end(), body.begin(), body.end());
  return riff;
}

Bytes first(Bytes bytes, std::size_t count) {
  bytes.resize(count);
  return bytes;
}

TEST(WavShape, TheSamplesAsDecodedThatTheFileHolds) {
  struct Case {
    const char* why;
    Bytes head;
    std::uint64_t file_bytes;  // the data run to the end of the file
    std::optional<ClipShape> expected;
  };
  const Bytes list = chunk("LIST", Bytes(15, 'x'));  // odd: padded to 16
  const auto pcm16 = [](std::uint32_t data_bytes) { return wave({fmt({})}, data_bytes); };
  const Case cases[] = {
      {"16-bit mono: the frames as they are", pcm16(44100), 44 + 44100,
       ClipShape{22050, 1, 2, 44100}},
      {"only what the file holds of what the chunk claims", pcm16(4'000'000'000), 44 + 44100,
       ClipShape{22050, 1, 2, 44100}},
      {"half a frame is none", pcm16(44101), 44 + 44101, ClipShape{22050, 1, 2, 44100}},
      {"other chunks before the format and the data", wave({list, fmt({}), list}, 100),
       12 + 24 + 24 + 24 + 8 + 100, ClipShape{22050, 1, 2, 100}},
      {"24-bit stereo, decoded to 32 bits",
       wave({fmt({.channels = 2, .rate = 48000, .block_bytes = 6, .bits = 24})}, 6 * 48000),
       44 + 6 * 48000, ClipShape{48000, 2, 4, 8 * 48000}},
      {"32-bit float", wave({fmt({.tag = 3, .block_bytes = 4, .bits = 32})}, 400), 444,
       ClipShape{22050, 1, 4, 400}},
      {"A-law, decoded to 16 bits",
       wave({fmt({.tag = 6, .rate = 8000, .block_bytes = 1, .bits = 8})}, 8000), 44 + 8000,
       ClipShape{8000, 1, 2, 16000}},
      {"extensible PCM",
       wave({fmt({.tag = 0xFFFE,
                  .channels = 1,
                  .block_bytes = 2,
                  .bits = 16,
                  .extension = subformat(1)})},
            200),
       68 + 200, ClipShape{22050, 1, 2, 200}},
      // Whole blocks only: 10 of 1017 frames, and not the 100 bytes of the eleventh.
      {"IMA ADPCM",
       wave({fmt({.tag = 0x11, .block_bytes = 512, .bits = 4, .extension = block_frames(1017)})},
            10 * 512 + 100),
       48 + 10 * 512 + 100, ClipShape{22050, 1, 2, 10 * 1017 * 2}},
      // A block of 1024 bytes of two channels holds 2 + (1024 - 14) frames at most,
      // whatever the format's extension claims.
      {"MS ADPCM claiming more frames than its blocks hold",
       wave({fmt({.tag = 2,
                  .channels = 2,
                  .block_bytes = 1024,
                  .bits = 4,
                  .extension = block_frames(60000)})},
            3 * 1024),
       48 + 3 * 1024, ClipShape{22050, 2, 2, 3 * 1012 * 2 * 2}},
      {"no channels", wave({fmt({.channels = 0})}, 100), 144, ClipShape{22050, 0, 2, 0}},
      {"not a WAV file",
       Bytes{'n', 'o', 't', ' ', 'a', ' ', 'W', 'A', 'V', ' ', 'f', 'i', 'l', 'e'}, 14,
       std::nullopt},
      {"the samples before their format", wave({chunk("data", Bytes(4)), fmt({})}, 100), 200,
       std::nullopt},
      {"no format at all", wave({list}, 100), 144, std::nullopt},
      {"a format SDL does not decode (MPEG)", wave({fmt({.tag = 0x55, .bits = 0})}, 100), 144,
       std::nullopt},
      {"cut off in its format", first(pcm16(100), 30), 30, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(wav_shape(c.head, c.file_bytes), c.expected);
  }
  // The data's start beyond the head: a chunk too large for it before the samples.
  const Bytes padded = wave({chunk("LIST", Bytes(wav_head_bytes, 'x')), fmt({})}, 100);
  EXPECT_EQ(wav_shape(first(padded, wav_head_bytes), padded.size() + 100), std::nullopt);
}

// A clip whose header says it is too long is refused before its samples are read;
// one whose header says nothing of its length is read whole, for SDL to judge.
TEST(ClipFile, IsRefusedByItsHeaderBeforeItsSamplesAreRead) {
  test::TempFolder temp;
  const std::filesystem::path clip = temp.path() / "x5.wav";
  const auto write = [&](const Bytes& head, std::size_t data_bytes) {
    std::ofstream out(clip, std::ios::binary);
    out.write(reinterpret_cast<const char*>(head.data()),
              static_cast<std::streamsize>(head.size()));
    out.write(std::string(data_bytes, '\1').data(), static_cast<std::streamsize>(data_bytes));
  };
  const std::uint32_t eleven_seconds = 11 * 22050 * 2;
  write(wave({fmt({})}, eleven_seconds), eleven_seconds);
  ClipFile read = read_clip_file(clip);
  EXPECT_EQ(read.failure, "it lasts 11.0 s, longer than the 10 s a word may");
  EXPECT_TRUE(read.bytes.empty());

  const std::uint32_t nine_seconds = 9 * 22050 * 2;
  write(wave({fmt({})}, nine_seconds), nine_seconds);
  read = read_clip_file(clip);
  EXPECT_EQ(read.failure, "");
  EXPECT_EQ(read.bytes.size(), 44 + nine_seconds);

  const Bytes unmeasured =
      wave({chunk("LIST", Bytes(wav_head_bytes, 'x')), fmt({})}, eleven_seconds);
  write(unmeasured, eleven_seconds);
  read = read_clip_file(clip);
  EXPECT_EQ(read.failure, "");
  EXPECT_EQ(read.bytes.size(), unmeasured.size() + eleven_seconds);
}

}  // namespace
}  // namespace baht

#pragma once

// Files for the speech tests: a temporary folder, WAV clips written on the spot, and
// the raw samples SDL's disk driver captures.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "speech/clip_format.h"

namespace baht::test {

// A fresh empty folder under the system's temporary folder, removed with everything
// in it when this object goes.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// 8 bits are unsigned, 16 signed little-endian, as in any PCM WAV; by default the
// clips' own format.
using WavFormat = PcmFormat;

// Waits up to `bound` for `file` to hold at least one byte; false when it does not.
[[nodiscard]] bool wait_until_written(const std::filesystem::path& file,
                                      std::chrono::milliseconds bound);

// Writes a PCM WAV file holding `data`, which is already laid out as `format` says.
void write_wav(const std::filesystem::path& file, const WavFormat& format,
               std::span<const std::uint8_t> data);

// Writes the header of a PCM WAV file whose data chunk claims `data_bytes`, and makes
// the file that long with a hole after the header: a clip of any size, all silence,
// that takes no room on the disk.
void write_sparse_wav(const std::filesystem::path& file, const WavFormat& format,
                      std::uint64_t data_bytes);

// 16-bit samples as the little-endian bytes of a WAV file or of the capture.
[[nodiscard]] std::vector<std::uint8_t> little_endian(std::span<const std::int16_t> samples);

// The samples of a raw capture of signed 16-bit little-endian samples; empty when
// the file does not exist.
[[nodiscard]] std::vector<std::int16_t> read_capture(const std::filesystem::path& file);

// The samples of a 16-bit PCM WAV file, found by walking its chunks to "data".
[[nodiscard]] std::vector<std::int16_t> read_wav_samples(const std::filesystem::path& file);

}  // namespace baht::test

/*
 * Makes scratch folders for tests and turns 16-bit samples into file bytes and back. Both writers
 * put a header from the same helper first, then either real data or a hole. Both readers load the
 * whole file and decode its bytes in pairs, the WAV one after walking the chunks to find where the
 * samples begin. Nothing is shared between calls.
 */
#include "test_files.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace baht::test {
namespace {

void write_header(std::ofstream& out, const WavFormat& format, std::uint32_t data_bytes) {
  const auto header = wav_header(format, data_bytes);
  out.write(reinterpret_cast<const char*>(header.data()), header.size());
}

}  // namespace

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "baht-speech-XXXXXX").string();
  // mkdtemp replaces the X's in place, so pattern holds the real folder name only after this call.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(path_, ignored);
}

bool wait_until_written(const std::filesystem::path& file, std::chrono::milliseconds bound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  for (;;) {
    std::error_code not_yet;
    const auto bytes = std::filesystem::file_size(file, not_yet);
    if (!not_yet && bytes > 0) return true;
    // Tested after the look at the file, so even a bound of zero checks once.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

void write_wav(const std::filesystem::path& file, const WavFormat& format,
               std::span<const std::uint8_t> data) {
  const auto size = static_cast<std::uint32_t>(data.size());
  std::ofstream out(file, std::ios::binary);
  write_header(out, format, size);
  out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(size));
  if (!out) throw std::runtime_error("could not write " + file.string());
}

void write_sparse_wav(const std::filesystem::path& file, const WavFormat& format,
                      std::uint64_t data_bytes) {
  // The RIFF size field is 32 bits wide and counts the header after its first 8 bytes plus the
  // data, so that sum must fit.
  if (data_bytes > 0xffffffff - (wav_header_bytes - 8))
    throw std::runtime_error("no WAV holds that much");
  {
    std::ofstream out(file, std::ios::binary);
    write_header(out, format, static_cast<std::uint32_t>(data_bytes));
    if (!out) throw std::runtime_error("could not write " + file.string());
  }
  std::filesystem::resize_file(file, wav_header_bytes + data_bytes);
}

std::vector<std::uint8_t> little_endian(std::span<const std::int16_t> samples) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(samples.size() * 2);
  for (const std::int16_t sample : samples) {
    // Going through unsigned keeps the bit pattern: -2 becomes 0xfffe, stored as fe, ff.
    const auto bits = static_cast<std::uint16_t>(sample);
    bytes.push_back(static_cast<std::uint8_t>(bits & 0xff));
    bytes.push_back(static_cast<std::uint8_t>(bits >> 8));
  }
  return bytes;
}

namespace {

std::vector<std::int16_t> samples_of(std::span<const unsigned char> bytes) {
  // Halving rounds down, so an odd last byte is dropped.
  std::vector<std::int16_t> samples(bytes.size() / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(bytes[2 * i] | bytes[2 * i + 1] << 8);
  }
  return samples;
}

std::vector<unsigned char> read_bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  // A file that cannot be opened gives no bytes: read_capture then returns empty, while
  // read_wav_samples throws.
  return {std::istreambuf_iterator<char>(in), {}};
}

std::uint32_t get32(std::span<const unsigned char> bytes, std::size_t at) {
  // The top byte is widened before its shift, which could otherwise reach the sign bit of an int.
  // The caller ensures that four bytes exist from at.
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
         static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

}  // namespace

std::vector<std::int16_t> read_capture(const std::filesystem::path& file) {
  return samples_of(read_bytes(file));
}

std::vector<std::int16_t> read_wav_samples(const std::filesystem::path& file) {
  const std::vector<unsigned char> bytes = read_bytes(file);
  const std::span<const unsigned char> all(bytes);
  // Starts past the 12-byte RIFF/WAVE preamble. A 16-byte chunk there moves at to 12 + 8 + 16 =
  // 36.
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::uint32_t size = get32(all, at + 4);
    if (std::string_view(reinterpret_cast<const char*>(&bytes[at]), 4) == "data") {
      // A size larger than what is left, as in a truncated file, is cut to the bytes present.
      return samples_of(all.subspan(at + 8, std::min<std::size_t>(size, bytes.size() - at - 8)));
    }
    at += 8 + size + (size & 1);  // chunks are padded to an even size
  }
  throw std::runtime_error("no data chunk in " + file.string());
}

}  // namespace baht::test

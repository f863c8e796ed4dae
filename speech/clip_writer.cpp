#include "speech/clip_writer.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>
#include <vector>

#include "speech/clip_format.h"

namespace baht {
namespace {

namespace fs = std::filesystem;

std::string failed(std::string_view what, const fs::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error) + ".";
}

// Writes all of `bytes`, going on after a signal or a short write. 0, or the error.
int write_all(int descriptor, std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes = bytes.subspan(static_cast<std::size_t>(written));
  }
  return 0;
}

// The clip's bytes into the new file `descriptor`, on the disk, and the file closed.
// 0, or the error; the descriptor is closed either way.
int write_durably(int descriptor, std::span<const std::uint8_t> bytes) {
  int error = write_all(descriptor, bytes);
  if (error == 0 && ::fsync(descriptor) != 0) error = errno;
  // A network file system may report a failed write only here.
  if (::close(descriptor) != 0 && error == 0) error = errno;
  return error;
}

// Makes a rename in `folder` durable. Some file systems cannot flush a folder; the
// new clip is in place by then whatever this says, so its result is not looked at.
void flush_folder(const fs::path& folder) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  (void)::fsync(descriptor);
  ::close(descriptor);
}

// The bytes of a WAV file holding `samples`, in the clips' format.
std::vector<std::uint8_t> wav_file(std::span<const ClipSample> samples) {
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * sizeof(ClipSample));
  const auto header = wav_header(clip_format, data_bytes);
  std::vector<std::uint8_t> out(header.begin(), header.end());
  out.reserve(header.size() + data_bytes);
  for (const ClipSample sample : samples) {
    const auto bits = static_cast<std::uint16_t>(sample);
    out.insert(out.end(), {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8)});
  }
  return out;
}

}  // namespace

std::string save_clip(const fs::path& file, std::span<const std::int16_t> samples) {
  const fs::path folder = file.parent_path();
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return failed("Could not create the folder", folder, error.value());

  // A hidden name that no clip has, unique, created afresh: never an existing file.
  std::string hidden = ".";
  hidden += file.filename().string();
  hidden += ".XXXXXX";
  std::string temporary = (folder / hidden).string();
  const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
  if (descriptor < 0) return failed("Could not write in the folder", folder, errno);

  if (const int failure = write_durably(descriptor, wav_file(samples)); failure != 0) {
    ::unlink(temporary.c_str());
    return failed("Could not save", file, failure);
  }
  if (::rename(temporary.c_str(), file.c_str()) != 0) {
    const int failure = errno;
    ::unlink(temporary.c_str());
    return failed("Could not save", file, failure);
  }
  flush_folder(folder);
  return {};
}

std::string remove_clip(const fs::path& file) {
  std::error_code error;
  fs::remove(file, error);
  if (error) return failed("Could not delete", file, error.value());
  return {};
}

}  // namespace baht

#pragma once

// Opening a file that must be a regular one, safely whatever stands at its path: the
// clip folder is the user's, and a FIFO, a device or a socket named like a clip, or
// like the sound module, must not stop the program.

#include <cstdint>
#include <filesystem>
#include <string>

namespace baht {

// An open file, closed with this object.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  FileDescriptor& operator=(FileDescriptor&&) = delete;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  [[nodiscard]] int get() const { return fd_; }

 private:
  int fd_;
};

struct RegularFile {
  FileDescriptor file;     // open for reading when `failure` is empty
  std::uint64_t size = 0;  // in bytes, when it was opened
  std::string failure;     // why it was not opened, in words; empty when it was
};

// Opens `path` for reading when it is a regular file (a link to one counts). Opening
// never blocks, and anything else is turned away, saying what it is.
[[nodiscard]] RegularFile open_regular_file(const std::filesystem::path& path);

}  // namespace baht

#include "clip_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "speech/clip_limits.h"

namespace baht {
namespace {

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  [[nodiscard]] int get() const { return fd_; }

 private:
  int fd_;
};

std::string kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  return "not a file";
}

std::string not_regular(mode_t mode) {
  return "it is not a regular file but " + kind_of(mode);
}

ClipFile failed(std::string why) {
  return {{}, std::move(why)};
}

std::string with_errno(const char* what, int error) {
  return std::string(what) + ": " + std::strerror(error);
}

}  // namespace

ClipFile read_clip_file(const std::filesystem::path& clip) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes; with it,
  // what is not a regular file is opened at once and turned away below.
  const FileDescriptor file(::open(clip.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    const int error = errno;
    // A socket cannot be opened at all; naming what it is says more than ENXIO.
    struct stat what {};
    if (::stat(clip.c_str(), &what) == 0 && !S_ISREG(what.st_mode)) {
      return failed(not_regular(what.st_mode));
    }
    return failed(with_errno("it cannot be opened", error));
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return failed(with_errno("fstat failed", errno));
  if (!S_ISREG(status.st_mode)) return failed(not_regular(status.st_mode));
  const auto size = static_cast<std::uint64_t>(status.st_size);
  if (std::string problem = file_size_problem(size); !problem.empty()) return failed(problem);

  // Up to the size fstat gave: a file that grows meanwhile is read as it was, and the
  // memory stays within the limit.
  ClipFile read;
  read.bytes.resize(static_cast<std::size_t>(size));
  std::size_t filled = 0;
  while (filled < read.bytes.size()) {
    const ssize_t got = ::read(file.get(), read.bytes.data() + filled, read.bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failed(with_errno("it cannot be read", errno));
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  read.bytes.resize(filled);
  return read;
}

}  // namespace baht

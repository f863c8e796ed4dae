#include "regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace baht {
namespace {

std::string kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  return "not a file";
}

RegularFile failed(std::string why) {
  return {FileDescriptor(), 0, std::move(why)};
}

std::string not_regular(mode_t mode) {
  return "it is not a regular file but " + kind_of(mode);
}

std::string with_errno(const char* what, int error) {
  return std::string(what) + ": " + std::strerror(error);
}

}  // namespace

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

RegularFile open_regular_file(const std::filesystem::path& path) {
  // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes; with it,
  // what is not a regular file is opened at once and turned away below.
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    const int error = errno;
    // A socket cannot be opened at all; naming what it is says more than ENXIO.
    struct stat what {};
    if (::stat(path.c_str(), &what) == 0 && !S_ISREG(what.st_mode)) {
      return failed(not_regular(what.st_mode));
    }
    return failed(with_errno("it cannot be opened", error));
  }
  struct stat status {};
  if (::fstat(file.get(), &status) != 0) return failed(with_errno("fstat failed", errno));
  if (!S_ISREG(status.st_mode)) return failed(not_regular(status.st_mode));
  return {std::move(file), static_cast<std::uint64_t>(status.st_size), {}};
}

}  // namespace baht

/*
 * Hands pending bytes to a descriptor, going on after short writes and EINTR. The first other
 * error is kept, and from then on flush only discards what is pending.
 */
#include "cli/output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace baht::cli {

Output::Output(int descriptor) : descriptor_(descriptor) {}

void Output::flush() {
  const char* next = pending_.data();
  std::size_t left = pending_.size();
  while (left > 0 && error_ == 0) {
    const ssize_t wrote = ::write(descriptor_, next, left);
    if (wrote >= 0) {
      next += wrote;
      left -= static_cast<std::size_t>(wrote);
    } else if (errno != EINTR) {
      error_ = errno;
    }
  }
  pending_.clear();
}

void hold_standard_descriptors() {
  for (const int descriptor : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    if (::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF) continue;
    // Opened the wrong way round, so that reading input or writing output fails here instead of
    // seeming to succeed.
    const int wrong_way = descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY;
    // open() takes the lowest free number, which is this one: those below are open.
    const int held = ::open("/dev/null", wrong_way);
    if (held != descriptor && held != -1) ::close(held);
  }
}

}  // namespace baht::cli

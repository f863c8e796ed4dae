#include "clip_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "regular_file.h"
#include "speech/clip_limits.h"

namespace baht {
namespace {

ClipFile failed(std::string why) {
  return {{}, std::move(why)};
}

}  // namespace

ClipFile read_clip_file(const std::filesystem::path& clip) {
  const RegularFile file = open_regular_file(clip);
  if (!file.failure.empty()) return failed(file.failure);
  if (std::string problem = file_size_problem(file.size); !problem.empty()) return failed(problem);

  // Up to the size fstat gave: a file that grows meanwhile is read as it was, and the
  // memory stays within the limit.
  ClipFile read;
  read.bytes.resize(static_cast<std::size_t>(file.size));
  std::size_t filled = 0;
  while (filled < read.bytes.size()) {
    const ssize_t got =
        ::read(file.file.get(), read.bytes.data() + filled, read.bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return failed(std::string("it cannot be read: ") + std::strerror(errno));
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  read.bytes.resize(filled);
  return read;
}

}  // namespace baht

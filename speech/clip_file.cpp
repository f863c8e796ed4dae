#include "clip_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>

#include "regular_file.h"
#include "speech/clip_limits.h"
#include "speech/wav_shape.h"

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
  // memory stays within the limit. The header first, and the rest only when the
  // header announces a clip within the limits: a clip of an hour is turned away at the
  // cost of its header.
  ClipFile read;
  const auto size = static_cast<std::size_t>(file.size);
  read.bytes.resize(std::min(size, wav_head_bytes));
  std::size_t filled = 0;
  auto read_up_to = [&](std::size_t end) {
    while (filled < end) {
      const ssize_t got = ::read(file.file.get(), read.bytes.data() + filled, end - filled);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return std::string("it cannot be read: ") + std::strerror(errno);
      if (got == 0) break;
      filled += static_cast<std::size_t>(got);
    }
    return std::string();
  };
  if (std::string failure = read_up_to(read.bytes.size()); !failure.empty()) return failed(failure);
  const auto head = std::span(read.bytes).first(filled);
  if (const auto shape = wav_shape(head, file.size)) {
    if (std::string problem = limit_problem(*shape); !problem.empty()) return failed(problem);
  }
  if (filled == read.bytes.size()) {
    read.bytes.resize(size);
    if (std::string failure = read_up_to(size); !failure.empty()) return failed(failure);
  }
  read.bytes.resize(filled);
  return read;
}

}  // namespace baht

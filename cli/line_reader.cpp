#include "cli/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

namespace baht::cli {
namespace {

constexpr std::size_t first_capacity = 1 << 16;

std::string_view without_cr(std::string_view line) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  return line;
}

}  // namespace

void LineReader::Free::operator()(char* memory) const {
  std::free(memory);
}

LineReader::LineReader(int descriptor, std::function<bool()> before_waiting)
    : descriptor_(descriptor),
      before_waiting_(std::move(before_waiting)),
      buffer_(static_cast<char*>(std::malloc(first_capacity))),
      capacity_(first_capacity) {
  if (!buffer_) throw std::bad_alloc();
}

bool LineReader::input_ready() const {
  pollfd input{.fd = descriptor_, .events = POLLIN, .revents = 0};
  return ::poll(&input, 1, 0) > 0;
}

LineReader::Status LineReader::refill() {
  // Keep the unfinished line, moved to the front; grow only for a line longer than
  // the whole buffer.
  std::memmove(buffer_.get(), buffer_.get() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  if (end_ == capacity_) {
    char* grown = static_cast<char*>(std::realloc(buffer_.get(), capacity_ * 2));
    if (grown == nullptr) return Status::out_of_memory;
    static_cast<void>(buffer_.release());
    buffer_.reset(grown);
    capacity_ *= 2;
  }
  // A file or a busy pipe is read on at once; only input that would keep the
  // program waiting lets the caller write out its answers first.
  if (!input_ready() && !before_waiting_()) {
    at_end_ = true;
    return Status::end;
  }
  for (;;) {
    const ssize_t got = ::read(descriptor_, buffer_.get() + end_, capacity_ - end_);
    if (got > 0) {
      end_ += static_cast<std::size_t>(got);
      return Status::line;
    }
    if (got == 0) {
      at_end_ = true;
      return Status::end;
    }
    if (errno != EINTR) {
      error_ = errno;
      return Status::read_error;
    }
  }
}

LineReader::Status LineReader::next(std::string_view& line) {
  std::size_t scanned = begin_;
  for (;;) {
    const char* start = buffer_.get() + begin_;
    const auto* found =
        static_cast<const char*>(std::memchr(buffer_.get() + scanned, '\n', end_ - scanned));
    if (found != nullptr) {
      const auto length = static_cast<std::size_t>(found - start);
      begin_ += length + 1;
      line = without_cr({start, length});
      return Status::line;
    }
    const std::size_t pending = end_ - begin_;
    const Status status = at_end_ ? Status::end : refill();
    if (status == Status::end) {
      if (pending == 0) return Status::end;
      line = without_cr({buffer_.get() + begin_, pending});
      begin_ = end_;
      return Status::line;
    }
    if (status != Status::line) return status;
    scanned = begin_ + pending;
  }
}

}  // namespace baht::cli

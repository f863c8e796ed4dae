#include "cli/line_reader.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <new>

namespace baht::cli {
namespace {

constexpr std::size_t first_capacity = 1 << 16;
// The longest line with its CR and LF: a line still unfinished at this length is
// longer than any handed on, whatever comes next.
constexpr std::size_t largest_capacity = LineReader::longest_line + 2;
static_assert(LineReader::kept_start < first_capacity);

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
    const std::size_t grown_capacity = std::min(capacity_ * 2, largest_capacity);
    char* grown = static_cast<char*>(std::realloc(buffer_.get(), grown_capacity));
    if (grown == nullptr) return Status::out_of_memory;
    static_cast<void>(buffer_.release());
    buffer_.reset(grown);
    capacity_ = grown_capacity;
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

LineReader::Status LineReader::hand_on(std::string_view found, std::string_view& line) {
  line = without_cr(found);
  if (line.size() <= longest_line) return Status::line;
  skipped_ = line.size();
  line = line.substr(0, kept_start);
  return Status::too_long;
}

LineReader::Status LineReader::skip_long_line(std::string_view& line) {
  // Only the line's start is kept; the rest is counted as it is read, in the buffer
  // after the start, and thrown away.
  std::memmove(buffer_.get(), buffer_.get() + begin_, kept_start);
  std::size_t length = end_ - begin_;
  char last = buffer_.get()[end_ - 1];
  begin_ = 0;
  for (;;) {
    end_ = kept_start;
    const Status status = at_end_ ? Status::end : refill();
    if (status == Status::end) {  // a last line without a line feed
      begin_ = end_;
      break;
    }
    if (status != Status::line) return status;
    const char* read = buffer_.get() + kept_start;
    const std::size_t got = end_ - kept_start;
    const auto* found = static_cast<const char*>(std::memchr(read, '\n', got));
    if (found == nullptr) {
      length += got;
      last = read[got - 1];
      continue;
    }
    length += static_cast<std::size_t>(found - read);
    if (found != read) last = found[-1];
    // What follows the line feed is the next line's.
    begin_ = static_cast<std::size_t>(found + 1 - buffer_.get());
    break;
  }
  skipped_ = last == '\r' ? length - 1 : length;
  line = {buffer_.get(), kept_start};
  return Status::too_long;
}

LineReader::Status LineReader::next(std::string_view& line) {
  std::size_t scanned = begin_;
  for (;;) {
    const auto* found =
        static_cast<const char*>(std::memchr(buffer_.get() + scanned, '\n', end_ - scanned));
    if (found != nullptr) {
      const char* start = buffer_.get() + begin_;
      const auto length = static_cast<std::size_t>(found - start);
      begin_ += length + 1;
      return hand_on({start, length}, line);
    }
    const std::size_t pending = end_ - begin_;
    if (pending == largest_capacity) return skip_long_line(line);
    const Status status = at_end_ ? Status::end : refill();
    if (status == Status::end) {
      if (pending == 0) return Status::end;
      const char* start = buffer_.get() + begin_;
      begin_ = end_;
      return hand_on({start, pending}, line);
    }
    if (status != Status::line) return status;
    scanned = begin_ + pending;
  }
}

}  // namespace baht::cli

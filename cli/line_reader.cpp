#include "line_reader.h"

#include <cstring>

namespace baht::cli {

LineReader::LineReader(std::FILE* input) : input_(input), buffer_(1 << 16) {}

bool LineReader::refill() {
  if (at_end_) return false;
  // Keep the unfinished line, moved to the front; grow only for a line longer than
  // the whole buffer.
  std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
  end_ -= begin_;
  begin_ = 0;
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, input_);
  if (got == 0) at_end_ = true;
  end_ += got;
  return got != 0;
}

bool LineReader::next(std::string_view& line) {
  std::size_t scanned = begin_;
  for (;;) {
    const char* start = buffer_.data() + begin_;
    const char* found =
        static_cast<const char*>(std::memchr(buffer_.data() + scanned, '\n', end_ - scanned));
    if (found != nullptr) {
      std::size_t length = static_cast<std::size_t>(found - start);
      begin_ += length + 1;
      if (length > 0 && start[length - 1] == '\r') --length;
      line = {start, length};
      return true;
    }
    const std::size_t pending = end_ - begin_;
    if (!refill()) {
      if (pending == 0) return false;
      line = {buffer_.data() + begin_, pending};
      if (line.ends_with('\r')) line.remove_suffix(1);
      begin_ = end_;
      return true;
    }
    scanned = begin_ + pending;
  }
}

}  // namespace baht::cli

#pragma once

// Reads a file descriptor one line at a time through a large buffer, so that files
// of millions of amounts are read at the speed of the disk, while a line typed in a
// terminal or written by a coprocess is handed on as soon as it is complete.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace baht::cli {

class LineReader {
 public:
  // `before_waiting` runs before any read that would have to wait for more input,
  // so that the caller can first write out what it holds; when it returns false,
  // nothing more is wanted, and the input ends there.
  LineReader(int descriptor, std::function<bool()> before_waiting);

  enum class Status {
    line,           // `line` is the next line
    end,            // the input has ended: once, for good
    read_error,     // read(2) failed; error() says why
    out_of_memory,  // a line outgrew the memory there is; see unfinished()
  };

  // The next line without its LF or CRLF, valid until the next call. A last line
  // without a line feed still counts.
  Status next(std::string_view& line);

  // The errno of a read_error.
  [[nodiscard]] int error() const { return error_; }
  // After out_of_memory: the part of the line that was read, and still held.
  [[nodiscard]] std::string_view unfinished() const {
    return {buffer_.get() + begin_, end_ - begin_};
  }

 private:
  struct Free {
    void operator()(char* memory) const;
  };

  Status refill();
  [[nodiscard]] bool input_ready() const;

  int descriptor_;
  std::function<bool()> before_waiting_;
  // realloc'd, so that a long line grows its buffer in place where it can: a line
  // needs little more memory than its own length.
  std::unique_ptr<char, Free> buffer_;
  std::size_t capacity_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
  int error_ = 0;
};

}  // namespace baht::cli

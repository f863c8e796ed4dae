#pragma once

// Reads a file descriptor one line at a time through a large buffer, so that files
// of millions of amounts are read at the speed of the disk, while a line typed in a
// terminal or written by a coprocess is handed on as soon as it is complete. Whatever
// the input, the reader holds at most one line of longest_line bytes: a longer line
// is skipped to its end in the same memory.

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace baht::cli {

class LineReader {
 public:
  // No amount comes near this many bytes; a line longer than this is not handed on.
  static constexpr std::size_t longest_line = std::size_t{1} << 20;
  // How much of a longer line's start is kept to name it by.
  static constexpr std::size_t kept_start = 64;

  // `before_waiting` runs before any read that would have to wait for more input,
  // so that the caller can first write out what it holds; when it returns false,
  // nothing more is wanted, and the input ends there.
  LineReader(int descriptor, std::function<bool()> before_waiting);

  enum class Status {
    line,           // `line` is the next line
    too_long,       // the next line had more than longest_line bytes and has been
                    // skipped: `line` is its first kept_start bytes, skipped() its length
    end,            // the input has ended: once, for good
    read_error,     // read(2) failed; error() says why
    out_of_memory,  // no memory for the buffer a line needs; see unfinished()
  };

  // The next line without its LF or CRLF, valid until the next call. A last line
  // without a line feed still counts.
  Status next(std::string_view& line);

  // The errno of a read_error.
  [[nodiscard]] int error() const { return error_; }
  // After too_long: the length of the line skipped, without its LF or CRLF.
  [[nodiscard]] std::size_t skipped() const { return skipped_; }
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
  // Hands on a line found whole in the buffer, or names it as too long.
  Status hand_on(std::string_view found, std::string_view& line);
  // Reads on to the end of a line already longer than any handed on, which starts at
  // begin_ and fills the buffer, keeping only its start.
  Status skip_long_line(std::string_view& line);

  int descriptor_;
  std::function<bool()> before_waiting_;
  // realloc'd, so that a long line grows its buffer in place where it can, up to
  // room for the longest line with its CRLF.
  std::unique_ptr<char, Free> buffer_;
  std::size_t capacity_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
  int error_ = 0;
  std::size_t skipped_ = 0;
};

}  // namespace baht::cli

#pragma once

// Reads a stream one line at a time through a large buffer, so that files of millions
// of amounts are read at the speed of the disk.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace baht::cli {

class LineReader {
 public:
  explicit LineReader(std::FILE* input);

  // The next line without its LF or CRLF, valid until the next call; false at the
  // end of the input. A last line without a line feed still counts.
  bool next(std::string_view& line);

 private:
  bool refill();

  std::FILE* input_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
};

}  // namespace baht::cli

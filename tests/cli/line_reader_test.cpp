// The line reader on inputs at and beyond its longest line: what is handed on, what
// is skipped and how long it was, and the lines after it.

#include "cli/line_reader.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

using baht::cli::LineReader;
using namespace std::chrono_literals;
constexpr std::size_t longest = LineReader::longest_line;

// What next() gave: a line, or the start and length of a line skipped.
struct Got {
  LineReader::Status status;
  std::string line;
  std::size_t skipped = 0;
  friend bool operator==(const Got&, const Got&) = default;
};

void PrintTo(const Got& got, std::ostream* out) {
  *out << static_cast<int>(got.status) << " \"" << got.line.substr(0, 8) << "\"..."
       << got.line.size() << " bytes, skipped " << got.skipped;
}

std::vector<Got> read_all(LineReader& reader) {
  std::vector<Got> got;
  for (;;) {
    std::string_view line;
    const LineReader::Status status = reader.next(line);
    if (status == LineReader::Status::end) return got;
    got.push_back(
        {status, std::string(line), status == LineReader::Status::too_long ? reader.skipped() : 0});
    if (status != LineReader::Status::line && status != LineReader::Status::too_long) return got;
  }
}

Got line(std::string text) {
  return {LineReader::Status::line, std::move(text)};
}
Got too_long(char first, std::size_t length) {
  std::string start(LineReader::kept_start, 'a');
  start[0] = first;
  return {LineReader::Status::too_long, start, length};
}

TEST(LineReader, LinesLongerThanTheLongestAreSkippedToTheirEnd) {
  const std::string a(longest, 'a');
  // The reader reads a file in pieces of its buffer less the start it keeps: this
  // line's CR ends one piece and its LF starts the next.
  const std::size_t split = 2 * (longest + 2) - LineReader::kept_start - 1;
  struct Case {
    const char* name;
    std::string input;
    std::vector<Got> got;
  };
  const Case cases[] = {
      {"the longest, LF", a + "\n7\n", {line(a), line("7")}},
      {"the longest, CRLF", a + "\r\n7", {line(a), line("7")}},
      {"the longest, last", a, {line(a)}},
      {"one byte more, LF", "b" + a + "\n7\n", {too_long('b', longest + 1), line("7")}},
      {"one byte more, CRLF", "b" + a + "\r\n7", {too_long('b', longest + 1), line("7")}},
      {"one byte more, last", "b" + a, {too_long('b', longest + 1)}},
      {"many times more, CRLF",
       "b" + a + a + a + "\r\n\n7",
       {too_long('b', 3 * longest + 1), line(""), line("7")}},
      {"CR and LF read apart",
       "b" + std::string(split - 1, 'a') + "\r\n7",
       {too_long('b', split), line("7")}},
      {"two in a row",
       "b" + a + "\nc" + a + "\n7",
       {too_long('b', longest + 1), too_long('c', longest + 1), line("7")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int file = ::memfd_create("input", 0);
    ASSERT_NE(file, -1);
    ASSERT_EQ(::write(file, c.input.data(), c.input.size()), static_cast<ssize_t>(c.input.size()));
    ASSERT_EQ(::lseek(file, 0, SEEK_SET), 0);
    LineReader reader(file, [] { return true; });
    EXPECT_EQ(read_all(reader), c.got);
    ::close(file);
  }
}

// A line without end is skipped as it arrives, with the caller given its turn before
// each wait, until its line feed comes.
TEST(LineReader, ALongLineArrivingInPiecesIsSkippedAsItComes) {
  int pipe_ends[2];
  ASSERT_EQ(::pipe(pipe_ends), 0);
  const std::size_t length = 3 * longest;
  std::atomic<int> waits = 0;
  std::thread writer([&] {
    const std::string piece(4096, 'a');
    for (std::size_t written = 0; written < length; written += piece.size()) {
      // Half the line is held back until the reader has waited for it, which it does
      // only once it has read what came, so that it cannot have waited for the end
      // of the line before skipping it, however the two threads are scheduled.
      while (written == length / 2 && waits == 0) std::this_thread::sleep_for(1ms);
      ASSERT_EQ(::write(pipe_ends[1], piece.data(), piece.size()), 4096);
    }
    ASSERT_EQ(::write(pipe_ends[1], "\n7\n", 3), 3);
    ::close(pipe_ends[1]);
  });
  LineReader reader(pipe_ends[0], [&] {
    ++waits;
    return true;
  });
  EXPECT_EQ(read_all(reader), (std::vector<Got>{too_long('a', length), line("7")}));
  writer.join();
  EXPECT_GT(waits, 0);
  ::close(pipe_ends[0]);
}

}  // namespace

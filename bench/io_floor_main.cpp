// The I/O floor of baht-words: the time it would take if reading the amounts cost
// nothing. Reads the amounts from standard input with baht-words' own line reader
// and, for each, writes the next line of ANSWERS (what baht-words printed for them,
// made beforehand) through the same output buffer, flushed by the same rules.
//   baht-io-floor ANSWERS <amounts >out
// scripts/bench-cli times it beside baht-words, once with plain answers and once
// with JSON ones.

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string_view>

#include "cli/line_reader.h"
#include "cli/output.h"

namespace {

// As baht-words flushes its lines.
constexpr std::size_t flush_at = 1 << 16;

// The whole file, mapped and read in ahead, so that taking a line of it costs no
// more than copying it.
std::string_view map_whole(const char* path) {
  const int file = ::open(path, O_RDONLY);
  struct stat about {};
  if (file == -1 || ::fstat(file, &about) != 0) return {};
  const auto size = static_cast<std::size_t>(about.st_size);
  void* mapped =
      size == 0 ? nullptr : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
  ::close(file);
  if (mapped == MAP_FAILED) return {};
  return {static_cast<const char*>(mapped), size};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: baht-io-floor ANSWERS <amounts >out\n", stderr);
    return 2;
  }
  const std::string_view answers = map_whole(argv[1]);
  baht::cli::Output out(STDOUT_FILENO);
  baht::cli::LineReader lines(STDIN_FILENO, [&] {
    out.flush();
    return !out.failed();
  });
  std::size_t next = 0;  // the start of the next answer
  std::string_view amount;
  while (lines.next(amount) == baht::cli::LineReader::Status::line) {
    const std::size_t end = answers.find('\n', next);
    if (end == std::string_view::npos) {
      std::fputs("baht-io-floor: more amounts than answers\n", stderr);
      return 1;
    }
    out.pending().append(answers, next, end + 1 - next);
    next = end + 1;
    if (out.pending().size() >= flush_at) out.flush();
  }
  out.flush();
  return out.failed() ? 1 : 0;
}

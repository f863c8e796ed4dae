// The I/O floor of baht-words: the time it would take if reading the amounts cost
// nothing. Reads the amounts from standard input with baht-words' own line reader
// and, for each, writes the next line of ANSWERS (what baht-words printed on standard
// output for them, made beforehand) and as many lines of DIAGNOSTICS (what it printed
// on standard error) as the amount's byte of COUNTS says, through the same output
// buffers, flushed together by the same rules.
//   baht-io-floor ANSWERS [DIAGNOSTICS COUNTS] <amounts >out 2>diagnostics
// scripts/bench-cli times it beside baht-words with its plain, JSON and English
// answers.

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

// As baht-words flushes its lines and diagnostics: both, before an answer, once they
// hold this much between them.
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

// Appends the next `lines` lines of `text`, from `next`, to `out`; false when it has
// fewer.
bool replay(std::string_view text, std::size_t& next, std::size_t lines, std::string& out) {
  const std::size_t start = next;
  for (; lines > 0; --lines) {
    const std::size_t end = text.find('\n', next);
    if (end == std::string_view::npos) return false;
    next = end + 1;
  }
  out.append(text, start, next - start);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 && argc != 4) {
    std::fputs("usage: baht-io-floor ANSWERS [DIAGNOSTICS COUNTS] <amounts >out\n", stderr);
    return 2;
  }
  const std::string_view answers = map_whole(argv[1]);
  const std::string_view diagnostics = argc == 4 ? map_whole(argv[2]) : std::string_view{};
  const std::string_view counts = argc == 4 ? map_whole(argv[3]) : std::string_view{};
  baht::cli::Output out(STDOUT_FILENO);
  baht::cli::Output said(STDERR_FILENO);
  auto flush = [&] {
    out.flush();
    said.flush();
  };
  baht::cli::LineReader lines(STDIN_FILENO, [&] {
    flush();
    return !out.failed();
  });
  std::size_t amounts = 0;
  std::size_t next = 0;       // the start of the next answer
  std::size_t next_said = 0;  // and of the next diagnostic
  std::string_view amount;
  while (lines.next(amount) == baht::cli::LineReader::Status::line) {
    if (out.pending().size() + said.pending().size() >= flush_at) flush();
    const std::size_t diagnosed =
        amounts < counts.size() ? static_cast<unsigned char>(counts[amounts]) : 0;
    ++amounts;
    if (!replay(answers, next, 1, out.pending()) ||
        (diagnosed != 0 && !replay(diagnostics, next_said, diagnosed, said.pending()))) {
      std::fputs("baht-io-floor: more amounts than answers\n", stderr);
      return 1;
    }
  }
  flush();
  return out.failed() ? 1 : 0;
}

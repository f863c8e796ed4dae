#pragma once

// What answers each operand and each line of input, in the job the options ask for:
// amounts read into words (AmountPrinter), amounts in words read back into figures
// (WordsPrinter), or pairs of the two checked (PairPrinter). Each prints its lines
// into the pending output, which is written out once 64 KiB have gathered; an
// operand or a line without an answer is also named on standard error.

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "baht/spoken_words.h"
#include "cli/output.h"
#include "diagnostic_prefix.h"
#include "options.h"
#include "speech/clip_folder.h"

namespace baht::cli {

class Printer {
 public:
  // Lines go to `out`, diagnostics to `diagnostics`; both must outlive the printer.
  Printer(Output& out, Output& diagnostics) : out_(out), diagnostics_(diagnostics) {}
  virtual ~Printer() = default;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;

  enum class Printed { read, unread, out_of_memory };

  // Answers one line of standard input (UTF-8; ill-formed bytes read as U+FFFD). One
  // too long for the memory there is prints nothing and leaves the lines before it as
  // they were.
  Printed print(std::string_view line) {
    begin_answer();
    return answer(line);
  }

  // Answers an operand given as an argument.
  Printed print_operand(const Operand& operand) {
    begin_answer();
    return answer_operand(operand);
  }

  // Answers a line of input too long to be read, of `length` bytes, of which `start`
  // holds the first.
  Printed print_too_long(std::string_view start, std::size_t length) {
    begin_answer();
    return answer_too_long(start, length);
  }

  // Takes back what the last answer printed, lines and diagnostics, which is still
  // pending: what is pending is written out only before an answer, never after.
  void take_back_last();

  // The spoken-word list of the last line answered, for --say; empty where nothing is
  // spoken.
  [[nodiscard]] virtual const SpokenWords& words() const;

  // Writes what is pending: first the lines, then the diagnostics that go with them.
  void flush();

 protected:
  // What each job answers, as the public functions of the same names say.
  virtual Printed answer(std::string_view line) = 0;
  // As a line of input is answered unless the job says otherwise.
  virtual Printed answer_operand(const Operand& operand) { return answer(operand.amount); }
  virtual Printed answer_too_long(std::string_view start, std::size_t length) = 0;

  // Runs `write(pending)`, which writes whole lines of output, if any, and gives what
  // was printed; on running out of memory, takes back what the answer wrote and frees
  // what it can.
  template <typename Write>
  Printed guarded(Write write);

  // The same for `write_line(pending)`, which writes one line without its line feed.
  template <typename WriteLine>
  Printed print_line(WriteLine write_line) {
    return guarded([&](std::string& pending) {
      const Printed printed = write_line(pending);
      pending += '\n';
      return printed;
    });
  }

  // Writes the diagnostic of a line without an answer: "baht-words: ", what
  // `say(out)` appends to `out` (the text's label, ": " and the reason), and a line
  // feed.
  template <typename Say>
  void say_unread(Say say) {
    std::string& out = diagnostics_.pending();
    out += diagnostic_prefix;
    say(out);
    out += '\n';
  }

  // Gives back the memory of the buffers kept from line to line.
  virtual void release_buffers() {}

 private:
  // Writes out what is pending once 64 KiB have gathered, or it is flushed, and marks
  // where the answer's output starts.
  void begin_answer();

  Output& out_;
  Output& diagnostics_;
  // Where what the last answer printed starts, in each pending output.
  std::size_t last_line_ = 0;
  std::size_t last_diagnostics_ = 0;
};

// The printer of the job `options` ask for. `sources` says where each clip comes from,
// for the JSON lines.
[[nodiscard]] std::unique_ptr<Printer> make_printer(const Options& options,
                                                    const ClipSources& sources, Output& out,
                                                    Output& diagnostics);

template <typename Write>
Printer::Printed Printer::guarded(Write write) {
  try {
    return write(out_.pending());
  } catch (const std::bad_alloc&) {
    take_back_last();
    release_buffers();
    return Printed::out_of_memory;
  }
}

}  // namespace baht::cli

// baht-words: reads amounts of money in Thai words, for scripts and batch work.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "amount_label.h"
#include "cli/line_reader.h"
#include "cli/output.h"
#include "diagnostic_prefix.h"
#include "exit_status.h"
#include "input_check.h"
#include "options.h"
#include "printer.h"
#include "speech/clip_folder.h"
#include "speech/device_sound.h"
#include "speech/earlier_recordings.h"
#include "speech/player.h"

namespace {

using namespace baht::cli;

static_assert(LineReader::longest_line == std::size_t{1} << 20, "too_long_reason says 1 MiB");

// One line on standard error, written at once.
void report(Output& diagnostics, const std::string& what) {
  diagnostics.pending().append(diagnostic_prefix).append(what).append("\n");
  diagnostics.flush();
}

// Reads every operand in turn, and stops at the first failure to read, to write or to
// find memory for a line, having reported it.
ExitStatus read_operands(const Options& options, Output& out, Output& diagnostics) {
  // Looked up once: the clips' folders, and for the JSON where each clip comes from.
  const bool json = options.format == Format::json;
  if (options.say || json) {
    const baht::EarlierRecordings found = baht::move_earlier_recordings();
    if (!found.moved.empty()) report(diagnostics, found.moved);
    for (const std::string& left : found.left) report(diagnostics, left);
  }
  const baht::ClipFolders clips =
      options.say || json ? baht::clip_folders() : baht::ClipFolders("");
  const baht::ClipSources sources = json ? baht::clip_sources(clips) : baht::ClipSources{};
  const std::unique_ptr<Printer> printer = make_printer(options, sources, out, diagnostics);
  baht::DeviceSound sound;  // loads nothing until something is spoken
  // A missing sound module or device is missing for every amount after the first:
  // "No sound" is said once a run for each reason, not once an amount.
  baht::SoundFailures said;
  ExitStatus status = all_read;

  // Goes on after a line printed: speaks it if asked; false when nothing more can be
  // printed. `label` names the line when there is no memory for it.
  auto go_on = [&](Printer::Printed printed, auto label) {
    switch (printed) {
      case Printer::Printed::read:
        break;
      case Printer::Printed::unread:
        status = some_unread;
        break;
      case Printer::Printed::out_of_memory:
        printer->flush();
        report(diagnostics, "out of memory reading " + label());
        status = out_of_memory;
        return false;
    }
    if (options.say) {
      printer->flush();  // the reading is shown while it is spoken
      for (const auto& failure : baht::playwords(printer->words(), clips, sound, options.pace)) {
        const bool no_sound = failure.cause == baht::SoundCause::no_module ||
                              failure.cause == baht::SoundCause::no_device;
        if (no_sound && std::ranges::find(said, failure) != said.end()) continue;
        if (no_sound) said.push_back(failure);
        report(diagnostics, baht::describe(failure));
      }
    }
    return !out.failed();
  };

  // Standard input must be text in UTF-8. A line that is not is refused, before its
  // answer is shown, with every line after it, when it has no answer (a NUL or a
  // byte that is not UTF-8, U+FFFD as read, is part of no amount, nor of words) or,
  // read leniently, when it holds a NUL, as UTF-16 does after each digit: lenient
  // reading passes over what follows an amount. Lines that read are not looked at
  // again: a scan of every line took 12 ms the million amounts, a seventh of plain
  // output's time, and 73 ms their readings, half of --words'.
  std::size_t lines_read = 0;
  auto not_text = [&](std::string_view line, Printer::Printed printed) {
    const bool suspect =
        printed == Printer::Printed::unread ||
        (options.strictness == baht::Strictness::lenient && options.input != Input::words &&
         line.find('\0') != std::string_view::npos);
    return suspect ? not_text_reason(line, lines_read) : std::string();
  };

  // Every "-" reads on where the one before stopped, so only the first finds lines.
  std::optional<LineReader> input;
  for (const Operand& operand : options.operands) {
    if (!operand.standard_input) {
      const std::string_view amount = operand.amount;
      const Printer::Printed printed = printer->print_operand(operand);
      if (!go_on(printed, [&] { return amount_label(amount); })) return status;
      continue;
    }
    // Nothing is read on once the answers cannot be written.
    if (!input) {
      input.emplace(STDIN_FILENO, [&] {
        printer->flush();
        return !out.failed();
      });
    }
    for (;;) {
      std::string_view line;
      const LineReader::Status read = input->next(line);
      if (read == LineReader::Status::end) break;
      if (read == LineReader::Status::line) {
        ++lines_read;
        const Printer::Printed printed = printer->print(line);
        if (const std::string refusal = not_text(line, printed); !refusal.empty()) {
          printer->take_back_last();
          printer->flush();
          report(diagnostics, refusal + "; line " + std::to_string(lines_read) +
                                  " and those after it were not read");
          return not_text_input;
        }
        if (!go_on(printed, [&] { return amount_label(line); })) return status;
        continue;
      }
      if (read == LineReader::Status::too_long) {
        ++lines_read;
        const std::size_t length = input->skipped();
        const Printer::Printed printed = printer->print_too_long(line, length);
        if (!go_on(printed, [&] { return long_text_label(line, length); })) return status;
        continue;
      }
      printer->flush();
      if (read == LineReader::Status::read_error) {
        report(diagnostics, std::string("read error: ") + std::strerror(input->error()));
        return read_error;
      }
      report(diagnostics, "out of memory reading a line of more than " +
                              std::to_string(input->unfinished().size()) + " bytes, beginning " +
                              quoted(text_start(input->unfinished())));
      return out_of_memory;
    }
  }
  printer->flush();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  hold_standard_descriptors();
  Output out(STDOUT_FILENO);
  Output diagnostics(STDERR_FILENO);

  std::string error;
  const auto options = parse_options(std::span<const char* const>(argv + 1, argc - 1), error);
  if (!options) {
    report(diagnostics, error + "\nTry 'baht-words --help' for more information.");
    return usage_error;
  }

  ExitStatus status = all_read;
  switch (options->request) {
    case Request::help:
      out.pending() += usage_text();
      break;
    case Request::version:
      out.pending() += version_text();
      break;
    case Request::read:
      status = read_operands(*options, out, diagnostics);
      break;
  }
  out.flush();
  if (!out.failed()) return status;
  // A reader that has gone away wants no more output, nor an explanation.
  if (out.error() != EPIPE) {
    report(diagnostics, std::string("write error: ") + std::strerror(out.error()));
  }
  return write_error;
}

// baht-words: reads amounts of money in Thai words, for scripts and batch work.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "amount_label.h"
#include "amount_printer.h"
#include "cli/json_string.h"
#include "cli/line_reader.h"
#include "cli/output.h"
#include "diagnostic_prefix.h"
#include "exit_status.h"
#include "options.h"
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
  AmountPrinter printer(options.input, options.format, options.style, options.strictness,
                        options.say, sources, out, diagnostics);
  baht::DeviceSound sound;  // loads nothing until something is spoken
  // A missing sound module or device is missing for every amount after the first:
  // "No sound" is said once a run for each reason, not once an amount.
  baht::SoundFailures said;
  ExitStatus status = all_read;

  // Goes on after a line printed: speaks it if asked; false when nothing more can be
  // printed. `label` names the line when there is no memory for it.
  auto go_on = [&](AmountPrinter::Printed printed, auto label) {
    switch (printed) {
      case AmountPrinter::Printed::read:
        break;
      case AmountPrinter::Printed::unread:
        status = some_unread;
        break;
      case AmountPrinter::Printed::out_of_memory:
        printer.flush();
        report(diagnostics, "out of memory reading " + label());
        status = out_of_memory;
        return false;
    }
    if (options.say) {
      printer.flush();  // the reading is shown while it is spoken
      for (const auto& failure : baht::playwords(printer.words(), clips, sound, options.pace)) {
        const bool no_sound = failure.cause == baht::SoundCause::no_module ||
                              failure.cause == baht::SoundCause::no_device;
        if (no_sound && std::ranges::find(said, failure) != said.end()) continue;
        if (no_sound) said.push_back(failure);
        report(diagnostics, baht::describe(failure));
      }
    }
    return !out.failed();
  };

  // Every "-" reads on where the one before stopped, so only the first finds lines.
  std::optional<LineReader> input;
  for (const Operand& operand : options.operands) {
    if (!operand.standard_input) {
      const std::string_view amount = operand.amount;
      const AmountPrinter::Printed printed = options.input == Input::pairs
                                                 ? printer.print_pair(amount, operand.words)
                                                 : printer.print(amount);
      if (!go_on(printed, [&] { return amount_label(amount); })) return status;
      continue;
    }
    // Nothing is read on once the answers cannot be written.
    if (!input) {
      input.emplace(STDIN_FILENO, [&] {
        printer.flush();
        return !out.failed();
      });
    }
    for (;;) {
      std::string_view line;
      const LineReader::Status read = input->next(line);
      if (read == LineReader::Status::end) break;
      if (read == LineReader::Status::line) {
        if (!go_on(printer.print(line), [&] { return amount_label(line); })) return status;
        continue;
      }
      if (read == LineReader::Status::too_long) {
        const std::size_t length = input->skipped();
        const AmountPrinter::Printed printed = printer.print_too_long(line, length);
        if (!go_on(printed, [&] { return long_text_label(line, length); })) return status;
        continue;
      }
      printer.flush();
      if (read == LineReader::Status::read_error) {
        report(diagnostics, std::string("read error: ") + std::strerror(input->error()));
        return read_error;
      }
      report(diagnostics, "out of memory reading a line of more than " +
                              std::to_string(input->unfinished().size()) + " bytes, beginning " +
                              json_string(text_start(input->unfinished())));
      return out_of_memory;
    }
  }
  printer.flush();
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

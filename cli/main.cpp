// baht-words: reads amounts of money in Thai words, for scripts and batch work.

#include <cstdio>
#include <filesystem>
#include <span>
#include <string>

#include "amount_printer.h"
#include "line_reader.h"
#include "options.h"
#include "speech/clip_folder.h"
#include "speech/player.h"
#include "speech/sdl_sound.h"

namespace {

enum ExitStatus { all_read = 0, some_unread = 1, usage_error = 2 };

}  // namespace

int main(int argc, char** argv) {
  using namespace baht::cli;
  std::string error;
  const auto options = parse_options(std::span<const char* const>(argv + 1, argc - 1), error);
  if (!options) {
    std::fprintf(stderr, "baht-words: %s\nTry 'baht-words --help'.\n", error.c_str());
    return usage_error;
  }
  if (options->help) {
    std::fwrite(usage.data(), 1, usage.size(), stdout);
    return all_read;
  }

  // Looked up once: the clips' folders, and for the JSON where each clip comes from.
  const baht::ClipFolders clips =
      options->say || options->json ? baht::clip_folders() : baht::ClipFolders("");
  const baht::ClipSources sources = options->json ? baht::clip_sources(clips) : baht::ClipSources{};
  AmountPrinter printer(stdout, stderr, options->json, options->style, sources);
  baht::SdlSound sound;
  bool every_amount_read = true;
  auto read = [&](std::string_view amount) {
    every_amount_read &= printer.print(amount);
    if (options->say) {
      printer.flush();  // the reading is shown while it is spoken
      baht::playwords(printer.words(), clips, sound);
    }
  };
  if (!options->amounts.empty()) {
    for (std::string_view amount : options->amounts) read(amount);
  } else {
    LineReader lines(stdin);
    for (std::string_view line; lines.next(line);) read(line);
  }
  return every_amount_read ? all_read : some_unread;
}

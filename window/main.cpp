#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include <QApplication>

#include "baht/version.h"
#include "speech/clip_check.h"
#include "speech/clip_folder.h"
#include "speech/device_sound.h"
#include "speech/earlier_recordings.h"
#include "window/command_line.h"
#include "window/form1.h"
#include "window/signal_quit.h"
#include "window/translations.h"

namespace {

// Also the source of the man page, which is made from it when the program is built.
constexpr std::string_view usage =
    R"(Usage: baht-reader [--check-clips | --help | --version] [QT-OPTION]...

Opens the Baht Reader window. Type an amount of money into it and, on every
keystroke, it shows the amount in Thai words; the Sound button (Alt+S) speaks the
reading, one recorded word after another.

Each recorded word is taken from $XDG_DATA_HOME/baht-reader/voice (by default
~/.local/share/baht-reader/voice) when you have recorded it in your own voice
(right-click the window: Record my voice), and otherwise from the clips shipped in
../share/baht-reader/clips beside the program.

Options:
  --check-clips  print where each recorded word is taken from, and why it would
                 not play if it would not
  -h, --help     print this help and exit
  -V, --version  print the version and exit

Qt's own options, such as -platform NAME or -reverse, are accepted too. Any other
argument is a usage error: the program then says so and exits with status 2,
without opening the window.

Exit status:
 0  the window was closed (with --check-clips: every word would play)
 1  with --check-clips: a word's clip is missing or would not play, a file in
    your own folder stands where a recording would but cannot be used, or a
    recording in the folder of version 1.0.0 could not be moved into it
 2  usage error
Ctrl-C and SIGTERM end the program by that signal (130 or 143 in a shell).
)";

// Version 1.0.0 kept your own recordings where an installation in ~/.local keeps its
// clips: they move into their own folder before any clip is looked up. Whether every
// recording found there was moved.
bool move_earlier_recordings() {
  const baht::EarlierRecordings found = baht::move_earlier_recordings();
  if (!found.moved.empty()) std::cerr << "baht-reader: " << found.moved << '\n';
  for (const std::string& left : found.left) std::cerr << "baht-reader: " << left << '\n';
  return found.left.empty();
}

}  // namespace

int main(int argc, char* argv[]) {
  // Answered before Qt starts, so that they need no display.
  std::string error;
  switch (read_command_line(std::span<const char* const>(argv + 1, argc - 1), error)) {
    case Launch::check_clips: {
      const bool all_moved = move_earlier_recordings();
      const int status = baht::check_clips(baht::clip_folders(), std::cout);
      return all_moved ? status : 1;
    }
    case Launch::help:
      std::cout << usage;
      return 0;
    case Launch::version:
      std::cout << "baht-reader " << baht::version << '\n';
      return 0;
    case Launch::usage_error:
      std::cerr << "baht-reader: " << error << "\nTry 'baht-reader --help' for more information.\n";
      return 2;
    case Launch::window:
      (void)move_earlier_recordings();
      break;
  }

  int status = 0;
  int quit_by = 0;
  {
    QApplication app(argc, argv);
    // Lets the desktop match the window to baht-reader.desktop and its icon.
    QGuiApplication::setDesktopFileName("baht-reader");
    install_translations(app);
    baht::DeviceSound sound;
    Form1 window(sound, baht::clip_folders());
    window.show();
    const SignalQuit quit;
    status = QApplication::exec();
    quit_by = quit.received();
  }
  // Everything has been closed; the signal itself now ends the program.
  if (quit_by != 0) end_by_signal(quit_by);
  return status;
}

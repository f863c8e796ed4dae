#include <iostream>
#include <span>
#include <string>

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
      std::cout << help_text;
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

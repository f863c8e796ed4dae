#include <iostream>
#include <string_view>

#include <QApplication>

#include "speech/clip_folder.h"
#include "speech/sdl_sound.h"
#include "window/clip_check.h"
#include "window/form1.h"
#include "window/signal_quit.h"

int main(int argc, char* argv[]) {
  // Answered before Qt starts, so that it needs no display.
  if (argc == 2 && std::string_view(argv[1]) == "--check-clips") {
    return check_clips(baht::clip_folder(), std::cout);
  }

  int status = 0;
  int quit_by = 0;
  {
    QApplication app(argc, argv);
    // Lets the desktop match the window to baht-reader.desktop and its icon.
    QGuiApplication::setDesktopFileName("baht-reader");
    baht::SdlSound sound;
    Form1 window(sound, baht::clip_folder());
    window.show();
    const SignalQuit quit;
    status = QApplication::exec();
    quit_by = quit.received();
  }
  // Everything has been closed; the signal itself now ends the program.
  if (quit_by != 0) end_by_signal(quit_by);
  return status;
}

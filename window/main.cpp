#include <iostream>
#include <string_view>

#include <QApplication>

#include "speech/clip_folder.h"
#include "speech/device_sound.h"
#include "window/clip_check.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
  // Answered before Qt starts, so that it needs no display.
  if (argc == 2 && std::string_view(argv[1]) == "--check-clips") {
    return check_clips(baht::clip_folder(), std::cout);
  }

  QApplication app(argc, argv);
  // Lets the desktop match the window to baht-reader.desktop and its icon.
  QGuiApplication::setDesktopFileName("baht-reader");
  baht::DeviceSound sound;
  Form1 window(sound, baht::clip_folder());
  window.show();
  return QApplication::exec();
}

// The window the real one is timed against: no program of its own, only the same
// three controls at the same places, in the same font, showing the same texts; with
// --blank, showing none.
//   baht-empty-window [--blank]

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>
#include <string_view>

#include "window/thai_font.h"

int main(int argc, char* argv[]) {
  const bool blank = argc == 2 && std::string_view(argv[1]) == "--blank";
  QApplication app(argc, argv);
  QWidget window;
  window.setFont(thai_font());
  window.resize(445, 213);
  auto* amount = new QLineEdit(&window);
  auto* reading = new QLineEdit(&window);
  auto* sound = new QPushButton(&window);
  if (!blank) {
    amount->setText("0");
    reading->setText(QString::fromUtf8("ศูนย์บาท"));
    sound->setText("&Sound");
  }
  amount->setGeometry(24, 24, 257, 41);
  reading->setGeometry(24, 72, 257, 41);
  sound->setGeometry(288, 24, 97, 89);
  window.show();
  return QApplication::exec();
}

// The window the real one is timed against: no program of its own, only the same
// three controls at the same places, in the same font, showing the same texts.

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "window/thai_font.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QWidget window;
  window.setFont(thai_font());
  window.resize(445, 213);
  auto* amount = new QLineEdit("0", &window);
  auto* reading = new QLineEdit(QString::fromUtf8("ศูนย์บาท"), &window);
  auto* sound = new QPushButton("&Sound", &window);
  amount->setGeometry(24, 24, 257, 41);
  reading->setGeometry(24, 72, 257, 41);
  sound->setGeometry(288, 24, 97, 89);
  window.show();
  return QApplication::exec();
}

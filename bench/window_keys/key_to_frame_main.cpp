// How long the window takes from a key to the frame that shows it, beside a window of
// one line edit in the same font, the least any Qt window does for a key; and how the
// window answers a key after a 10 MB paste. Prints the medians in microseconds.
//   baht-key-to-frame [ROUNDS]
// Run it on the display it is to be measured on (scripts/bench-window: a virtual X
// server).

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "speech/device_sound.h"
#include "window/form1.h"
#include "window/thai_font.h"

namespace {

using Clock = std::chrono::steady_clock;

// The amount typed key by key and deleted again: every key gives a new reading, the
// longest among them.
const QString amount = QStringLiteral("999999999999999.99");

// Sends one key to `box` and waits until the window has painted and handed the frame
// on: the key's events, then the update they asked for. Returns the microseconds.
double key_to_frame(QLineEdit* box, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  const auto start = Clock::now();
  QTest::keyClick(box, key, modifiers);
  QApplication::processEvents();
  QApplication::processEvents();
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// The median of a round of keys typing the amount over and deleting it, `rounds` times.
double median_key(QLineEdit* box, int rounds) {
  std::vector<double> times;
  for (int round = 0; round < rounds; ++round) {
    for (const QChar c : amount) {
      times.push_back(key_to_frame(box, static_cast<Qt::Key>(c.unicode())));
    }
    for (qsizetype k = 0; k < amount.size(); ++k)
      times.push_back(key_to_frame(box, Qt::Key_Backspace));
  }
  std::nth_element(times.begin(), times.begin() + std::ssize(times) / 2, times.end());
  return times[times.size() / 2];
}

void show(QWidget& window) {
  window.show();
  (void)QTest::qWaitForWindowExposed(&window);
  QApplication::processEvents();
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const int rounds = argc > 1 ? std::stoi(argv[1]) : 20;

  baht::DeviceSound sound;  // never spoken through: it loads nothing
  Form1 form(sound, baht::ClipFolders("/no-clips"));
  show(form);
  form.Text1->setFocus();
  form.Text1->clear();

  QWidget empty;
  empty.setFont(thai_font());
  empty.resize(form.size());
  auto* line_edit = new QLineEdit(&empty);
  line_edit->setGeometry(form.Text1->geometry());
  show(empty);
  line_edit->setFocus();

  // Each measured in turn, so that both meet the machine alike.
  std::vector<double> window_keys;
  std::vector<double> empty_keys;
  for (int turn = 0; turn < 5; ++turn) {
    form.activateWindow();
    window_keys.push_back(median_key(form.Text1, rounds));
    empty.activateWindow();
    empty_keys.push_back(median_key(line_edit, rounds));
  }
  std::ranges::sort(window_keys);
  std::ranges::sort(empty_keys);
  const double window_key = window_keys[2];
  const double empty_key = empty_keys[2];
  std::printf("key to frame: the window %.0f us, a window of one line edit %.0f us: ratio %.2f\n",
              window_key, empty_key, window_key / empty_key);

  // A 10 MB paste, then a key.
  form.activateWindow();
  form.Text1->setText("21.50");
  form.Text1->selectAll();
  QGuiApplication::clipboard()->setText(QString(10'000'000, '9'));
  const double paste = key_to_frame(form.Text1, Qt::Key_V, Qt::ControlModifier);
  form.Text1->end(false);
  const double next = key_to_frame(form.Text1, Qt::Key_Backspace);
  std::printf("10 MB paste: refused in %.0f us, the next key to its frame %.0f us\n", paste, next);
  return 0;
}

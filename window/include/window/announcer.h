#pragma once

// Telling screen readers of a change that is shown elsewhere.

#include <QWidget>

// A notification that screen readers announce as it appears (on Linux, on the AT-SPI
// event object:state-changed:showing) and that sighted users never see: it takes no
// room and draws nothing. It takes no focus and no input.
class Announcer : public QWidget {
  Q_OBJECT

 public:
  explicit Announcer(QWidget* parent);

  // Has screen readers announce `text`, even when it was the last thing announced.
  void announce(const QString& text);
};

#pragma once

// The program's one window: the amount box Text1, the reading box Text2 and the
// Sound button Command1.

#include <filesystem>
#include <string>

#include <QWidget>

#include "baht/spoken_words.h"
#include "speech/sound.h"

class QLineEdit;
class QPushButton;
class ReadingBox;

// Handles exactly three events: its own start-up, run once in the constructor before
// the window is first shown; every change of Text1's text, typed or set by the
// program, which reads the amount into Text2 and the spoken-word list; and every
// click of Command1, which speaks the list and returns only when it has been heard.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  // Every click plays the list's clips from `clip_folder` through `sound`, which
  // must outlive the window.
  Form1(baht::Sound& sound, std::filesystem::path clip_folder, QWidget* parent = nullptr);

  // The words the next click speaks.
  [[nodiscard]] const baht::SpokenWords& words() const { return words_; }

  // The controls keep their designer names and stay reachable, as in a designed form.
  QLineEdit* const Text1;
  ReadingBox* const Text2;
  QPushButton* const Command1;

 private:
  void load();
  void onText1Changed(const QString& typed);
  void onCommand1Clicked();

  baht::Sound& sound_;
  const std::filesystem::path clip_folder_;
  baht::SpokenWords words_;
  std::u16string shown_;  // kept across readings, so that reading never allocates
};

#pragma once

// The program's one window: the amount box Text1, the reading box Text2 and the
// Sound button Command1, and its context menu.

#include <string>

#include <QWidget>

#include "baht/spoken_words.h"
#include "speech/clip_folder.h"
#include "speech/sound.h"

class QContextMenuEvent;
class QLineEdit;
class QMenu;
class QPushButton;

// Handles exactly three events: its own start-up, run once in the constructor before
// the window is first shown; every change of Text1's text, typed or set by the
// program, which reads the amount into Text2 and the spoken-word list; and every
// click of Command1, which speaks the list and returns only when it has been heard.
// Besides them, a context menu that leaves those three alone: a right-click anywhere
// on the window, the Menu key or Shift+F10 shows it; in Text1 it follows Text1's own
// edit menu.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  // Every click plays the list's clips through `sound`, which must outlive the window,
  // each from where `clip_folders` finds it at that moment.
  Form1(baht::Sound& sound, baht::ClipFolders clip_folders, QWidget* parent = nullptr);

  // The words the next click speaks.
  [[nodiscard]] const baht::SpokenWords& words() const { return words_; }

  // The controls keep their designer names and stay reachable, as in a designed form.
  QLineEdit* const Text1;
  QLineEdit* const Text2;
  QPushButton* const Command1;
  // The window's context menu.
  QMenu* const menu;

 protected:
  // Reaches the window also from Command1 and from the disabled Text2, which leave
  // the event to it.
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void load();
  void onText1Changed(const QString& typed);
  void onCommand1Clicked();
  void showText1Menu(const QPoint& at);
  void showMenuFromKeyboard();
  void openRecorder();

  baht::Sound& sound_;
  const baht::ClipFolders clip_folders_;
  baht::SpokenWords words_;
  std::u16string shown_;  // kept across readings, so that reading never allocates
};

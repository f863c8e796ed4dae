#pragma once

// The program's one window: the amount box Text1, the reading box Text2 and the
// Sound button Command1.

#include <string>
#include <string_view>

#include <QWidget>

#include "baht/spoken_words.h"
#include "speech/clip_folder.h"
#include "speech/sound.h"

class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class ReadingBox;

// Handles three events: its own start-up, run once in the constructor before the
// window is first shown; every change of Text1's text, typed or set by the program,
// which reads the amount into Text2 and the spoken-word list; and every click of
// Command1, which speaks the list and returns only when it has been heard. Besides
// them it offers its context menu, which copies the reading or opens the recorder of
// the user's own voice, and leaves those three alone.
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
  ReadingBox* const Text2;
  QPushButton* const Command1;
  // The window's context menu, shown for a right-click anywhere on the window and for
  // the Menu key or Shift+F10; on the amount box its entries follow the box's own
  // edit menu. Its entries' shortcuts work anywhere in the window.
  QMenu* const contextMenu;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  void load();
  void onText1Changed(const QString& typed);
  // Reads `typed` as an amount in Thai words: true with its figures in shown_ and the
  // words they are spoken with in words_; false, with the message to show in shown_
  // (or readamount's left there, for a text with a digit), when it says no amount.
  bool readWords(std::u16string_view typed);
  void onCommand1Clicked();

  // The context menu and its entries (form1_menu.cpp).
  void fillContextMenu();
  void showMenuForKeyboard();
  void showAmountBoxMenu(const QPoint& position);
  void copyReading();
  void copyForDocument();
  void openRecorder();

  baht::Sound& sound_;
  const baht::ClipFolders clip_folders_;
  baht::SpokenWords words_;
  std::u16string shown_;            // kept across readings, so that reading never allocates
  bool has_reading_ = false;        // Text2 shows a reading, not a message nor nothing
  bool figures_shown_ = false;      // the reading is the figures of an amount typed in words
  std::u16string figures_reading_;  // the reading of those figures, never shown
  // Entries of the context menu, offered only while there is a reading to copy.
  QAction* copy_reading_ = nullptr;
  QAction* copy_for_document_ = nullptr;
};

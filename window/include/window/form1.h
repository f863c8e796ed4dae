#pragma once

// The program's one window: the amount box Text1, the reading box Text2 and the
// Sound button Command1.

#include <optional>
#include <string>
#include <string_view>

#include <QStringList>
#include <QWidget>

#include "baht/spoken_words.h"
#include "baht/style.h"
#include "speech/clip_folder.h"
#include "speech/sound.h"
#include "speech/speaker.h"

class AmountLimit;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class Notice;
class ReadingBox;

// Handles three events: its own start-up, run once in the constructor before the
// window is first shown; every change of Text1's text, typed or set by the program,
// which reads the amount into Text2 and the spoken-word list; and every click of
// Command1, which speaks the list and returns only when it has been heard. While it
// is spoken the window paints and answers the desktop and screen readers, but the
// user's keys and clicks wait, to be handled in order once the walk has ended. When
// a walk is not heard whole the notice says why, once for each cause until the cause
// changes. Besides them it offers its context menu, which copies the reading or opens
// the recorder of the user's own voice, and leaves those three alone.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  // Every click plays the list's clips through `sound`, which must outlive the window
  // and is used only on a thread of the window's own from the first click on, each
  // clip from where `clip_folders` finds it at that moment.
  Form1(baht::Sound& sound, baht::ClipFolders clip_folders, QWidget* parent = nullptr);

  // The words the next click speaks.
  [[nodiscard]] const baht::SpokenWords& words() const { return words_; }

  // The controls keep their designer names and stay reachable, as in a designed form.
  QLineEdit* const Text1;
  ReadingBox* const Text2;
  QPushButton* const Command1;
  // Says in one sentence, under the button, what kept the window from doing what was
  // asked.
  Notice* const notice;
  // The window's context menu, shown for a right-click anywhere on the window and for
  // the Menu key or Shift+F10; on the amount box its entries follow the box's own
  // edit menu. Its entries' shortcuts work anywhere in the window.
  QMenu* const contextMenu;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Puts the controls at their designed places, in pixels at the desktop's dpi, and
  // keeps the window large enough for them in its font.
  void placeControls();
  [[nodiscard]] QSize minimumSizeForFont() const;
  // What the notice says of a text too long to be an amount.
  [[nodiscard]] static QString tooLong();
  // Every sentence the notice may say.
  [[nodiscard]] static QStringList noticeSentences();
  // The window's height when every reading is shown whole.
  [[nodiscard]] int heightForLongestReadings();
  void load();
  void onText1Changed(const QString& typed);
  // Reads `typed` as an amount in Thai words: true with its figures in shown_ and the
  // words they are spoken with in words_; false, with the message to show in shown_
  // (or readamount's left there, for a text with a digit), when it says no amount.
  bool readWords(std::u16string_view typed);
  void onCommand1Clicked();
  // Tells the cause of a walk's first failure in the notice unless it is the cause it
  // tells already; clears the notice of a cause when a walk is heard whole.
  void tellSoundFailures(const baht::SoundFailures& failures);

  // The context menu and its entries (form1_menu.cpp).
  void fillContextMenu();
  void showMenuForKeyboard();
  void showAmountBoxMenu(const QPoint& position);
  void copyReading();
  void copyForDocument();
  void copyInEnglish();
  // Copies the reading of `amount` in `style`.
  void copyInStyle(const QString& amount, baht::Style style);
  void openRecorder();

  baht::Speaker speaker_;
  const baht::ClipFolders clip_folders_;
  std::optional<baht::SoundCause> cause_told_;  // the notice tells this cause
  AmountLimit* const amount_limit_;
  baht::SpokenWords words_;
  std::u16string shown_;            // kept across readings, so that reading never allocates
  bool has_reading_ = false;        // Text2 shows a reading, not a message nor nothing
  bool figures_shown_ = false;      // the reading is the figures of an amount typed in words
  std::u16string figures_reading_;  // the reading of those figures, never shown
  // Entries of the context menu, offered only while there is a reading to copy.
  QAction* copy_reading_ = nullptr;
  QAction* copy_for_document_ = nullptr;
  QAction* copy_in_english_ = nullptr;
  QAction* speak_slowly_ = nullptr;  // checked: the Sound button speaks word by word
};

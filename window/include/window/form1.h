#pragma once

// The program's one window: the amount box Text1, the reading box Text2 and the
// Sound button Command1.

#include <optional>
#include <string>
#include <string_view>

#include <QPointer>
#include <QStringList>
#include <QWidget>

#include "baht/spoken_words.h"
#include "baht/style.h"
#include "speech/clip_folder.h"
#include "speech/sound.h"
#include "speech/sound_failure.h"
#include "speech/speaker.h"
#include "window/walk.h"

class AmountLimit;
class Announcer;
class QAction;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class Notice;
class ReadingBox;
class RecorderDialog;

// Handles three events: its own start-up, run once in the constructor before the
// window is first shown; every change of Text1's text, typed or set by the program,
// which reads the amount into Text2 and the spoken-word list; and every click of
// Command1, which speaks the list and returns only when it has been heard. While it
// is spoken the window paints and answers the desktop and screen readers, but the
// user's keys and clicks wait, to be handled in order once the walk has ended; Escape
// stops it, and closing the window or Ctrl+Q ends it and the program. Any number of
// clicks made during a walk speak once more after it. When a walk is not heard whole
// the notice says why, once for each cause until the cause changes; a click with
// nothing to speak says so too, and a text read only in part says how far once typing
// pauses. Besides them it offers its context menu, which copies
// the reading, opens the recorder of the user's own voice, stops speaking and quits,
// and leaves those three alone.
class Form1 : public QWidget {
  Q_OBJECT

 public:
  // Every click plays the list's clips through `sound`, which must outlive the window
  // and is used only on a thread of the window's own from the first click on, each
  // clip from where `clip_folders` finds it at that moment.
  Form1(baht::Sound& sound, baht::ClipFolders clip_folders, QWidget* parent = nullptr);
  ~Form1() override;

  // The words the next click speaks.
  [[nodiscard]] const baht::SpokenWords& words() const { return words_; }

  // The controls keep their designer names and stay reachable, as in a designed form.
  QLineEdit* const Text1;
  ReadingBox* const Text2;
  QPushButton* const Command1;
  // Says in one sentence, under the button, what kept the window from doing what was
  // asked, or how far it read a text that is an amount only in part.
  Notice* const notice;
  // The window's context menu, shown for a right-click anywhere on the window and for
  // the Menu key or Shift+F10; on the amount box its entries follow the box's own
  // edit menu. Its entries' shortcuts work anywhere in the window, Quit's in every
  // window of the program.
  QMenu* const contextMenu;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the notice tells of the text typed: something true of it until it changes (a
  // paste refused, nothing to speak), or how far it was read, while that stays so.
  enum class AboutText { nothing, until_changed, part_read };

  // Keeps the window large enough for its controls in its font, at the desktop's dpi,
  // and puts them in place.
  void placeControls();
  // Puts the controls at their designed places, in pixels at the desktop's dpi; a
  // window wider than its least width widens the boxes and moves the button and the
  // notice along, so that a long reading uses the width.
  void arrangeControls();
  [[nodiscard]] QSize minimumSizeForFont() const;
  // What the notice says of a text too long to be an amount.
  [[nodiscard]] static QString tooLong();
  // What the notice says of a click with nothing to speak.
  [[nodiscard]] QString nothingToSpeak() const;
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
  // Tells what concerns the text in the amount box, until that text changes, or, for
  // part_read, until it is read to its end.
  void tellAboutText(const QString& sentence, AboutText how = AboutText::until_changed);
  // The sentence of how far `typed` was read, when a reading read only a part of it.
  [[nodiscard]] static QString partRead(const QString& typed);
  // Once typing has paused: has screen readers hear the reading, or the notice of how
  // far it was read.
  void announceReading();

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
  void quit();

  baht::Speaker speaker_;
  Walks walks_;
  const baht::ClipFolders clip_folders_;
  std::optional<baht::SoundFailure> failure_told_;  // the notice tells this failure's cause
  AboutText about_text_ = AboutText::nothing;
  QString part_read_;  // how far the text was read, when not to its end; empty otherwise
  AmountLimit* const amount_limit_;
  Announcer* const announcer_;
  QTimer* const announce_after_typing_;
  QString announced_;  // what screen readers last heard of the reading
  QPointer<RecorderDialog> recorder_;
  baht::SpokenWords words_;
  std::u16string shown_;            // kept across readings, so that reading never allocates
  bool has_reading_ = false;        // Text2 shows a reading, not a message nor nothing
  bool figures_shown_ = false;      // the reading is the figures of an amount typed in words
  std::u16string figures_reading_;  // the reading of those figures, never shown
  // Entries of the context menu, offered only while there is a reading to copy.
  QAction* copy_reading_ = nullptr;
  QAction* copy_for_document_ = nullptr;
  QAction* copy_in_english_ = nullptr;
  QAction* stop_speaking_ = nullptr;
  QAction* speak_slowly_ = nullptr;  // checked: the Sound button speaks word by word
};

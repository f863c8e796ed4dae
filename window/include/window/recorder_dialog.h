#pragma once

// The recorder: lets a user record their own voice for any of the twenty words, hear
// it, and go back to the shipped clip, one word at a time, and try an amount with
// the voice as it now stands.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <QDialog>

#include "baht/spoken_words.h"
#include "speech/capture.h"
#include "speech/clip_folder.h"
#include "speech/live_take.h"
#include "speech/sound.h"
#include "speech/sound_failure.h"

class Notice;
class QLabel;
class QLineEdit;
class QDialogButtonBox;
class QProgressBar;
class QScrollArea;
class QPushButton;
class QTimer;
class QTreeWidget;
class Walks;

// Lists the words in speaking order with the state of each (its clip's source, or an
// own recording that cannot be played, which it opens on, to be recorded again or
// given up for the shipped clip), in a
// list that scrolls when the screen is too small for all of them; at a high dpi with a
// large font on a small screen the whole dialog scrolls too, all but Close. For the selected
// word, Record opens the microphone and records until a short silence after the voice
// or a second press; the take is made into a clip and saved in the own folder, or
// refused with the reason, the previous clip staying. Without a microphone it says so
// and still plays and resets. Every message it shows is announced to screen readers.
// Playing, like the window's Sound button, returns only when the clip has been heard,
// and the dialog answers meanwhile as the window does: Escape stops it, closing the
// dialog ends it.
class RecorderDialog : public QDialog {
  Q_OBJECT

 public:
  // Plays through `walks`, which must outlive the dialog; records into folders.own.
  // Without a microphone, Record is disabled from the start, and the dialog says so.
  RecorderDialog(Walks& walks, baht::ClipFolders folders, QWidget* parent = nullptr);
  ~RecorderDialog() override;

  // Closing stops a recording without keeping it, and what is being played.
  void done(int result) override;

  // The controls, reachable for tests as the window's are.
  QTreeWidget* const words;  // one row per word: Word, Romanisation, Tone, Clip
  QPushButton* const record;
  QPushButton* const play;
  QPushButton* const use_shipped;
  QProgressBar* const level;
  Notice* const message;
  QLineEdit* const trial;
  QPushButton* const speak;
  QLabel* const trial_reading;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Shows the reading of the amount tried, on as many lines as the dialog's width
  // needs, broken between the groups a reader keeps together.
  void showTrialReading();
  void onRecordClicked();
  void startRecording();
  void pollCapture();
  void finishRecording();
  void onPlayClicked();
  void onUseShippedClicked();
  void onSpeakClicked();

  // The captions of Record: to record, to record again over an own recording, and
  // to stop.
  [[nodiscard]] static QStringList recordCaptions();
  void fitToScreen();
  // Finds which of the user's own recordings cannot be played, and why.
  void checkOwnClips();
  // What the dialog says of an own recording of `clip` that cannot be played.
  [[nodiscard]] static QString brokenRecording(const baht::Clip& clip);
  // Brings the states of the words and of the buttons up to date.
  void refresh();
  [[nodiscard]] baht::Clip selectedClip() const;
  [[nodiscard]] QString selectedWord() const;
  // Shows `sentence` as the dialog's message, with `detail` (what failed, in the
  // words of whoever failed) in its tooltip.
  void showMessage(const QString& sentence, const QString& detail = {});

  // Says why no microphone can be used, in the message and on standard error.
  void tellMicrophoneFailure(const baht::SoundFailure& failure);
  // Speaks `clips` as the window does, and says why when they are not heard whole.
  void speakClips(baht::Walk clips);

  Walks& walks_;
  QScrollArea* scroll_ = nullptr;  // everything but Close
  QDialogButtonBox* buttons_ = nullptr;
  bool microphone_ = true;  // one could be opened when the dialog opened
  const baht::ClipFolders folders_;
  QTimer* const poll_;
  std::unique_ptr<baht::Capture> capture_;  // open only while recording
  baht::LiveTake take_;
  std::vector<std::int16_t> fetched_;
  // By row: why the user's own recording of its word cannot be played; empty when it
  // can be, or there is none.
  std::vector<std::string> problems_;
  baht::SpokenWords trial_words_;
  std::u16string trial_shown_;
};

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
#include "speech/sound_failure.h"
#include "speech/speaker.h"

class Notice;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTimer;
class QTreeWidget;

// Lists the words in speaking order with the state of each (its clip's source), in a
// list that scrolls when the screen is too small for all of them. For the selected
// word, Record opens the microphone and records until a short silence after the voice
// or a second press; the take is made into a clip and saved in the own folder, or
// refused with the reason, the previous clip staying. Without a microphone it says so
// and still plays and resets. Every message it shows is announced to screen readers.
// Playing, like the window's Sound button, returns only when the clip has been heard,
// and the dialog answers meanwhile as the window does.
class RecorderDialog : public QDialog {
  Q_OBJECT

 public:
  // Plays through `speaker`, which must outlive the dialog; records into folders.own.
  // Without a microphone, Record is disabled from the start, and the dialog says so.
  RecorderDialog(baht::Speaker& speaker, baht::ClipFolders folders, QWidget* parent = nullptr);
  ~RecorderDialog() override;

  // Closing stops a recording without keeping it.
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
  // Brings the states of the words and of the buttons up to date.
  void refresh();
  [[nodiscard]] baht::Clip selectedClip() const;
  [[nodiscard]] QString selectedWord() const;
  // Shows `sentence` as the dialog's message, with `detail` (what failed, in the
  // words of whoever failed) in its tooltip.
  void showMessage(const QString& sentence, const QString& detail = {});

  // Speaks `clips` as the window does, and says why when they are not heard whole.
  void speakClips(baht::Walk clips);

  baht::Speaker& speaker_;
  bool microphone_ = true;  // one could be opened when the dialog opened
  const baht::ClipFolders folders_;
  QTimer* const poll_;
  std::unique_ptr<baht::Capture> capture_;  // open only while recording
  baht::LiveTake take_;
  std::vector<std::int16_t> fetched_;
  baht::SpokenWords trial_words_;
  std::u16string trial_shown_;
};

#include "window/recorder_dialog.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "baht/amount.h"
#include "speech/capture.h"
#include "speech/clip_writer.h"
#include "speech/player.h"
#include "speech/take.h"
#include "window/accessible_roles.h"
#include "window/notice.h"
#include "window/reading_box.h"
#include "window/sound_notices.h"
#include "window/thai_font.h"
#include "window/voice_words.h"
#include "window/walk.h"

namespace {

enum Column { word_column, romanisation_column, tone_column, clip_column };

// Often enough for the meter to follow the voice; each poll takes what the device
// has recorded since the last.
constexpr int poll_ms = 20;
// The meter shows the level from -60 dBFS, where the trim starts to hear sound, to 0.
constexpr int meter_range_db = 60;
// The list is never shorter than this many words: below it scrolls.
constexpr int fewest_rows = 4;
// The message holds a sentence of up to this many lines.
constexpr int message_lines = 3;

QString text(std::u16string_view utf16) {
  return QString::fromStdU16String(std::u16string(utf16));
}

QString text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// What the recorder tells of each refusal of a take, by its value (clicks is the last).
constexpr std::array<const char*, 6> refusal_sentences{
    "",
    QT_TRANSLATE_NOOP("RecorderDialog",
                      "Only silence was heard: check the microphone and say the word again."),
    QT_TRANSLATE_NOOP("RecorderDialog", "The take is too short to be a word: say the word again."),
    QT_TRANSLATE_NOOP("RecorderDialog",
                      "The take is longer than 3 seconds: say the word on its own, then pause."),
    QT_TRANSLATE_NOOP("RecorderDialog",
                      "The take is distorted because it was too loud: speak softer or further "
                      "from the microphone, and record again."),
    QT_TRANSLATE_NOOP("RecorderDialog",
                      "The take crackles with clicks, too many to smooth over: check the "
                      "microphone's cable and plug, and record again."),
};
static_assert(refusal_sentences.size() == static_cast<std::size_t>(baht::Refusal::clicks) + 1);

// Where each word's clip comes from, by the source's value.
constexpr std::array<const char*, 3> source_names{
    QT_TRANSLATE_NOOP("RecorderDialog", "Shipped clip"),
    QT_TRANSLATE_NOOP("RecorderDialog", "Own recording"),
    QT_TRANSLATE_NOOP("RecorderDialog", "Missing"),
};
static_assert(source_names.size() == baht::clip_source_names.size());

// The names of the tones, as the table of the words writes them.
struct ToneName {
  std::string_view table;
  const char* shown;
};
constexpr std::array<ToneName, 5> tone_names{{
    {"mid", QT_TRANSLATE_NOOP("RecorderDialog", "mid")},
    {"low", QT_TRANSLATE_NOOP("RecorderDialog", "low")},
    {"falling", QT_TRANSLATE_NOOP("RecorderDialog", "falling")},
    {"high", QT_TRANSLATE_NOOP("RecorderDialog", "high")},
    {"rising", QT_TRANSLATE_NOOP("RecorderDialog", "rising")},
}};

// The tones of a word's syllables ("low, mid"), each by its name in the interface.
QString tones_shown(std::string_view tones) {
  QStringList shown;
  for (const QString& tone : text(tones).split(QStringLiteral(", "))) {
    const auto* name = std::ranges::find_if(
        tone_names, [&](const ToneName& known) { return text(known.table) == tone; });
    shown << (name == tone_names.end()
                  ? tone
                  : QCoreApplication::translate("RecorderDialog", name->shown));
  }
  return shown.join(QStringLiteral(", "));
}

}  // namespace

RecorderDialog::RecorderDialog(baht::Speaker& speaker, baht::ClipFolders folders, QWidget* parent)
    : QDialog(parent),
      words(new QTreeWidget(this)),
      record(new QPushButton(this)),
      play(new QPushButton(tr("&Play"), this)),
      use_shipped(new QPushButton(tr("&Use the shipped clip"), this)),
      level(new QProgressBar(this)),
      message(new Notice(this)),
      trial(new QLineEdit(this)),
      speak(new QPushButton(tr("Spea&k"), this)),
      trial_reading(new QLabel(this)),
      speaker_(speaker),
      folders_(std::move(folders)),
      poll_(new QTimer(this)) {
  setWindowTitle(tr("Record my voice"));
  setFont(thai_font());

  auto* intro = new QLabel(
      tr("Select a word, press Record and say it.\nRecording stops by itself when you pause."),
      this);

  words->setColumnCount(4);
  words->setHeaderLabels({tr("Word"), tr("Romanisation"), tr("Tone"), tr("Clip")});
  words->setRootIsDecorated(false);
  words->setUniformRowHeights(true);
  words->setAllColumnsShowFocus(true);
  words->setAccessibleName(tr("Words"));
  for (const VoiceWord& voice_word : voice_words) {
    new QTreeWidgetItem(words, {text(voice_word.word), text(voice_word.romanisation),
                                tones_shown(voice_word.tone), QString()});
  }
  words->setCurrentItem(words->topLevelItem(0));
  auto* words_label = new QLabel(tr("&Words:"), this);
  words_label->setBuddy(words);

  level->setRange(0, meter_range_db);
  level->setValue(0);
  level->setTextVisible(false);
  level->setAccessibleName(tr("Level"));
  auto* level_label = new QLabel(tr("Level:"), this);
  level_label->setBuddy(level);

  // Room for three lines, whatever is said, and kept while there is nothing to say: a
  // label that wraps would make the whole layout depend on its width, and the dialog
  // would jump as messages come and go.
  message->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  QSizePolicy kept = message->sizePolicy();
  kept.setRetainSizeWhenHidden(true);
  message->setSizePolicy(kept);
  message->setFixedHeight(message_lines * message->fontMetrics().lineSpacing());
  trial->setAccessibleName(tr("Try an amount"));
  auto* trial_label = new QLabel(tr("&Try an amount:"), this);
  trial_label->setBuddy(trial);
  // The reading may be long: it is broken into lines as the window's reading box
  // breaks it, between groups of words, rather than widen the dialog.
  trial_reading->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(new QPushButton(tr("Close"), this), QDialogButtonBox::RejectRole);

  // Enter belongs to the list (play the word) and to the amount (speak it); no button
  // takes it over as a dialog's default button would.
  for (QPushButton* button : findChildren<QPushButton*>()) button->setAutoDefault(false);

  auto* actions = new QHBoxLayout;
  actions->addWidget(record);
  actions->addWidget(play);
  actions->addWidget(use_shipped);
  actions->addStretch();
  auto* meter = new QHBoxLayout;
  meter->addWidget(level_label);
  meter->addWidget(level, 1);
  auto* trying = new QHBoxLayout;
  trying->addWidget(trial_label);
  trying->addWidget(trial, 1);
  trying->addWidget(speak);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(words_label);
  layout->addWidget(words, 1);
  layout->addLayout(actions);
  layout->addLayout(meter);
  layout->addWidget(message);
  layout->addLayout(trying);
  layout->addWidget(trial_reading);
  layout->addWidget(buttons);

  connect(record, &QPushButton::clicked, this, &RecorderDialog::onRecordClicked);
  connect(play, &QPushButton::clicked, this, &RecorderDialog::onPlayClicked);
  connect(use_shipped, &QPushButton::clicked, this, &RecorderDialog::onUseShippedClicked);
  connect(speak, &QPushButton::clicked, this, &RecorderDialog::onSpeakClicked);
  connect(trial, &QLineEdit::returnPressed, this, &RecorderDialog::onSpeakClicked);
  connect(words, &QTreeWidget::currentItemChanged, this, &RecorderDialog::refresh);
  connect(words, &QTreeWidget::itemActivated, this, &RecorderDialog::onPlayClicked);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(poll_, &QTimer::timeout, this, &RecorderDialog::pollCapture);

  // Record is as wide as its widest caption, so that nothing moves when it changes.
  int record_width = 0;
  for (const QString& caption : recordCaptions()) {
    record->setText(caption);
    record_width = std::max(record_width, record->sizeHint().width());
  }
  record->setMinimumWidth(record_width);
  refresh();
  for (QPushButton* button : {play, use_shipped, speak}) {
    button->setAccessibleName(caption_as_spoken(button->text()));
  }
  for (QLabel* label : {words_label, trial_label}) {
    label->setAccessibleName(caption_as_spoken(label->text()));
  }
  for (int column = word_column; column <= clip_column; ++column) {
    words->resizeColumnToContents(column);
  }
  fitToScreen();
  if (folders_.own.empty()) {
    showMessage(
        tr("Recording is not available: there is no folder for your own recordings "
           "apart from the installed clips."));
  } else if (const auto failure = baht::check_microphone()) {
    microphone_ = false;
    refresh();
    tell(*message, *failure);
  }
  words->setFocus();
}

QStringList RecorderDialog::recordCaptions() {
  // The mnemonic stays on R, so that the second press is the same key as the first.
  return {tr("&Record"), tr("&Record again"), tr("Stop &recording")};
}

// The list is short enough for a small screen, where it scrolls; the dialog opens
// showing every word when the screen has room for them.
void RecorderDialog::fitToScreen() {
  const int frame = words->header()->sizeHint().height() + 2 * words->frameWidth();
  const auto least_for = [&](int rows) {
    words->setMinimumHeight(frame + rows * words->sizeHintForRow(0));
    layout()->invalidate();
    return minimumSizeHint();
  };
  const QSize whole = least_for(words->topLevelItemCount());
  const QSize least = least_for(fewest_rows);
  const QRect room = screen()->availableGeometry();
  resize(std::min(std::max(least.width(), sizeHint().width()), room.width()),
         std::min(whole.height(), room.height() * 9 / 10));
}

RecorderDialog::~RecorderDialog() = default;

void RecorderDialog::done(int result) {
  poll_->stop();
  capture_.reset();
  QDialog::done(result);
}

baht::Clip RecorderDialog::selectedClip() const {
  const int row = std::max(0, words->indexOfTopLevelItem(words->currentItem()));
  // Every word of the list has its clip (voice_words.h checks they are the vocabulary).
  return *baht::clip_for(voice_words[static_cast<std::size_t>(row)].word);
}

QString RecorderDialog::selectedWord() const {
  return tr("“%1”").arg(text(selectedClip().word));
}

void RecorderDialog::showMessage(const QString& sentence, const QString& detail) {
  message->tell(sentence, detail);
}

void RecorderDialog::refresh() {
  for (int row = 0; row < words->topLevelItemCount(); ++row) {
    const auto clip = baht::clip_for(voice_words[static_cast<std::size_t>(row)].word);
    words->topLevelItem(row)->setText(
        clip_column,
        tr(source_names[static_cast<std::size_t>(baht::clip_source(folders_, *clip))]));
  }
  const bool recording = capture_ != nullptr;
  const baht::ClipSource source = baht::clip_source(folders_, selectedClip());
  const QStringList captions = recordCaptions();
  record->setText(recording                         ? captions[2]
                  : source == baht::ClipSource::own ? captions[1]
                                                    : captions[0]);
  record->setAccessibleName(caption_as_spoken(record->text()));
  record->setEnabled(!folders_.own.empty() && microphone_);
  play->setEnabled(!recording && source != baht::ClipSource::missing);
  use_shipped->setEnabled(!recording && source == baht::ClipSource::own);
  words->setEnabled(!recording);
  // Speaking while recording would record the speech.
  trial->setEnabled(!recording);
  speak->setEnabled(!recording);
}

void RecorderDialog::onRecordClicked() {
  if (capture_) {
    finishRecording();
  } else {
    startRecording();
  }
}

void RecorderDialog::startRecording() {
  baht::SoundFailure failure;
  capture_ = baht::Capture::open(failure);
  if (!capture_) {
    tell(*message, failure);
    return;
  }
  take_ = {};
  showMessage(tr("Recording %1: say it now.").arg(selectedWord()));
  refresh();
  record->setFocus();  // Space or Alt+R again stops
  poll_->start(poll_ms);
}

void RecorderDialog::pollCapture() {
  capture_->fetch(fetched_);
  take_.add(fetched_);
  fetched_.clear();
  const double above_floor = take_.level_dbfs() + meter_range_db;
  level->setValue(std::isfinite(above_floor)
                      ? std::clamp(static_cast<int>(std::lround(above_floor)), 0, meter_range_db)
                      : 0);
  if (take_.ended()) finishRecording();
}

void RecorderDialog::finishRecording() {
  poll_->stop();
  // What was recorded up to the second press belongs to the take.
  capture_->fetch(fetched_);
  take_.add(fetched_);
  fetched_.clear();
  capture_.reset();
  level->setValue(0);

  const baht::Clip clip = selectedClip();
  const baht::ProcessedTake made = baht::process_take(take_.samples());
  take_ = {};
  if (made.refusal != baht::Refusal::none) {
    showMessage(tr(refusal_sentences[static_cast<std::size_t>(made.refusal)]) + ' ' +
                tr("The previous clip is kept."));
  } else if (const std::string failure =
                 baht::save_clip(baht::clip_file(folders_.own, clip), made.clip);
             !failure.empty()) {
    showMessage(tr("The recording could not be saved. The previous clip is kept."),
                QString::fromStdString(failure));
  } else if (made.quiet()) {
    showMessage(tr("Saved your recording of %1, but it stays quieter than the other words: a "
                   "burst in the take, a plosive into the microphone or a knock, kept it from "
                   "being raised. Record it again from a little further away to make it as loud.")
                    .arg(selectedWord()));
  } else {
    showMessage(tr("Saved your recording of %1. Play it to hear it.").arg(selectedWord()));
  }
  refresh();
}

void RecorderDialog::showTrialReading() {
  trial_reading->setText(ReadingBox::inLines(text(std::u16string_view(trial_shown_)),
                                             trial_words_.entries(), trial_reading->font(),
                                             trial_reading->width()));
}

void RecorderDialog::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  showTrialReading();
}

void RecorderDialog::onPlayClicked() {
  speakClips({baht::clip_path(folders_, selectedClip())});
}

void RecorderDialog::speakClips(baht::Walk clips) {
  const baht::SoundFailures failures = speak_and_wait(speaker_, std::move(clips));
  if (!failures.empty()) tell(*message, failures.front());
}

void RecorderDialog::onUseShippedClicked() {
  const std::string failure = baht::remove_clip(baht::clip_file(folders_.own, selectedClip()));
  if (failure.empty()) {
    showMessage(tr("%1 uses the shipped clip again.").arg(selectedWord()));
  } else {
    showMessage(tr("Your recording could not be deleted."), QString::fromStdString(failure));
  }
  refresh();
  words->setFocus();  // the button has just been disabled
}

void RecorderDialog::onSpeakClicked() {
  const QString typed = trial->text();
  const QStringView view(typed);
  // `trial_shown_` gets the reading, or the message of an amount that has none.
  (void)baht::readamount(std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size())),
                         trial_words_, trial_shown_);
  showTrialReading();
  speakClips(baht::clip_files(trial_words_, folders_));
}

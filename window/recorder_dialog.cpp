#include "window/recorder_dialog.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "baht/amount.h"
#include "speech/clip_writer.h"
#include "speech/player.h"
#include "speech/take.h"
#include "window/thai_font.h"
#include "window/voice_words.h"

namespace {

enum Column { word_column, romanisation_column, tone_column, clip_column };

// Often enough for the meter to follow the voice; each poll takes what the device
// has recorded since the last.
constexpr int poll_ms = 20;
// The meter shows the level from -60 dBFS, where the trim starts to hear sound, to 0.
constexpr int meter_range_db = 60;

QString text(std::u16string_view utf16) {
  return QString::fromStdU16String(std::u16string(utf16));
}

QString text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

RecorderDialog::RecorderDialog(baht::Sound& sound, baht::ClipFolders folders, QWidget* parent)
    : QDialog(parent),
      words(new QTreeWidget(this)),
      record(new QPushButton(this)),
      play(new QPushButton("&Play", this)),
      use_shipped(new QPushButton("&Use the shipped clip", this)),
      level(new QProgressBar(this)),
      message(new QLabel(this)),
      trial(new QLineEdit(this)),
      speak(new QPushButton("Spea&k", this)),
      trial_reading(new QLabel(this)),
      sound_(sound),
      folders_(std::move(folders)),
      poll_(new QTimer(this)) {
  setWindowTitle("Record my voice");
  setFont(thai_font());

  auto* intro = new QLabel(
      "Select a word, press Record and say it.\nRecording stops by itself when you pause.", this);

  words->setColumnCount(4);
  words->setHeaderLabels({"Word", "Romanisation", "Tone", "Clip"});
  words->setRootIsDecorated(false);
  words->setUniformRowHeights(true);
  words->setAllColumnsShowFocus(true);
  words->setAccessibleName("Words");
  for (const VoiceWord& voice_word : voice_words) {
    new QTreeWidgetItem(words, {text(voice_word.word), text(voice_word.romanisation),
                                text(voice_word.tone), QString()});
  }
  words->setCurrentItem(words->topLevelItem(0));
  auto* words_label = new QLabel("&Words:", this);
  words_label->setBuddy(words);

  level->setRange(0, meter_range_db);
  level->setValue(0);
  level->setTextVisible(false);
  level->setAccessibleName("Level");
  auto* level_label = new QLabel("Level:", this);
  level_label->setBuddy(level);

  // Room for three lines, whatever is said: a label that wraps would make the whole
  // layout depend on its width, and Qt would then let the list run under the buttons.
  message->setWordWrap(true);
  message->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  message->setFixedHeight(3 * message->fontMetrics().lineSpacing());
  message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  trial->setAccessibleName("Try an amount");
  auto* trial_label = new QLabel("&Try an amount:", this);
  trial_label->setBuddy(trial);
  auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);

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
  layout->addWidget(close);

  connect(record, &QPushButton::clicked, this, &RecorderDialog::onRecordClicked);
  connect(play, &QPushButton::clicked, this, &RecorderDialog::onPlayClicked);
  connect(use_shipped, &QPushButton::clicked, this, &RecorderDialog::onUseShippedClicked);
  connect(speak, &QPushButton::clicked, this, &RecorderDialog::onSpeakClicked);
  connect(trial, &QLineEdit::returnPressed, this, &RecorderDialog::onSpeakClicked);
  connect(words, &QTreeWidget::currentItemChanged, this, &RecorderDialog::refresh);
  connect(words, &QTreeWidget::itemActivated, this, &RecorderDialog::onPlayClicked);
  connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(poll_, &QTimer::timeout, this, &RecorderDialog::pollCapture);

  refresh();
  for (int column = word_column; column <= clip_column; ++column) {
    words->resizeColumnToContents(column);
  }
  // Tall enough for every word without scrolling.
  words->setMinimumHeight(words->header()->sizeHint().height() +
                          words->sizeHintForRow(0) * static_cast<int>(voice_words.size()) +
                          2 * words->frameWidth());
  if (folders_.own.empty()) {
    say("Recording is not available: there is no folder for your own recordings apart from "
        "the installed clips.");
  }
  words->setFocus();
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
  return "“" + text(selectedClip().word) + "”";
}

void RecorderDialog::say(const QString& text) {
  message->setText(text);
}

void RecorderDialog::refresh() {
  for (int row = 0; row < words->topLevelItemCount(); ++row) {
    const auto clip = baht::clip_for(voice_words[static_cast<std::size_t>(row)].word);
    words->topLevelItem(row)->setText(clip_column,
                                      text(text_of(baht::clip_source(folders_, *clip)).shown));
  }
  const bool recording = capture_ != nullptr;
  const baht::ClipSource source = baht::clip_source(folders_, selectedClip());
  // The mnemonic stays on R, so that the second press is the same key as the first.
  record->setText(recording                         ? "Stop &recording"
                  : source == baht::ClipSource::own ? "&Record again"
                                                    : "&Record");
  record->setEnabled(!folders_.own.empty());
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
    say(QString::fromStdString(baht::describe(failure)) + ".");
    return;
  }
  take_ = {};
  say("Recording " + selectedWord() + ": say it now.");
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
    say(text(baht::message(made.refusal)) + " The previous clip is kept.");
  } else if (const std::string failure =
                 baht::save_clip(baht::clip_file(folders_.own, clip), made.clip);
             !failure.empty()) {
    say(QString::fromStdString(failure) + " The previous clip is kept.");
  } else {
    say("Saved your recording of " + selectedWord() + ". Play it to hear it.");
  }
  refresh();
}

void RecorderDialog::onPlayClicked() {
  sound_.play(baht::clip_path(folders_, selectedClip()));
  for (const auto& failure : sound_.finish()) std::cerr << baht::describe(failure) << '\n';
}

void RecorderDialog::onUseShippedClicked() {
  const std::string failure = baht::remove_clip(baht::clip_file(folders_.own, selectedClip()));
  say(failure.empty() ? selectedWord() + " uses the shipped clip again."
                      : QString::fromStdString(failure));
  refresh();
  words->setFocus();  // the button has just been disabled
}

void RecorderDialog::onSpeakClicked() {
  const QString typed = trial->text();
  const QStringView view(typed);
  // `trial_shown_` gets the reading, or the message of an amount that has none.
  (void)baht::readamount(std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size())),
                         trial_words_, trial_shown_);
  trial_reading->setText(text(std::u16string_view(trial_shown_)));
  for (const auto& failure : baht::playwords(trial_words_, folders_, sound_)) {
    std::cerr << baht::describe(failure) << '\n';
  }
}

#include "window/form1.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <string_view>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "baht/amount.h"
#include "baht/read_back.h"
#include "speech/player.h"
#include "window/accessible_roles.h"
#include "window/amount_limit.h"
#include "window/announcer.h"
#include "window/notice.h"
#include "window/reading_box.h"
#include "window/recorder_dialog.h"
#include "window/sound_notices.h"
#include "window/thai_font.h"

namespace {

// The window as designed, in twips: 1440 an inch, so 15 a pixel at 96 dpi.
struct Twips {
  int left;
  int top;
  int width;
  int height;
};

constexpr Twips client{0, 0, 6675, 3195};
constexpr Twips text1_place{360, 360, 3855, 615};
constexpr Twips text2_place{360, 1080, 3855, 615};
constexpr Twips command1_place{4320, 360, 1455, 1335};
// What the boxes and the button keep from the window's edges, and from each other.
constexpr int margin = 360;
constexpr int gap = 105;
// The notice stands under the button, as far as the window's right margin.
constexpr Twips notice_place{
    command1_place.left, command1_place.top + command1_place.height + gap,
    client.width - command1_place.left - margin,
    client.height - margin - (command1_place.top + command1_place.height + gap)};
constexpr int twips_per_inch = 1440;

int pixels(int twips, int dpi) {
  return (twips * dpi + twips_per_inch / 2) / twips_per_inch;
}

// A designed place in pixels; each edge rounded on its own, so that controls designed
// edge to edge stay so.
QRect place(const Twips& twips, int dpi_x, int dpi_y) {
  const int left = pixels(twips.left, dpi_x);
  const int top = pixels(twips.top, dpi_y);
  return {left, top, pixels(twips.left + twips.width, dpi_x) - left,
          pixels(twips.top + twips.height, dpi_y) - top};
}

// What the notice says of a click with nothing to speak, by what the reading box
// shows: nothing, a message, or the figures of a negative amount typed in words,
// which have no sound.
constexpr std::array<const char*, 3> nothing_to_speak{
    QT_TRANSLATE_NOOP("Form1", "Nothing to speak: type an amount."),
    QT_TRANSLATE_NOOP("Form1", "Nothing to speak: this is not an amount."),
    QT_TRANSLATE_NOOP("Form1", "Nothing to speak: the amount is negative."),
};

// The longest part of a text read only in part that the notice shows, in characters:
// "1,234,567.89" whole, and of a longer one its end, where the reading stopped.
constexpr qsizetype longest_part_shown = 12;
constexpr QChar ellipsis(0x2026);

// How long typing pauses before screen readers hear the new reading: long enough not
// to talk over the echo of each key, short enough to follow the typing.
constexpr std::chrono::milliseconds announce_after{500};

// A key that types a character into a box: not Space, which presses a button, nor a
// shortcut.
bool types_a_character(const QKeyEvent& key) {
  const QString text = key.text();
  return !text.isEmpty() && text.front().isPrint() && key.key() != Qt::Key_Space &&
         (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) == 0;
}

// The amounts whose readings have the most words: fifteen digits and satang, all
// alike. Sevens have the widest digit word, ones bring in เอ็ด.
constexpr std::array<std::u16string_view, 9> longest_amounts{
    u"111111111111111.11", u"222222222222222.22", u"333333333333333.33",
    u"444444444444444.44", u"555555555555555.55", u"666666666666666.66",
    u"777777777777777.77", u"888888888888888.88", u"999999999999999.99"};

}  // namespace

Form1::Form1(baht::Sound& sound, baht::ClipFolders clip_folders, QWidget* parent)
    : QWidget(parent),
      Text1(new QLineEdit(this)),
      Text2(new ReadingBox(this)),
      Command1(new QPushButton(this)),
      notice(new Notice(this)),
      contextMenu(new QMenu(this)),
      speaker_(sound),
      walks_(speaker_),
      clip_folders_(std::move(clip_folders)),
      amount_limit_(new AmountLimit(Text1)),
      announcer_(new Announcer(this)),
      announce_after_typing_(new QTimer(this)) {
  install_accessible_roles();
  setWindowTitle("Form1");
  Text1->setObjectName("Text1");
  Text2->setObjectName("Text2");
  Command1->setObjectName("Command1");
  notice->setObjectName("notice");
  contextMenu->setObjectName("contextMenu");
  announcer_->setObjectName("announcer");
  setWindowIcon(QIcon(":/icons/baht-reader.svg"));
  setFont(thai_font());

  setTabOrder(Command1, Text1);
  setTabOrder(Text1, Text2);
  // Outside a dialog a push button ignores Enter unless it is an auto-default one.
  Command1->setAutoDefault(true);

  Text1->setAccessibleName(tr("Amount"));
  Text2->setAccessibleName(tr("Reading"));
  Command1->setAccessibleName(tr("Sound"));

  // A text far longer than any amount is refused whole, and the box keeps what it had.
  connect(amount_limit_, &AmountLimit::refused, this, [this] { tellAboutText(tooLong()); });
  fillContextMenu();

  connect(Text1, &QLineEdit::textChanged, this, &Form1::onText1Changed);
  walks_.watch(Command1);
  connect(Command1, &QPushButton::clicked, this, &Form1::onCommand1Clicked);
  // Enter in the amount box speaks, as the button's own keys do.
  connect(Text1, &QLineEdit::returnPressed, this, [this] { walks_.clickForKey(Command1); });
  // The window starts with the focus on the button: a character typed there starts
  // the amount instead.
  Command1->installEventFilter(this);
  announce_after_typing_->setSingleShot(true);
  announce_after_typing_->setInterval(announce_after);
  connect(announce_after_typing_, &QTimer::timeout, this, &Form1::announceReading);

  placeControls();
  load();
  resize(minimumWidth(), std::max(minimumHeight(), heightForLongestReadings()));
  // Focus goes to the button when the window first becomes active.
  Command1->setFocus();
}

Form1::~Form1() {
  // The recorder speaks through this window's speaker: it goes first.
  delete recorder_;
}

void Form1::placeControls() {
  const QRect designed = place(notice_place, logicalDpiX(), logicalDpiY());
  // Tall enough for every sentence the notice may say, in the window's font.
  int notice_height = designed.height();
  for (const QString& sentence : noticeSentences()) {
    notice_height = std::max(notice_height, notice->heightFor(sentence, designed.width()));
  }
  notice->resize(designed.width(), notice_height);
  setMinimumSize(minimumSizeForFont());
  arrangeControls();
}

void Form1::arrangeControls() {
  const int dpi_x = logicalDpiX();
  const int dpi_y = logicalDpiY();
  const int wider = std::max(0, width() - minimumWidth());
  const auto widened = [&](const Twips& twips) {
    return place(twips, dpi_x, dpi_y).adjusted(0, 0, wider, 0);
  };
  const auto moved = [&](const Twips& twips) {
    return place(twips, dpi_x, dpi_y).translated(wider, 0);
  };
  // Absolute places and no layout: only the width moves anything. A reading too long
  // for one line grows its box downward, at most to the window's bottom margin.
  Text1->setGeometry(widened(text1_place));
  Text2->place(widened(text2_place), pixels(margin, dpi_y));
  Command1->setGeometry(moved(command1_place));
  notice->move(moved(notice_place).topLeft());
}

// The designed client size, or more where the font needs it: the reading box's first
// line, the button's caption and the notice's lines whole.
QSize Form1::minimumSizeForFont() const {
  const int margin_x = pixels(margin, logicalDpiX());
  const int margin_y = pixels(margin, logicalDpiY());
  const QRect button = place(command1_place, logicalDpiX(), logicalDpiY());
  const QRect notice_rect(place(notice_place, logicalDpiX(), logicalDpiY()).topLeft(),
                          notice->size());
  const int width = std::max({pixels(client.width, logicalDpiX()),
                              button.x() + Command1->sizeHint().width() + margin_x,
                              notice_rect.right() + 1 + margin_x});
  const int height = std::max(
      {pixels(client.height, logicalDpiY()),
       place(text2_place, logicalDpiX(), logicalDpiY()).y() + Text2->heightFor(1) + margin_y,
       notice_rect.bottom() + 1 + margin_y});
  return {width, height};
}

QString Form1::tooLong() {
  return tr("Too long to be an amount: the box keeps its text.");
}

QString Form1::nothingToSpeak() const {
  return tr(nothing_to_speak[shown_.empty() ? 0 : has_reading_ ? 2 : 1]);
}

QStringList Form1::noticeSentences() {
  QStringList sentences{tooLong(), partRead(QString(longest_part_shown + 1, u'8') + u'O')};
  for (const char* sentence : nothing_to_speak) sentences << tr(sentence);
  for (const baht::SoundCause cause :
       {baht::SoundCause::no_module, baht::SoundCause::no_device, baht::SoundCause::device_failed,
        baht::SoundCause::clip_skipped}) {
    sentences << notice_for(cause);
  }
  // A skipped clip is named, the user's own or a shipped one.
  const std::filesystem::path own = "own";
  for (const baht::Clip& clip : baht::clip_table) {
    for (const std::filesystem::path& folder : {own, std::filesystem::path("shipped")}) {
      sentences << notice_for({baht::SoundCause::clip_skipped, "", folder / clip.name}, own);
    }
  }
  return sentences;
}

int Form1::heightForLongestReadings() {
  int lines = 1;
  baht::SpokenWords words;
  std::u16string shown;
  for (const std::u16string_view amount : longest_amounts) {
    (void)baht::readamount(amount, words, shown);
    lines = std::max(lines, Text2->linesFor(QString::fromStdU16String(shown), words.entries()));
  }
  return Text2->y() + Text2->heightFor(lines) + pixels(margin, logicalDpiY());
}

void Form1::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The desktop's font changed: the window keeps room for its controls.
  if (event->type() == QEvent::FontChange) placeControls();
}

void Form1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  arrangeControls();
}

void Form1::closeEvent(QCloseEvent* event) {
  // The program ends with its window: what it is saying ends now.
  walks_.stop();
  QWidget::closeEvent(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event) {
  // Typing on the button types into the amount box as if Tab had been pressed first:
  // the first digit after start replaces the 0, and the focus follows the typing.
  if (watched == Command1 && event->type() == QEvent::KeyPress &&
      types_a_character(*static_cast<QKeyEvent*>(event))) {
    Text1->setFocus(Qt::TabFocusReason);
    QCoreApplication::sendEvent(Text1, event);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void Form1::load() {
  // A change like any other: the reading of 0 is in Text2 and the list when this returns.
  Text1->setText("0");
  announced_ = Text2->text();
  Text2->setFrame(false);
  Text2->setEnabled(false);
  Command1->setText(tr("&Sound"));
}

void Form1::onText1Changed(const QString& typed) {
  const QStringView view(typed);
  const std::u16string_view text(view.utf16(), view.size());
  const baht::NoReading why = baht::readamount(text, words_, shown_);
  // A text with no digit may be an amount written in words.
  figures_shown_ =
      (why == baht::NoReading::no_digit || why == baht::NoReading::no_start) && readWords(text);
  has_reading_ = figures_shown_ || (why == baht::NoReading::none && !shown_.empty());
  for (QAction* copy : {copy_reading_, copy_for_document_, copy_in_english_}) {
    copy->setEnabled(has_reading_);
  }
  // The figures are one text, not words to break lines between.
  Text2->setReading(QString::fromStdU16String(shown_),
                    figures_shown_ ? std::span<const std::u16string_view>{} : words_.entries());
  part_read_ = figures_shown_ || !has_reading_ ? QString() : partRead(typed);
  if (about_text_ == AboutText::until_changed ||
      (about_text_ == AboutText::part_read && part_read_.isEmpty())) {
    notice->clear();
    about_text_ = AboutText::nothing;
  }
  announce_after_typing_->start();
}

bool Form1::readWords(std::u16string_view typed) {
  const baht::WordsReading read = baht::readwords(typed);
  // A text with a digit is figures, and keeps the message they have.
  if (read.why == baht::NoAmount::figures) return false;
  if (read.why != baht::NoAmount::none) {
    shown_ = baht::message(read.why);
    return false;
  }
  shown_.clear();
  baht::appendfigures(read.amount, shown_);
  // Spoken as its figures would be: nothing for a negative amount.
  baht::writeamount(read.amount, words_, figures_reading_);
  return true;
}

void Form1::onCommand1Clicked() {
  if (!walks_.mayStart(Command1, [this] { Command1->click(); })) return;
  const baht::Pace pace = speak_slowly_->isChecked() ? baht::Pace::slow : baht::Pace::phrase;
  baht::Walk walk = baht::clip_files(words_, clip_folders_, pace);
  if (walk.empty()) {
    tellAboutText(nothingToSpeak());
    return;
  }
  tellSoundFailures(walks_.speak(std::move(walk)));
}

void Form1::tellSoundFailures(const baht::SoundFailures& failures) {
  if (failures.empty()) {
    if (failure_told_) notice->clear();
    failure_told_.reset();
    return;
  }
  const baht::SoundFailure& first = failures.front();
  if (failure_told_ && failure_told_->cause == first.cause && failure_told_->clip == first.clip) {
    return;
  }
  failure_told_ = first;
  about_text_ = AboutText::nothing;
  tell(*notice, first, clip_folders_.own);
}

void Form1::tellAboutText(const QString& sentence, AboutText how) {
  failure_told_.reset();
  about_text_ = how;
  notice->tell(sentence);
}

QString Form1::partRead(const QString& typed) {
  const QStringView view(typed);
  const auto read =
      baht::reading_of(std::u16string_view(view.utf16(), static_cast<std::size_t>(view.size())));
  if (!read || read.read_length >= static_cast<std::size_t>(typed.size())) return {};
  // Where the reading stopped is what matters: a long part shows its end.
  QString part = typed.first(static_cast<qsizetype>(read.read_length)).trimmed();
  if (part.size() > longest_part_shown) {
    QString end = part.last(longest_part_shown - 1);
    // From a digit on: "…789,012.34", not "…,789,012.34".
    while (!end.isEmpty() && !end.front().isDigit()) end.remove(0, 1);
    part = ellipsis + end;
  }
  return tr("Read only up to “%1”.").arg(part);
}

void Form1::announceReading() {
  const QString reading = Text2->text();
  // A text read only in part: the notice says how far, and screen readers hear that,
  // one notification rather than two, the second cutting the first short.
  if (!part_read_.isEmpty()) {
    if (about_text_ != AboutText::part_read || notice->sentence() != part_read_) {
      tellAboutText(part_read_, AboutText::part_read);
    }
    announced_ = reading;
    return;
  }
  // Said once, however often the same reading is typed again.
  if (reading == announced_) return;
  announced_ = reading;
  if (!reading.isEmpty()) announcer_->announce(reading);
}

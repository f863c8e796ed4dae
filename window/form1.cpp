#include "window/form1.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "baht/amount.h"
#include "baht/read_back.h"
#include "speech/player.h"
#include "window/accessible_roles.h"
#include "window/amount_limit.h"
#include "window/notice.h"
#include "window/reading_box.h"
#include "window/sound_notices.h"
#include "window/thai_font.h"
#include "window/walk.h"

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
      clip_folders_(std::move(clip_folders)),
      amount_limit_(new AmountLimit(Text1)) {
  install_accessible_roles();
  setWindowTitle("Form1");
  Text1->setObjectName("Text1");
  Text2->setObjectName("Text2");
  Command1->setObjectName("Command1");
  notice->setObjectName("notice");
  contextMenu->setObjectName("contextMenu");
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
  connect(amount_limit_, &AmountLimit::refused, this, [this] {
    cause_told_.reset();
    notice->tell(tooLong());
  });
  fillContextMenu();

  connect(Text1, &QLineEdit::textChanged, this, &Form1::onText1Changed);
  connect(Command1, &QPushButton::clicked, this, &Form1::onCommand1Clicked);

  placeControls();
  load();
  resize(minimumWidth(), std::max(minimumHeight(), heightForLongestReadings()));
  // Focus goes to the button when the window first becomes active.
  Command1->setFocus();
}

void Form1::placeControls() {
  const int dpi_x = logicalDpiX();
  const int dpi_y = logicalDpiY();
  // Each edge rounded on its own, so that controls designed edge to edge stay so.
  const auto place = [&](const Twips& twips) {
    const int left = pixels(twips.left, dpi_x);
    const int top = pixels(twips.top, dpi_y);
    return QRect(left, top, pixels(twips.left + twips.width, dpi_x) - left,
                 pixels(twips.top + twips.height, dpi_y) - top);
  };
  // Absolute places and no layout: resizing the window moves nothing. A reading too
  // long for one line grows its box downward, at most to the window's bottom margin.
  Text1->setGeometry(place(text1_place));
  Text2->place(place(text2_place), pixels(margin, dpi_y));
  Command1->setGeometry(place(command1_place));
  // Tall enough for every sentence the notice may say, in the window's font.
  QRect notice_rect = place(notice_place);
  int notice_height = notice_rect.height();
  for (const QString& sentence : noticeSentences()) {
    notice_height = std::max(notice_height, notice->heightFor(sentence, notice_rect.width()));
  }
  notice_rect.setHeight(notice_height);
  notice->setGeometry(notice_rect);
  setMinimumSize(minimumSizeForFont());
}

// The designed client size, or more where the font needs it: the reading box's first
// line, the button's caption and the notice's lines whole.
QSize Form1::minimumSizeForFont() const {
  const int margin_x = pixels(margin, logicalDpiX());
  const int margin_y = pixels(margin, logicalDpiY());
  const int width = std::max({pixels(client.width, logicalDpiX()),
                              Command1->x() + Command1->sizeHint().width() + margin_x,
                              notice->geometry().right() + 1 + margin_x});
  const int height =
      std::max({pixels(client.height, logicalDpiY()), Text2->y() + Text2->heightFor(1) + margin_y,
                notice->geometry().bottom() + 1 + margin_y});
  return {width, height};
}

QString Form1::tooLong() {
  return tr("Too long to be an amount: the box keeps its text.");
}

QStringList Form1::noticeSentences() {
  QStringList sentences{tooLong()};
  for (const baht::SoundCause cause :
       {baht::SoundCause::no_module, baht::SoundCause::no_device, baht::SoundCause::device_failed,
        baht::SoundCause::clip_skipped}) {
    sentences << notice_for(cause);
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

void Form1::load() {
  // A change like any other: the reading of 0 is in Text2 and the list when this returns.
  Text1->setText("0");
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
  // Spoken as its figures are: nothing for a negative amount.
  baht::readamount(shown_, words_, figures_reading_);
  return true;
}

void Form1::onCommand1Clicked() {
  const baht::Pace pace = speak_slowly_->isChecked() ? baht::Pace::slow : baht::Pace::phrase;
  tellSoundFailures(speak_and_wait(speaker_, baht::clip_files(words_, clip_folders_, pace)));
}

void Form1::tellSoundFailures(const baht::SoundFailures& failures) {
  if (failures.empty()) {
    if (cause_told_) notice->clear();
    cause_told_.reset();
    return;
  }
  const baht::SoundFailure& first = failures.front();
  if (cause_told_ == first.cause) return;
  cause_told_ = first.cause;
  tell(*notice, first);
}

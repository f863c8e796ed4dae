#include "window/reading_box.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

#include "window/line_breaks.h"

namespace {

constexpr QChar ellipsis(0x2026);

// The space a line edit leaves on either side of its text.
constexpr int side_margin = 2;

}  // namespace

ReadingBox::ReadingBox(QWidget* parent) : QLineEdit(parent) {
  // Whoever sets the text without its words gets it shown as one text, never with the
  // word ends of an earlier reading.
  connect(this, &QLineEdit::textChanged, this, [this] {
    word_ends_.clear();
    relayout();
  });
}

void ReadingBox::place(const QRect& designed, int bottom_margin) {
  designed_ = designed;
  bottom_margin_ = bottom_margin;
  setGeometry(designed);
  parentWidget()->installEventFilter(this);
  relayout();
}

void ReadingBox::setReading(const QString& reading, std::span<const std::u16string_view> words) {
  setText(reading);
  word_ends_.clear();
  qsizetype end = 0;
  for (const std::u16string_view word : words) {
    end += std::ssize(word);
    word_ends_.push_back(end);
  }
  relayout();
}

void ReadingBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

  // The reading is the program's output: in the disabled colour it would be hard to read.
  painter.setPen(palette().color(QPalette::Active, QPalette::Text));
  const QFontMetrics metrics(font());
  // The first line stands where a line edit centres its one line.
  int top = (firstLineHeight() - metrics.height() + 1) / 2;
  for (const QString& line : lines_) {
    painter.drawText(textArea().left(), top + metrics.ascent(), line);
    top += metrics.lineSpacing();
  }
}

void ReadingBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) relayout();
}

bool ReadingBox::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) relayout();
  return QLineEdit::eventFilter(watched, event);
}

void ReadingBox::relayout() {
  if (designed_.isNull()) return;
  const QFontMetrics metrics(font());
  const int room = parentWidget()->height() - designed_.top() - bottom_margin_;
  const int max_lines = 1 + std::max(0, (room - firstLineHeight()) / metrics.lineSpacing());

  const QString shown = text();
  const QFontMetricsF measure(font());
  const BrokenText broken =
      break_lines(shown, word_ends_, textArea().width(), max_lines, QStringView(&ellipsis, 1),
                  [&measure](const QString& line) { return measure.horizontalAdvance(line); });
  lines_.clear();
  for (const Line& line : broken.lines) lines_ << shown.sliced(line.start, line.end - line.start);
  if (broken.cut) lines_.back() += ellipsis;

  const int extra_lines = std::max<int>(0, std::ssize(lines_) - 1);
  setGeometry(designed_.x(), designed_.y(), designed_.width(),
              firstLineHeight() + extra_lines * metrics.lineSpacing());
  setToolTip(shown);
  update();
}

QRect ReadingBox::textArea() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
      .marginsRemoved(textMargins())
      .adjusted(side_margin, 0, -side_margin, 0);
}

// The designed height holds the first line, unless the font is taller than the box.
int ReadingBox::firstLineHeight() const {
  return std::max(designed_.height(), QFontMetrics(font()).height());
}

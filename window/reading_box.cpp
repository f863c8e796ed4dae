#include "window/reading_box.h"

#include <algorithm>
#include <limits>

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>

#include "window/accessible_roles.h"

namespace {

constexpr QChar ellipsis(0x2026);

// The space a line edit leaves on either side of its text.
constexpr int side_margin = 2;

}  // namespace

ReadingBox::Pieces ReadingBox::piecesOf(const QString& text,
                                        std::span<const std::u16string_view> words) {
  Pieces made;
  made.units.piece = std::numeric_limits<std::size_t>::max();
  if (words.empty()) {
    if (!text.isEmpty()) made.pieces << text;
    return made;
  }
  const qsizetype units = units_start(words);
  qsizetype start = 0;
  for (const qsizetype end : group_ends(words)) {
    if (units >= start && units < end) {
      made.units.piece = static_cast<std::size_t>(made.pieces.size());
    }
    made.pieces << text.sliced(start, end - start);
    start = end;
  }
  made.tail = text.sliced(std::min(units, text.size()));
  for (const std::u16string_view word : words) {
    if (is_unit(word)) made.last_unit = QString::fromUtf16(word.data(), std::ssize(word));
  }
  return made;
}

// The lines of `broken`, the ellipsis and the tail after the last one when it is cut.
QStringList ReadingBox::linesOf(const BrokenText& broken, const Pieces& text, const QString& tail) {
  QStringList lines;
  for (const Line& line : broken.lines) {
    QString shown;
    for (std::size_t k = line.first; k < line.end; ++k) {
      shown += text.pieces[static_cast<qsizetype>(k)];
    }
    lines << shown;
  }
  if (broken.cut) {
    lines.back() += ellipsis;
    if (broken.tail_shown) lines.back() += tail;
  }
  return lines;
}

ReadingBox::ReadingBox(QWidget* parent) : QLineEdit(parent) {
  // Before anything tells screen readers about the box, which makes its accessible
  // interface for good.
  install_accessible_roles();
  setReadOnly(true);
  // The box draws its text itself, line by line: the line edit's own layout of it
  // would only be a second layout of every reading (a third of a keystroke's time).
  setEchoMode(QLineEdit::NoEcho);
  // Whoever sets the text without its words gets it shown as one text, never with the
  // pieces of an earlier reading.
  connect(this, &QLineEdit::textChanged, this, [this](const QString& text) {
    if (!setting_reading_) text_ = piecesOf(text, {});
    relayout();
  });
}

void ReadingBox::place(const QRect& designed, int bottom_margin) {
  designed_ = designed;
  bottom_margin_ = bottom_margin;
  setGeometry(designed);
  relayout();
}

void ReadingBox::setReading(const QString& reading, std::span<const std::u16string_view> words) {
  text_ = piecesOf(reading, words);
  if (reading == text()) {
    relayout();
    return;
  }
  // Laid out once, by the change of text.
  setting_reading_ = true;
  setText(reading);
  setting_reading_ = false;
}

int ReadingBox::linesFor(const QString& reading, std::span<const std::u16string_view> words) {
  std::vector<qreal> widths;
  for (const QString& piece : piecesOf(reading, words).pieces) widths.push_back(widthOf(piece));
  return static_cast<int>(
      break_lines(widths, textArea().width(), std::numeric_limits<int>::max(), 0, {}).lines.size());
}

BrokenText ReadingBox::breakText(int max_lines) {
  std::vector<qreal> widths;
  widths.reserve(static_cast<std::size_t>(text_.pieces.size()));
  for (const QString& piece : text_.pieces) widths.push_back(widthOf(piece));
  Tail units = text_.units;
  tail_ = text_.tail;
  if (units.piece < widths.size()) {
    // The units and the satang between them, or where even they are too wide for a
    // line, the last unit alone.
    if (widthOf(QString(ellipsis)) + widthOf(tail_) > textArea().width()) tail_ = text_.last_unit;
    units.width = widthOf(tail_);
  }
  return break_lines(widths, textArea().width(), max_lines, widthOf(QString(ellipsis)), units);
}

qreal ReadingBox::widthOf(const QString& piece) {
  const auto known = widths_.constFind(piece);
  if (known != widths_.constEnd()) return *known;
  return *widths_.insert(piece, QFontMetricsF(font()).horizontalAdvance(piece));
}

QString ReadingBox::toolTipText() const {
  // In the tooltip's own font, as wide as the box's lines.
  return inLines(text_, tail_, QToolTip::font(), textArea().width());
}

QString ReadingBox::inLines(const QString& reading, std::span<const std::u16string_view> words,
                            const QFont& font, int width) {
  const Pieces text = piecesOf(reading, words);
  return inLines(text, text.tail, font, width);
}

QString ReadingBox::inLines(const Pieces& text, const QString& tail, const QFont& font, int width) {
  const QFontMetricsF metrics(font);
  std::vector<qreal> widths;
  for (const QString& piece : text.pieces) widths.push_back(metrics.horizontalAdvance(piece));
  const BrokenText broken =
      break_lines(widths, std::max(width, 1), std::numeric_limits<int>::max(), 0, {});
  return linesOf(broken, text, tail).join('\n');
}

int ReadingBox::heightFor(int lines) const {
  return firstLineHeight() + std::max(0, lines - 1) * QFontMetrics(font()).lineSpacing();
}

bool ReadingBox::event(QEvent* event) {
  // Shown without being the box's tooltip property, which screen readers would take
  // for the box's description and read after its text, the same words again.
  if (event->type() == QEvent::ToolTip) {
    if (text_.pieces.isEmpty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), toolTipText(), this);
    }
    return true;
  }
  return QLineEdit::event(event);
}

void ReadingBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

  // The reading is the program's output: in the disabled colour it would be hard to read.
  painter.setPen(palette().color(QPalette::Active, QPalette::Text));
  const qreal left = textArea().left();
  for (std::size_t k = 0; k < broken_.lines.size(); ++k) {
    const int top = lineTop(static_cast<qsizetype>(k));
    const Line& line = broken_.lines[k];
    qreal x = left;
    for (std::size_t piece = line.first; piece < line.end; ++piece) {
      x = drawPiece(painter, text_.pieces[static_cast<qsizetype>(piece)], x, top);
    }
    if (k + 1 == broken_.lines.size() && broken_.cut) {
      x = drawPiece(painter, QString(ellipsis), x, top);
      if (broken_.tail_shown) drawPiece(painter, tail_, x, top);
    }
  }
}

qreal ReadingBox::drawPiece(QPainter& painter, const QString& piece, qreal x, int top) {
  auto glyphs = glyphs_.find(piece);
  if (glyphs == glyphs_.end()) {
    glyphs = glyphs_.insert(piece, QStaticText(piece));
    glyphs->setTextFormat(Qt::PlainText);
    glyphs->prepare(QTransform(), font());
  }
  painter.drawStaticText(QPointF(x, top), *glyphs);
  return x + widthOf(piece);
}

int ReadingBox::lineTop(qsizetype index) const {
  const QFontMetrics metrics(font());
  // The first line stands where a line edit centres its one line.
  return (firstLineHeight() - metrics.height() + 1) / 2 + int(index) * metrics.lineSpacing();
}

qsizetype ReadingBox::shownLength(qsizetype index) const {
  const qsizetype cut = lines_[index].indexOf(ellipsis);
  return cut < 0 ? lines_[index].size() : cut;
}

QRect ReadingBox::characterRect(qsizetype offset) const {
  const QFontMetrics metrics(font());
  qsizetype start = 0;
  for (qsizetype k = 0; k < lines_.size(); ++k) {
    const qsizetype length = shownLength(k);
    if (offset >= start && offset < start + length) {
      const QString& line = lines_[k];
      const int x = textArea().left() + metrics.horizontalAdvance(line.first(offset - start));
      return {x, lineTop(k), metrics.horizontalAdvance(line.sliced(offset - start, 1)),
              metrics.height()};
    }
    start += length;
  }
  return {};
}

qsizetype ReadingBox::offsetAt(const QPoint& point) const {
  const QFontMetrics metrics(font());
  qsizetype start = 0;
  for (qsizetype k = 0; k < lines_.size(); ++k) {
    const qsizetype length = shownLength(k);
    if (point.y() >= lineTop(k) && point.y() < lineTop(k + 1)) {
      const int x = point.x() - textArea().left();
      qsizetype at = 0;
      while (at < length && metrics.horizontalAdvance(lines_[k].first(at + 1)) <= x) ++at;
      return start + std::min(at, length - 1);
    }
    start += length;
  }
  return text().size();
}

void ReadingBox::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    widths_.clear();
    glyphs_.clear();
    relayout();
  }
}

void ReadingBox::relayout() {
  if (designed_.isNull()) return;
  const QFontMetrics metrics(font());
  const int room = parentWidget()->height() - designed_.top() - bottom_margin_;
  const int max_lines = 1 + std::max(0, (room - firstLineHeight()) / metrics.lineSpacing());

  broken_ = breakText(max_lines);
  lines_ = linesOf(broken_, text_, tail_);
  setGeometry(designed_.x(), designed_.y(), designed_.width(), heightFor(int(lines_.size())));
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

#include "window/notice.h"

#include <algorithm>
#include <cmath>

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QToolTip>

#include "window/accessible_roles.h"
#include "window/sentence_lines.h"

namespace {

// A tooltip's lines are this many of its font's average characters wide at most.
constexpr int tooltip_characters = 60;

}  // namespace

Notice::Notice(QWidget* parent) : QLabel(parent) {
  install_accessible_roles();
  // The lines are broken here, between words, Thai ones too.
  setWordWrap(false);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
  policy.setHeightForWidth(true);
  setSizePolicy(policy);
  hide();
}

QString Notice::inTheSystemsWords(const QString& detail) {
  return tr("In the system's own words: %1").arg(detail);
}

void Notice::tell(const QString& sentence, const QString& detail) {
  // A screen reader speaks a notification as it starts showing, not when its text
  // changes while it is shown.
  hide();
  sentence_ = sentence;
  detail_ = detail;
  breakLines();
  setAccessibleName(sentence);
  const QString described = detail.isEmpty() ? QString() : inTheSystemsWords(detail);
  setAccessibleDescription(described);
  const QFontMetrics tip(QToolTip::font());
  setToolTip(sentence_in_lines(described, QToolTip::font(),
                               std::max(width(), tooltip_characters * tip.averageCharWidth())));
  show();
}

void Notice::clear() {
  hide();
  sentence_.clear();
  detail_.clear();
  setText(QString());
  setAccessibleName(QString());
  setToolTip(QString());
  setAccessibleDescription(QString());
}

int Notice::textWidth(int width) const {
  const QMargins around = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
  return std::max(1, width - around.left() - around.right());
}

int Notice::heightFor(const QString& sentence, int width) const {
  const QMargins around = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
  const QString lines = sentence_in_lines(sentence, font(), textWidth(width));
  return fontMetrics()
             .boundingRect(QRect(0, 0, QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), int(alignment()), lines)
             .height() +
         around.top() + around.bottom();
}

int Notice::heightForWidth(int width) const {
  return heightFor(sentence_, width);
}

QSize Notice::sizeHint() const {
  const QSize least = minimumSizeHint();
  return {least.width(), heightForWidth(least.width())};
}

// As wide as its widest piece, which no line breaks, and one line tall: how many lines
// it takes is its height for the width it is given.
QSize Notice::minimumSizeHint() const {
  const QFontMetricsF metrics(font());
  qreal widest = 0;
  for (const QString& piece : sentence_pieces(sentence_)) {
    widest = std::max(widest, metrics.horizontalAdvance(piece.trimmed()));
  }
  const QMargins around = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
  return {static_cast<int>(std::ceil(widest)) + around.left() + around.right(),
          fontMetrics().height() + around.top() + around.bottom()};
}

void Notice::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  breakLines();
}

void Notice::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) breakLines();
}

void Notice::breakLines() {
  const QString lines = sentence_in_lines(sentence_, font(), textWidth(width()));
  if (lines != text()) setText(lines);
}

#include "window/notice.h"

#include <QFontMetrics>

#include "window/accessible_roles.h"

Notice::Notice(QWidget* parent) : QLabel(parent) {
  install_accessible_roles();
  setWordWrap(true);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTextFormat(Qt::PlainText);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void Notice::tell(const QString& sentence, const QString& detail) {
  // A screen reader speaks a notification as it starts showing, not when its text
  // changes while it is shown.
  hide();
  setText(sentence);
  setAccessibleName(sentence);
  setToolTip(detail);
  setAccessibleDescription(detail);
  show();
}

void Notice::clear() {
  hide();
  setText(QString());
  setAccessibleName(QString());
  setToolTip(QString());
  setAccessibleDescription(QString());
}

int Notice::heightFor(const QString& sentence, int width) const {
  // As a label of plain text lays it out: wrapped between words, inside its margins.
  const QMargins around = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
  const QRect room(0, 0, width - around.left() - around.right(), QWIDGETSIZE_MAX);
  return fontMetrics().boundingRect(room, int(alignment()) | Qt::TextWordWrap, sentence).height() +
         around.top() + around.bottom();
}

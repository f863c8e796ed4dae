#include "window/notice.h"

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

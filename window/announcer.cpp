#include "window/announcer.h"

#include "window/accessible_roles.h"

Announcer::Announcer(QWidget* parent) : QWidget(parent) {
  install_accessible_roles();
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setGeometry(0, 0, 0, 0);
  hide();
}

void Announcer::announce(const QString& text) {
  // A screen reader speaks a notification as it starts showing, with its name.
  hide();
  setAccessibleName(text);
  show();
}

#include "window/amount_limit.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

AmountLimit::AmountLimit(QLineEdit* box) : QObject(box), box_(box) {
  // A key typed at the limit: the box refuses it itself.
  box_->setMaxLength(longest_amount_text);
  connect(box_, &QLineEdit::inputRejected, this, &AmountLimit::refused);
  box_->installEventFilter(this);
}

bool AmountLimit::fits(const QString& inserted, bool replaces_selection) {
  const qsizetype kept =
      box_->text().size() - (replaces_selection ? box_->selectedText().size() : 0);
  if (kept + inserted.size() <= longest_amount_text) return true;
  emit refused();
  return false;
}

void AmountLimit::guard(QMenu* menu) {
  const QString paste = QLineEdit::tr("&Paste");
  for (QAction* action : menu->actions()) {
    // The entry's text is its caption, then a tab and its shortcut.
    if (action->text().section('\t', 0, 0) != paste) continue;
    disconnect(action, &QAction::triggered, box_, nullptr);
    connect(action, &QAction::triggered, box_, [this] {
      if (fits(QGuiApplication::clipboard()->text())) box_->paste();
    });
  }
}

bool AmountLimit::eventFilter(QObject* watched, QEvent* event) {
  if (watched != box_) return false;
  switch (event->type()) {
    case QEvent::KeyPress:
      if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste)) {
        return !fits(QGuiApplication::clipboard()->text());
      }
      return false;
    case QEvent::MouseButtonRelease:
      // X11 pastes the selection with the middle button.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
          QGuiApplication::clipboard()->supportsSelection()) {
        return !fits(QGuiApplication::clipboard()->text(QClipboard::Selection));
      }
      return false;
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      // A drop goes where it is dropped, beside the selection.
      if (drop->mimeData()->hasText() && !fits(drop->mimeData()->text(), false)) {
        drop->ignore();
        return true;
      }
      return false;
    }
    default:
      return false;
  }
}

// Form1's context menu: copying the reading, and recording the user's own voice.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

#include "baht/amount.h"
#include "window/amount_limit.h"
#include "window/form1.h"
#include "window/recorder_dialog.h"

void Form1::fillContextMenu() {
  copy_reading_ = contextMenu->addAction(tr("Copy r&eading"), this, &Form1::copyReading);
  copy_reading_->setObjectName("copyReading");
  copy_reading_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
  copy_for_document_ =
      contextMenu->addAction(tr("Copy for a &document"), this, &Form1::copyForDocument);
  copy_for_document_->setObjectName("copyForDocument");
  copy_in_english_ = contextMenu->addAction(tr("Copy in E&nglish"), this, &Form1::copyInEnglish);
  copy_in_english_->setObjectName("copyInEnglish");
  contextMenu->addSeparator();
  // For learners: each word said in full, with a pause after it, instead of a phrase.
  speak_slowly_ = contextMenu->addAction(tr("Speak &slowly, word by word"));
  speak_slowly_->setObjectName("speakSlowly");
  speak_slowly_->setCheckable(true);
  contextMenu->addAction(tr("Record my &voice…"), this, &Form1::openRecorder)
      ->setObjectName("recordMyVoice");

  // A shortcut works only for an action on a visible widget: the window carries the
  // menu's entries too, so that they work wherever the focus is.
  addActions(contextMenu->actions());

  // The amount box keeps its own edit menu (cut, copy, paste, undo), and ours follows.
  Text1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Text1, &QWidget::customContextMenuRequested, this, &Form1::showAmountBoxMenu);

  // Some platforms turn the Menu key into a context-menu event and some do not, and
  // few do so for Shift+F10; the window answers both itself. Where the platform
  // sends its own event as well, the menu already open receives it and ignores it.
  auto* open_menu = new QAction(this);
  open_menu->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
  connect(open_menu, &QAction::triggered, this, &Form1::showMenuForKeyboard);
  addAction(open_menu);
}

// Disabled children, the reading box among them, do not take a context-menu event:
// Qt hands it on to the window, which shows the menu for a right-click there too.
void Form1::contextMenuEvent(QContextMenuEvent* event) {
  contextMenu->popup(event->globalPos());
  event->accept();
}

// As a right-click would, on the control that has the focus, where its text cursor is
// (the middle of a control that has none).
void Form1::showMenuForKeyboard() {
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr || !isAncestorOf(target)) target = this;
  const QPoint position = target->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, position, target->mapToGlobal(position));
  QApplication::sendEvent(target, &event);
}

void Form1::showAmountBoxMenu(const QPoint& position) {
  QMenu* menu = Text1->createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  amount_limit_->guard(menu);
  menu->addSeparator();
  menu->addActions(contextMenu->actions());
  menu->popup(Text1->mapToGlobal(position));
}

void Form1::copyReading() {
  QGuiApplication::clipboard()->setText(QString::fromStdU16String(shown_));
}

// The reading as documents write it: ถ้วน after a whole number of baht. The spoken
// words are the same, so the window's own list is left as it is. Figures shown for
// an amount typed in words are copied as they are shown.
void Form1::copyForDocument() {
  if (figures_shown_) {
    copyReading();
    return;
  }
  copyInStyle(Text1->text(), baht::Style::document);
}

// The amount in English words, as bilingual documents write it beside the Thai; of an
// amount typed in Thai words, that of its figures.
void Form1::copyInEnglish() {
  copyInStyle(figures_shown_ ? QString::fromStdU16String(shown_) : Text1->text(),
              baht::Style::english);
}

void Form1::copyInStyle(const QString& amount, baht::Style style) {
  baht::SpokenWords words;
  std::u16string text;
  baht::readamount(std::u16string_view(QStringView(amount).utf16(), amount.size()), words, text,
                   style);
  QGuiApplication::clipboard()->setText(QString::fromStdU16String(text));
}

void Form1::openRecorder() {
  auto* recorder = new RecorderDialog(speaker_, clip_folders_, this);
  recorder->setAttribute(Qt::WA_DeleteOnClose);
  recorder->open();
}

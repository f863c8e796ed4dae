#include "window/form1.h"

#include <string_view>

#include <QApplication>
#include <QContextMenuEvent>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QPushButton>
#include <QShortcut>

#include "baht/amount.h"
#include "speech/player.h"
#include "window/recorder_dialog.h"
#include "window/thai_font.h"

Form1::Form1(baht::Sound& sound, baht::ClipFolders clip_folders, QWidget* parent)
    : QWidget(parent),
      Text1(new QLineEdit(this)),
      Text2(new QLineEdit(this)),
      Command1(new QPushButton(this)),
      menu(new QMenu(this)),
      sound_(sound),
      clip_folders_(std::move(clip_folders)) {
  setWindowTitle("Form1");
  Text1->setObjectName("Text1");
  Text2->setObjectName("Text2");
  Command1->setObjectName("Command1");
  setWindowIcon(QIcon(":/icons/baht-reader.svg"));
  setFont(thai_font());

  // Absolute places in pixels and no layout: resizing the window moves nothing.
  resize(445, 213);
  Text1->setGeometry(24, 24, 257, 41);
  Text2->setGeometry(24, 72, 257, 41);
  Command1->setGeometry(288, 24, 97, 89);

  setTabOrder(Command1, Text1);
  setTabOrder(Text1, Text2);
  // Outside a dialog a push button ignores Enter unless it is an auto-default one.
  Command1->setAutoDefault(true);

  // Disabled, the reading box would draw the reading in the faint disabled colour,
  // hard to read; as the program's output it keeps the colour of ordinary text.
  QPalette palette = Text2->palette();
  palette.setColor(QPalette::Disabled, QPalette::Text,
                   palette.color(QPalette::Active, QPalette::Text));
  Text2->setPalette(palette);

  Text1->setAccessibleName("Amount");
  Text2->setAccessibleName("Reading");
  Command1->setAccessibleName("Sound");

  connect(Text1, &QLineEdit::textChanged, this, &Form1::onText1Changed);
  connect(Command1, &QPushButton::clicked, this, &Form1::onCommand1Clicked);

  // The context menu's entries, all in this one place.
  menu->addAction("Record my &voice…", this, &Form1::openRecorder);
  Text1->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(Text1, &QWidget::customContextMenuRequested, this, &Form1::showText1Menu);
  // The platform turns the Menu key into a context-menu event for the focused control;
  // Shift+F10, the other key for it, it leaves to the program.
  connect(new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), this), &QShortcut::activated, this,
          &Form1::showMenuFromKeyboard);

  load();
  // Focus goes to the button when the window first becomes active.
  Command1->setFocus();
}

void Form1::load() {
  // A change like any other: the reading of 0 is in Text2 and the list when this returns.
  Text1->setText("0");
  Text2->setFrame(false);
  Text2->setEnabled(false);
  Command1->setText("&Sound");
}

void Form1::onText1Changed(const QString& typed) {
  const QStringView view(typed);
  baht::readamount(std::u16string_view(view.utf16(), view.size()), words_, shown_);
  const QString reading = QString::fromStdU16String(shown_);
  Text2->setText(reading);
  // A long reading runs past the box's right edge: show its start, and the whole of it
  // as the tooltip.
  Text2->setCursorPosition(0);
  Text2->setToolTip(reading);
}

void Form1::onCommand1Clicked() {
  baht::playwords(words_, clip_folders_, sound_);
}

void Form1::contextMenuEvent(QContextMenuEvent* event) {
  menu->popup(event->globalPos());
}

void Form1::showText1Menu(const QPoint& at) {
  QMenu* edit = Text1->createStandardContextMenu();
  edit->setAttribute(Qt::WA_DeleteOnClose);
  edit->addSeparator();
  edit->addActions(menu->actions());
  edit->popup(Text1->mapToGlobal(at));
}

void Form1::showMenuFromKeyboard() {
  QWidget* focused = QApplication::focusWidget();
  QWidget* target = focused != nullptr && isAncestorOf(focused) ? focused : this;
  const QPoint at = target->rect().center();
  QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
  QApplication::sendEvent(target, &event);
}

void Form1::openRecorder() {
  auto* recorder = new RecorderDialog(sound_, clip_folders_, this);
  recorder->setAttribute(Qt::WA_DeleteOnClose);
  recorder->open();
}

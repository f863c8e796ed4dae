#include "window/form1.h"

#include <iostream>
#include <limits>
#include <string_view>

#include <QAction>
#include <QIcon>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include "baht/amount.h"
#include "baht/read_back.h"
#include "speech/player.h"
#include "window/reading_box.h"
#include "window/thai_font.h"

Form1::Form1(baht::Sound& sound, baht::ClipFolders clip_folders, QWidget* parent)
    : QWidget(parent),
      Text1(new QLineEdit(this)),
      Text2(new ReadingBox(this)),
      Command1(new QPushButton(this)),
      contextMenu(new QMenu(this)),
      sound_(sound),
      clip_folders_(std::move(clip_folders)) {
  setWindowTitle("Form1");
  Text1->setObjectName("Text1");
  Text2->setObjectName("Text2");
  Command1->setObjectName("Command1");
  contextMenu->setObjectName("contextMenu");
  setWindowIcon(QIcon(":/icons/baht-reader.svg"));
  setFont(thai_font());

  // Absolute places in pixels and no layout: resizing the window moves nothing. A
  // reading too long for one line grows its box downward, at most to the margin the
  // boxes keep from the window's left and top edges.
  resize(445, 213);
  Text1->setGeometry(24, 24, 257, 41);
  Text2->place(QRect(24, 72, 257, 41), 24);
  Command1->setGeometry(288, 24, 97, 89);

  setTabOrder(Command1, Text1);
  setTabOrder(Text1, Text2);
  // Outside a dialog a push button ignores Enter unless it is an auto-default one.
  Command1->setAutoDefault(true);

  Text1->setAccessibleName("Amount");
  Text2->setAccessibleName("Reading");
  Command1->setAccessibleName("Sound");

  // The amount box takes text of any length, as the reader does: a long paste is read
  // whole, never cut at Qt's default of 32767 characters.
  Text1->setMaxLength(std::numeric_limits<int>::max());
  fillContextMenu();

  connect(Text1, &QLineEdit::textChanged, this, &Form1::onText1Changed);
  connect(Command1, &QPushButton::clicked, this, &Form1::onCommand1Clicked);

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
  const std::u16string_view text(view.utf16(), view.size());
  const baht::NoReading why = baht::readamount(text, words_, shown_);
  // A text with no digit may be an amount written in words.
  figures_shown_ = why == baht::NoReading::no_digit && readWords(text);
  has_reading_ = figures_shown_ || (why == baht::NoReading::none && !shown_.empty());
  for (QAction* copy : {copy_reading_, copy_for_document_}) copy->setEnabled(has_reading_);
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
  for (const auto& failure : baht::playwords(words_, clip_folders_, sound_)) {
    std::cerr << baht::describe(failure) << '\n';
  }
}

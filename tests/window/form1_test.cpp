// Drives the real window as a user would: keys to the focused control, mouse clicks
// on the controls, and a recording stand-in in place of the sound device.

#include <qpa/qwindowsysteminterface.h>
#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "baht/amount.h"
#include "baht/vocabulary.h"
#include "recording_sound.h"
#include "speech/player.h"
#include "walks.h"
#include "window/amount_limit.h"
#include "window/form1.h"
#include "window/notice.h"
#include "window/reading_box.h"
#include "window/sound_notices.h"

namespace {

const std::filesystem::path clip_folder = "/clip-folder-of-the-test";

using Names = std::vector<std::string>;

QStringList entries_of(const baht::SpokenWords& words) {
  QStringList out;
  for (std::u16string_view entry : words.entries()) {
    out << (entry.empty() ? QString("()") : QStringView(entry.data(), entry.size()).toString());
  }
  return out;
}

// Relative luminance of a colour on screen, as the web's contrast guidelines define it.
double luminance(const QColor& colour) {
  const auto linear = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
         0.0722 * linear(colour.blueF());
}

// The last row of `image` with a pixel much darker than its top left one, the
// background; -1 when there is none.
int lowestInk(const QImage& image) {
  const double background = luminance(image.pixelColor(0, 0));
  for (int y = image.height() - 1; y >= 0; --y) {
    for (int x = 0; x < image.width(); ++x) {
      if (luminance(image.pixelColor(x, y)) < background / 2) return y;
    }
  }
  return -1;
}

const QString ellipsis(QChar(0x2026));

// Counts the events of one type that a widget receives, while it exists.
class EventCounter : public QObject {
 public:
  EventCounter(QObject* watched, QEvent::Type type, int& count)
      : watched_(watched), type_(type), count_(count) {
    watched_->installEventFilter(this);
  }
  ~EventCounter() override { watched_->removeEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == watched_ && event->type() == type_) ++count_;
    return false;
  }

 private:
  QObject* watched_;
  QEvent::Type type_;
  int& count_;
};

// How a test sets off the button.
enum class Way { alt_s_from_the_amount_box, space, return_key, keypad_enter, mouse };

// Where a test asks for the context menu.
enum class Place { reading_box, button, background, amount_box };

QStringList names_of(const QList<QAction*>& actions) {
  QStringList names;
  for (const QAction* action : actions) {
    if (!action->objectName().isEmpty()) names << action->objectName();
  }
  return names;
}

QStringList texts_of(const QList<QAction*>& actions) {
  QStringList texts;
  for (const QAction* action : actions) texts << action->text();
  return texts;
}

// The menu open on the screen, once it is.
QMenu* open_menu() {
  if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; })) return nullptr;
  return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

QAction* entry(QMenu* menu, const QString& name) {
  for (QAction* action : menu->actions()) {
    if (action->objectName() == name) return action;
  }
  return nullptr;
}

}  // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(QList<Way>)
Q_DECLARE_METATYPE(Place)

class Form1Test : public QObject {
  Q_OBJECT

 private:
  baht::RecordingSound sound;
  std::unique_ptr<Form1> form;

  // Keys go where the keyboard would send them: to the control that has the focus.
  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // Tabs into the amount box, which selects all of its text, and types over it. Its
  // checks end only this helper: callers return when the test has failed.
  void typeOver(const QString& typed) {
    form->Command1->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Text1);
    QCOMPARE(form->Text1->selectedText(), form->Text1->text());
    if (typed.isEmpty()) {
      press(Qt::Key_Backspace);
    } else {
      QTest::keyClicks(form->Text1, typed);
    }
    QCOMPARE(form->Text1->text(), typed);
  }

  // The offsets in the reading where a word of the spoken-word list starts.
  [[nodiscard]] std::set<qsizetype> wordStarts() const {
    std::set<qsizetype> starts{0};
    qsizetype end = 0;
    for (std::u16string_view entry : form->words().entries()) {
      starts.insert(end += std::ssize(entry));
    }
    return starts;
  }

  // The reading box shows its text whole: its lines run together give the text, each
  // starts where a word starts and fits in the box's width, and the box ends above the
  // window's bottom margin. Its checks end only this helper.
  void checkShownWhole() {
    const ReadingBox* box = form->Text2;
    QCOMPARE(box->lines().join(QString()), box->text());
    const std::set<qsizetype> starts = wordStarts();
    const QFontMetricsF metrics(box->font());
    qsizetype start = 0;
    for (const QString& line : box->lines()) {
      QVERIFY2(starts.contains(start), qPrintable("starts inside a word: " + line));
      QVERIFY2(!line.front().isMark(), qPrintable(line));
      QVERIFY2(metrics.horizontalAdvance(line) <= box->width(), qPrintable(line));
      start += line.size();
    }
    QVERIFY2(box->y() + box->height() <= form->height() - 24,
             qPrintable(QString::number(box->height())));
  }

  // The tooltip holds the whole text, in lines no wider than the box's: it wraps as
  // the box does. Its checks end only this helper.
  void checkToolTip() {
    const ReadingBox* box = form->Text2;
    const QStringList lines = box->toolTipText().split('\n');
    QCOMPARE(lines.join(QString()), box->text());
    const QFontMetricsF metrics(QToolTip::font());
    for (const QString& line : lines) {
      QVERIFY2(metrics.horizontalAdvance(line) <= box->width(), qPrintable(line));
    }
  }

  // A key pressed and let go as the window system brings it: queued, to the window.
  void bringKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                const QString& text = {}) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QWindowSystemInterface::handleKeyEvent(form->windowHandle(), type, key, modifiers, text);
    }
  }

  // A left click on `control` as the window system brings it.
  void bringClick(const QWidget* control) {
    QWindow* window = form->windowHandle();
    const QPointF at = control->mapTo(form.get(), control->rect().center());
    const QPointF global = form->mapToGlobal(at);
    QWindowSystemInterface::handleMouseEvent(window, at, global, Qt::LeftButton, Qt::LeftButton,
                                             QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(window, at, global, Qt::NoButton, Qt::LeftButton,
                                             QEvent::MouseButtonRelease);
  }

  // Presses Sound `way`, as the window system brings it.
  void bringPress(Way way) {
    switch (way) {
      case Way::alt_s_from_the_amount_box:
        bringKey(Qt::Key_S, Qt::AltModifier, "s");
        break;
      case Way::space:
        bringKey(Qt::Key_Space, Qt::NoModifier, " ");
        break;
      case Way::return_key:
        bringKey(Qt::Key_Return, Qt::NoModifier, "\r");
        break;
      case Way::keypad_enter:
        bringKey(Qt::Key_Enter, Qt::KeypadModifier, "\r");
        break;
      case Way::mouse:
        bringClick(form->Command1);
        break;
    }
  }

 private Q_SLOTS:
  void init() {
    sound = {};
    form = std::make_unique<Form1>(sound, clip_folder);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }

  void cleanup() {
    while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    form.reset();
  }

  QWidget* control(Place place) const {
    switch (place) {
      case Place::reading_box:
        return form->Text2;
      case Place::button:
        return form->Command1;
      case Place::amount_box:
        return form->Text1;
      case Place::background:
        break;
    }
    return form.get();
  }

  // Pastes `text` over the whole of the amount box, as a user pastes copied text.
  void pasteOver(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    form->Command1->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Text1);
    press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form->Text1->text(), text);
  }

  void startsReadingZero() {
    QCOMPARE(form->windowTitle(), QString("Form1"));
    QCOMPARE(form->Text1->text(), QString("0"));
    QCOMPARE(form->Text2->text(), QString("ศูนย์บาท"));
    QCOMPARE(entries_of(form->words()), QStringList({"ศูนย์", "บาท"}));
    QCOMPARE(QApplication::focusWidget(), form->Command1);
    QVERIFY(!form->Text2->isEnabled());
    QVERIFY(!form->Text2->hasFrame());
    QCOMPARE(form->Command1->text(), QString("&Sound"));
    QVERIFY(sound.played.empty());
    QCOMPARE(sound.finishes, 0);
    QVERIFY(!form->windowIcon().pixmap(48).isNull());
  }

  // The designed places at the designed size and when the window is made taller or
  // as small as it goes; a wider window widens the boxes and moves the button and the
  // notice along, so that a long reading uses the width.
  void keepsItsLayoutAndWidensTheBoxesWithTheWindow() {
    QCOMPARE(form->size(), QSize(445, 213));
    for (const QSize size : {QSize(445, 213), QSize(445, 600), QSize(200, 100), QSize(900, 600)}) {
      form->resize(size);
      QApplication::processEvents();
      const int wider = form->width() - 445;
      const std::vector<std::pair<QWidget*, QRect>> places{
          {form->Text1, QRect(24, 24, 257 + wider, 41)},
          {form->Text2, QRect(24, 72, 257 + wider, 41)},
          {form->Command1, QRect(288 + wider, 24, 97, 89)},
      };
      for (const auto& [control, place] : places) {
        QVERIFY2(control->geometry() == place,
                 qPrintable(control->objectName() + " misplaced at " +
                            QString::number(size.width()) + "×" + QString::number(size.height())));
      }
      QCOMPARE(form->notice->x(), 288 + wider);
    }

    typeOver("999999999999999.99");
    if (QTest::currentTestFailed()) return;
    checkShownWhole();
    const qsizetype wide_lines = form->Text2->lines().size();
    form->resize(445, 600);
    QApplication::processEvents();
    checkShownWhole();
    QVERIFY2(wide_lines < form->Text2->lines().size(),
             qPrintable(QString::number(wide_lines) + " lines at 900 pixels"));
  }

  void tabSkipsTheReadingBox() {
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Text1);
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), form->Command1);
    QTest::mouseClick(form->Text2, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), form->Command1);
  }

  void readsEveryKeystroke() {
    struct Step {
      Qt::Key key;
      QString shown;
    };
    const Step steps[] = {
        {Qt::Key_2, "สองบาท"},
        {Qt::Key_1, "ยี่สิบเอ็ดบาท"},
        {Qt::Key_Period, "ยี่สิบเอ็ดบาท"},
        {Qt::Key_5, "ยี่สิบเอ็ดบาทห้าสิบสตางค์"},
        {Qt::Key_0, "ยี่สิบเอ็ดบาทห้าสิบสตางค์"},
    };
    press(Qt::Key_Tab);
    for (const Step& step : steps) {
      press(step.key);
      QVERIFY2(form->Text2->text() == step.shown,
               qPrintable("after typing " + form->Text1->text()));
    }
    QCOMPARE(form->Text1->text(), QString("21.50"));

    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(sound.names(), baht::test::walk_21_50);
    QCOMPARE(sound.played.front().parent_path(), clip_folder);
  }

  // The menu's slow speech, for learners: each word in full at its own pitch, with a
  // pause after it; unchecked again, one phrase, its first word raised by the drift.
  void speaksSlowlyWhenAsked() {
    form->Text1->setText("21.50");
    auto* slowly = form->findChild<QAction*>("speakSlowly");
    QVERIFY(slowly != nullptr && slowly->isCheckable() && !slowly->isChecked());
    slowly->setChecked(true);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(sound.names(), baht::test::walk_21_50);
    for (std::size_t k = 0; k < sound.steps.size(); ++k) {
      QCOMPARE(sound.steps[k].pitch, 1.0);
      QCOMPARE(sound.steps[k].pause, k + 1 < sound.steps.size() ? baht::pause_between_slow_words
                                                                : std::chrono::milliseconds{0});
    }
    slowly->setChecked(false);
    sound.steps.clear();
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QVERIFY(sound.steps.front().pitch > 1);
  }

  void everyWayOfClickingSpeaksOnce_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("Alt+S from the amount box") << Way::alt_s_from_the_amount_box;
    QTest::newRow("Space on the button") << Way::space;
    QTest::newRow("Return on the button") << Way::return_key;
    QTest::newRow("keypad Enter on the button") << Way::keypad_enter;
    QTest::newRow("mouse") << Way::mouse;
  }

  void everyWayOfClickingSpeaksOnce() {
    QFETCH(Way, way);
    switch (way) {
      case Way::alt_s_from_the_amount_box:
        press(Qt::Key_Tab);
        press(Qt::Key_S, Qt::AltModifier);
        break;
      case Way::space:
        press(Qt::Key_Space);
        break;
      case Way::return_key:
        press(Qt::Key_Return);
        break;
      case Way::keypad_enter:
        press(Qt::Key_Enter, Qt::KeypadModifier);
        break;
      case Way::mouse:
        QTest::mouseClick(form->Command1, Qt::LeftButton);
        break;
    }
    // Alt+S clicks the way a shortcut does, with the button held down for a moment.
    QTRY_VERIFY(!form->Command1->isDown());
    QCOMPARE(sound.names(), Names({"x0", "xbaht"}));
    QCOMPARE(sound.finishes, 1);
    QCOMPARE(sound.played_before_finish, sound.played.size());
    QCOMPARE(form->Text1->text(), QString("0"));
  }

  void amountsWithoutWordsPlayNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("the 0 deleted") << ""
                                   << "";
    QTest::newRow("negative") << "-5"
                              << "จำนวนเงินไม่ถูกต้อง";
  }

  void amountsWithoutWordsPlayNothing() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    typeOver(typed);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(form->Text2->text(), shown);
    QVERIFY(form->words().entries().empty());
    form->Command1->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Space);
    QVERIFY(sound.played.empty());
    QCOMPARE(sound.finishes, 0);  // no walk at all
  }

  // Pasted text reaches the engine as it is, every code unit of it, and its answer
  // reaches the reading box and the word list: a reading, a message, or nothing. What
  // the engine reads is its own tests' business.
  void readsAsMeantOrSaysItCannot_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("spoken");
    const QStringList price{"ยี่", "สิบ", "เอ็ด", "()", "บาท", "ห้า", "สิบ", "สตางค์"};
    QTest::newRow("baht sign") << "฿21.50"
                               << "ยี่สิบเอ็ดบาทห้าสิบสตางค์" << price;
    // From UTF-8, QString drops a leading byte-order mark: this one is put in as UTF-16.
    QTest::newRow("byte-order mark")
        << QStringView(u"\uFEFF21.50").toString() << "ยี่สิบเอ็ดบาทห้าสิบสตางค์" << price;
    QTest::newRow("letters") << "abc"
                             << "จำนวนเงินไม่ถูกต้อง" << QStringList{};
    QTest::newRow("blanks") << "   "
                            << "" << QStringList{};
  }

  void readsAsMeantOrSaysItCannot() {
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QStringList, spoken);
    pasteOver(typed);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(form->Text2->text(), shown);
    QCOMPARE(entries_of(form->words()), spoken);
  }

  // A text as long as the box takes is read whole; a
  // paste far longer than any amount, 10 MB, is refused whole, by its keys or the
  // edit menu, and so is a key typed at the limit: the box keeps its text, nothing is
  // cut, and the notice says so.
  void refusesATextFarLongerThanAnyAmount() {
    const QString longest = QString(longest_amount_text - 5, ' ') + "21.50";
    pasteOver(longest);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(form->Text2->text(), QString("ยี่สิบเอ็ดบาทห้าสิบสตางค์"));
    QVERIFY(!form->notice->isVisible());

    const QString refusal = "Too long to be an amount: the box keeps its text.";
    QGuiApplication::clipboard()->setText(QString(10'000'000, '9'));
    form->Text1->selectAll();
    press(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form->Text1->text(), longest);
    QVERIFY(form->notice->isVisible());
    QCOMPARE(form->notice->sentence(), refusal);

    form->notice->clear();
    press(Qt::Key_F10, Qt::ShiftModifier);
    QMenu* menu = open_menu();
    QVERIFY(menu);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions()) {
      if (action->text().startsWith("&Paste")) paste = action;
    }
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    QCOMPARE(form->Text1->text(), longest);
    QVERIFY(form->notice->isVisible());

    form->notice->clear();
    form->Text1->end(false);
    press(Qt::Key_1);
    QCOMPARE(form->Text1->text(), longest);
    QCOMPARE(form->notice->sentence(), refusal);
  }

  // A right-click anywhere on the window opens its menu, the disabled reading box
  // included; on the amount box the menu is the box's own edit menu with ours after it.
  void rightClickOpensTheMenu_data() {
    QTest::addColumn<Place>("place");
    QTest::newRow("reading box") << Place::reading_box;
    QTest::newRow("button") << Place::button;
    QTest::newRow("background") << Place::background;
    QTest::newRow("amount box") << Place::amount_box;
  }

  void rightClickOpensTheMenu() {
    QFETCH(Place, place);
    QWidget* widget = control(place);
    const QPoint where = place == Place::background
                             ? QPoint(400, 180)
                             : widget->mapTo(form.get(), widget->rect().center());
    QCOMPARE(form->childAt(where), place == Place::background ? nullptr : widget);
    // Through the window system, as a real click comes, so that Qt makes the menu event.
    QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, where);
    expectMenuFor(place);
  }

  void menuKeysOpenTheMenu_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<QKeyCombination>("key");
    for (const auto& [name, key] : {std::pair{"Menu key", QKeyCombination(Qt::Key_Menu)},
                                    std::pair{"Shift+F10", Qt::ShiftModifier | Qt::Key_F10}}) {
      QTest::addRow("%s on the button", name) << Place::button << key;
      QTest::addRow("%s in the amount box", name) << Place::amount_box << key;
    }
  }

  void menuKeysOpenTheMenu() {
    QFETCH(Place, place);
    QFETCH(QKeyCombination, key);
    control(place)->setFocus(Qt::OtherFocusReason);
    press(key.key(), key.keyboardModifiers());
    expectMenuFor(place);
  }

  // The menu open on the screen is the window's, or on the amount box its edit menu with
  // the window's entries after it.
  void expectMenuFor(Place place) {
    QMenu* menu = open_menu();
    QVERIFY(menu);
    const QStringList ours = names_of(form->contextMenu->actions());
    QCOMPARE(ours, QStringList({"copyReading", "copyForDocument", "copyInEnglish", "speakSlowly",
                                "recordMyVoice", "stopSpeaking", "quit"}));
    if (place == Place::amount_box) {
      QVERIFY(menu != form->contextMenu);
      const std::unique_ptr<QMenu> standard(form->Text1->createStandardContextMenu());
      QStringList expected = texts_of(standard->actions());
      expected << "" << texts_of(form->contextMenu->actions());  // a separator, then ours
      QCOMPARE(texts_of(menu->actions()), expected);
    } else {
      QCOMPARE(menu, form->contextMenu);
    }
  }

  void copiesTheReading() {
    typeOver("101");
    if (QTest::currentTestFailed()) return;
    QGuiApplication::clipboard()->clear();
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);  // from the amount box
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("หนึ่งร้อยเอ็ดบาท"));

    QGuiApplication::clipboard()->clear();
    form->Command1->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("หนึ่งร้อยเอ็ดบาท"));
  }

  // Chosen from the menu by its access key: the document's Thai words and the English
  // ones, while the window shows and speaks the reading.
  void copiesInAStyle_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("copied");
    QTest::addColumn<QString>("shown");
    QTest::newRow("for a document") << "101" << Qt::Key_D << "หนึ่งร้อยเอ็ดบาทถ้วน"
                                    << "หนึ่งร้อยเอ็ดบาท";
    QTest::newRow("in English") << "1,000.25" << Qt::Key_N
                                << "One Thousand Baht and Twenty-Five Satang"
                                << "หนึ่งพันบาทยี่สิบห้าสตางค์";
  }

  void copiesInAStyle() {
    QFETCH(QString, typed);
    QFETCH(Qt::Key, key);
    QFETCH(QString, copied);
    QFETCH(QString, shown);
    typeOver(typed);
    if (QTest::currentTestFailed()) return;
    const QStringList spoken = entries_of(form->words());
    form->Command1->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Menu);
    QMenu* menu = open_menu();
    QVERIFY(menu);
    QTest::keyClick(menu, key);
    QTRY_VERIFY(!menu->isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(form->Text2->text(), shown);
    QCOMPARE(entries_of(form->words()), spoken);
    QVERIFY(sound.played.empty());
  }

  // An amount typed in Thai words shows its figures, is spoken as they are and is
  // copied as shown, and is read on every keystroke: half a word has no reading.
  void readsAmountsInWords() {
    // Types over the amount box letter by letter, as a Thai keyboard layout does:
    // QTest's own typing knows only ASCII.
    const auto typeThai = [this](const QString& typed) {
      typeOver("");
      for (const QChar letter : typed) {
        QTest::sendKeyEvent(QTest::Click, form->Text1, Qt::Key_unknown, QString(letter),
                            Qt::NoModifier);
      }
      QCOMPARE(form->Text1->text(), typed);
    };
    typeThai("หนึ่งร้อยเอ็ดบาทถ้วน");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(form->Text2->text(), QString("101.00"));
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QCOMPARE(sound.names(), Names({"x1", "x100", "x01", "xbaht"}));
    for (const char* copy : {"copyReading", "copyForDocument"}) {
      QGuiApplication::clipboard()->clear();
      form->findChild<QAction*>(copy)->trigger();
      QCOMPARE(QGuiApplication::clipboard()->text(), QString("101.00"));
    }
    // In English, the words of those figures.
    form->findChild<QAction*>("copyInEnglish")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("One Hundred One Baht Only"));

    typeThai("หนึ่งร้");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(form->Text2->text(), QString("จำนวนเงินไม่ถูกต้อง"));
    QVERIFY(!form->findChild<QAction*>("copyReading")->isEnabled());
    typeThai("ลบห้าบาท");
    if (QTest::currentTestFailed()) return;
    QCOMPARE(form->Text2->text(), QString("-5.00"));
    form->findChild<QAction*>("copyInEnglish")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("Minus Five Baht Only"));
    sound = {};
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    QVERIFY(sound.played.empty());
  }

  // With a message, or nothing, in the reading box there is nothing to copy.
  void nothingToCopyWithoutAReading() {
    for (const QString& typed : {QString("abc"), QString("-5"), QString("")}) {
      typeOver(typed);
      if (QTest::currentTestFailed()) return;
      for (const char* name : {"copyReading", "copyForDocument", "copyInEnglish"}) {
        QVERIFY2(!entry(form->contextMenu, name)->isEnabled(), qPrintable(typed + " " + name));
      }
      QGuiApplication::clipboard()->setText("kept");
      press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
      QCOMPARE(QGuiApplication::clipboard()->text(), QString("kept"));
    }
    typeOver("5");
    if (QTest::currentTestFailed()) return;
    QVERIFY(entry(form->contextMenu, "copyReading")->isEnabled());
  }

  void longReadingIsShownWholeAndAsTooltip() {
    typeOver("987654321987654.32");
    if (QTest::currentTestFailed()) return;
    const QString reading = form->Text2->text();
    QCOMPARE(reading, QString("เก้าร้อยแปดสิบเจ็ดล้านหกแสนห้าหมื่นสี่พันสามร้อยยี่สิบเอ็ดล้าน"
                              "เก้าแสนแปดหมื่นเจ็ดพันหกร้อยห้าสิบสี่บาทสามสิบสองสตางค์"));
    QVERIFY(QFontMetrics(form->Text2->font()).horizontalAdvance(reading) > form->Text2->width());
    checkShownWhole();
    checkToolTip();
    QVERIFY(form->Text2->toolTipText().contains('\n'));

    // Hovering shows it, although the box is disabled.
    QHelpEvent hover(QEvent::ToolTip, form->Text2->rect().center(),
                     form->Text2->mapToGlobal(form->Text2->rect().center()));
    QApplication::sendEvent(form->Text2, &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), form->Text2->toolTipText());
    QToolTip::hideText();
  }

  void oneLineReadingKeepsTheDesignedPlace_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("start-up") << "0";
    QTest::newRow("21.50") << "21.50";
    QTest::newRow("a million") << "1000000";
    QTest::newRow("a message") << "-5";
    QTest::newRow("nothing") << "";
  }

  void oneLineReadingKeepsTheDesignedPlace() {
    QFETCH(QString, typed);
    typeOver(typed);
    if (QTest::currentTestFailed()) return;
    QCOMPARE(form->Text2->geometry(), QRect(24, 72, 257, 41));
    const QStringList one_line{form->Text2->text()};
    QCOMPARE(form->Text2->lines(), typed.isEmpty() ? QStringList() : one_line);
    QCOMPARE(form->Text2->toolTipText(), form->Text2->text());
  }

  // The readings with the most words, and the widest ones: sevens have the widest
  // digit word, ones bring in เอ็ด.
  void longestReadingsAreShownWhole_data() {
    QTest::addColumn<QString>("typed");
    QTest::newRow("nines") << "999999999999999.99";
    QTest::newRow("sevens") << "777777777777777.77";
    QTest::newRow("ones") << "111111111111111.11";
    QTest::newRow("1234567.89") << "1234567.89";
  }

  void longestReadingsAreShownWhole() {
    QFETCH(QString, typed);
    typeOver(typed);
    if (QTest::currentTestFailed()) return;
    checkShownWhole();
    QVERIFY(form->Text2->lines().size() > 1);
    QVERIFY(form->Text2->height() > 41);
    // Drawn too: the box shows text below its designed height.
    QVERIFY(lowestInk(form->Text2->grab().toImage()) >= 41);
  }

  void growsAndShrinksBackAsTheAmountIsTypedAndDeleted() {
    const QString amount = "999999999999999.99";
    typeOver(amount.left(1));
    if (QTest::currentTestFailed()) return;
    std::vector<int> heights{form->Text2->height()};
    for (const QChar c : amount.sliced(1)) {
      QTest::keyClick(form->Text1, c.toLatin1());
      checkShownWhole();
      if (QTest::currentTestFailed()) return;
      heights.push_back(form->Text2->height());
    }
    QCOMPARE(form->Text1->text(), amount);
    QCOMPARE(heights.front(), 41);
    QVERIFY(std::set(heights.begin(), heights.end()).size() >= 3);

    for (auto typed = std::ssize(heights) - 1; typed >= 0; --typed) {
      press(Qt::Key_Backspace);
      checkShownWhole();
      if (QTest::currentTestFailed()) return;
      QVERIFY2(form->Text2->height() == (typed == 0 ? 41 : heights[typed - 1]),
               qPrintable("after deleting back to " + form->Text1->text()));
    }
    QCOMPARE(form->Text1->text(), QString());
  }

  // A larger font in a window made as small as it goes: the reading uses every line
  // there is room for, then ends in an ellipsis that keeps its units.
  void cutsWithAnEllipsisKeepingItsUnits() {
    const QFont designed_font = form->font();
    QFont font = designed_font;
    font.setPointSizeF(font.pointSizeF() * 4);
    form->setFont(font);
    form->resize(1, 1);
    QCOMPARE(form->size(), form->minimumSize());
    typeOver("999999999999999.99");
    if (QTest::currentTestFailed()) return;

    const ReadingBox* box = form->Text2;
    std::u16string reading;
    baht::SpokenWords words;
    baht::readamount(u"999999999999999.99", words, reading);
    QCOMPARE(box->text(), QString::fromStdU16String(reading));
    checkToolTip();
    QCOMPARE(QAccessible::queryAccessibleInterface(form->Text2)->text(QAccessible::Value),
             box->text());

    // At this size the units with the satang between them are too wide for a line:
    // the last unit stays.
    const QString units = "สตางค์";
    QVERIFY2(box->lines().last().endsWith(ellipsis + units), qPrintable(box->lines().last()));
    QString shown = box->lines().join(QString());
    shown.chop(ellipsis.size() + units.size());
    QVERIFY2(box->text().startsWith(shown) && shown.size() < box->text().size(), qPrintable(shown));
    QVERIFY2(wordStarts().contains(shown.size()), qPrintable("cut inside a word: " + shown));
    const QFontMetricsF metrics(box->font());
    for (const QString& line : box->lines()) {
      QVERIFY2(metrics.horizontalAdvance(line) <= box->width(), qPrintable(line));
    }
    // Every line there is room for, and no more.
    const int room = form->height() - 24;
    QVERIFY(box->y() + box->height() <= room);
    QVERIFY(box->y() + box->height() + QFontMetrics(box->font()).lineSpacing() > room);

    // Given room again, it shows the reading whole.
    form->setFont(designed_font);
    form->resize(445, 213);
    checkShownWhole();
  }

  // The reading is the program's output: drawn in the faint colour of a disabled box
  // it would be hard to read. Its darkest pixels stand out from the box's background
  // as ordinary text must, by 4.5 to 1 at least.
  void readingIsDrawnLegibly() {
    const QImage image = form->Text2->grab().toImage();
    const double background = luminance(image.pixelColor(0, 0));
    double darkest = background;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        darkest = std::min(darkest, luminance(image.pixelColor(x, y)));
      }
    }
    const double contrast = (background + 0.05) / (darkest + 0.05);
    QVERIFY2(contrast >= 4.5, qPrintable(QString::number(contrast)));
  }

  void controlsHaveAccessibleNames() {
    const std::vector<std::pair<QWidget*, QString>> names{
        {form->Text1, "Amount"}, {form->Text2, "Reading"}, {form->Command1, "Sound"}};
    for (const auto& [control, name] : names) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      QVERIFY(accessible);
      QCOMPARE(accessible->text(QAccessible::Name), name);
    }
  }

  // A screen reader meets a frame, and in it the reading as text it can read but not
  // edit, described by nothing that repeats it.
  void screenReadersMeetAFrameAndReadOnlyText() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QString("Form1"));

    typeOver("987654321987654.32");
    if (QTest::currentTestFailed()) return;
    QAccessibleInterface* reading = QAccessible::queryAccessibleInterface(form->Text2);
    QCOMPARE(reading->role(), QAccessible::EditableText);
    QVERIFY(reading->state().readOnly);
    QVERIFY(!reading->state().editable);
    QCOMPARE(reading->text(QAccessible::Description), QString());
    QCOMPARE(reading->text(QAccessible::Value), form->Text2->text());
    QVERIFY(reading->textInterface());
    QCOMPARE(reading->textInterface()->characterCount(), form->Text2->text().size());
    // The reading as drawn: its third line starts where the first two end.
    const qsizetype third = form->Text2->lines()[0].size() + form->Text2->lines()[1].size();
    const QRect first_of_third = reading->textInterface()->characterRect(int(third));
    QVERIFY(first_of_third.top() > reading->textInterface()->characterRect(0).bottom());
    QCOMPARE(reading->textInterface()->offsetAtPoint(first_of_third.center()), third);

    QCOMPARE(QAccessible::queryAccessibleInterface(form->notice)->role(),
             QAccessible::Notification);
  }

  // While a walk is heard the window paints and its timers fire, but the keys and
  // clicks the window system brings wait, and the boxes keep their texts; once the
  // walk has ended they are handled in the order they came: the key changes the
  // amount, then the click speaks the new reading.
  void inputDuringAWalkWaitsAndIsHandledInOrder() {
    using namespace std::chrono_literals;
    typeOver("21");
    if (QTest::currentTestFailed()) return;
    sound.lasts = 600ms;

    int ticks = 0;
    QStringList texts_during;
    QTimer timer;
    connect(&timer, &QTimer::timeout, [&] {
      ++ticks;
      texts_during << form->Text1->text() + " " + form->Text2->text();
      form->Text2->update();
    });
    int paints = 0;
    EventCounter painted(form->Text2, QEvent::Paint, paints);
    QTimer::singleShot(100, [&] {
      QWindow* window = form->windowHandle();
      QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyPress, Qt::Key_5, Qt::NoModifier,
                                             "5");
      QWindowSystemInterface::handleKeyEvent(window, QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier,
                                             "5");
      const QPointF button = form->Command1->geometry().center();
      const QPointF global = form->mapToGlobal(button);
      QWindowSystemInterface::handleMouseEvent(window, button, global, Qt::LeftButton,
                                               Qt::LeftButton, QEvent::MouseButtonPress);
      QWindowSystemInterface::handleMouseEvent(window, button, global, Qt::NoButton, Qt::LeftButton,
                                               QEvent::MouseButtonRelease);
    });
    timer.start(20);
    form->Command1->click();  // returns once the walk has been heard
    timer.stop();

    QCOMPARE(sound.finishes, 1);
    QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
    QVERIFY2(paints >= 5, qPrintable(QString::number(paints)));
    texts_during.removeDuplicates();
    QCOMPARE(texts_during, QStringList{"21 ยี่สิบเอ็ดบาท"});
    QCOMPARE(form->Text1->text(), QString("21"));

    QTRY_COMPARE_WITH_TIMEOUT(sound.finishes, 2, 5000);
    QCOMPARE(form->Text1->text(), QString("215"));
    QCOMPARE(sound.names(),
             Names({"x20", "x10", "x01", "xbaht", "x2", "x100", "x10", "x5", "xbaht"}));
  }

  // A press of Sound held during a walk keeps its place among the keys held with it:
  // it speaks the amount as it was when the press was made, and the key after it
  // changes the amount only then.
  void aPressDuringAWalkKeepsItsPlaceAmongTheKeys_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("Enter in the amount box") << Way::return_key;
    QTest::newRow("Enter of the keypad in the amount box") << Way::keypad_enter;
    QTest::newRow("Alt+S") << Way::alt_s_from_the_amount_box;
  }

  void aPressDuringAWalkKeepsItsPlaceAmongTheKeys() {
    using namespace std::chrono_literals;
    QFETCH(Way, way);
    typeOver("21");
    if (QTest::currentTestFailed()) return;
    sound.lasts = 400ms;
    QTimer::singleShot(100, [&] {
      bringPress(way);
      bringKey(Qt::Key_5, Qt::NoModifier, "5");
    });
    form->Command1->click();  // returns once the walk has been heard
    QTRY_COMPARE_WITH_TIMEOUT(sound.finishes, 2, 5000);
    QCOMPARE(form->Text1->text(), QString("215"));
    QCOMPARE(sound.names(), Names({"x20", "x10", "x01", "xbaht", "x20", "x10", "x01", "xbaht"}));
  }

  // However many times Sound is pressed during a walk, by any of its ways or a mix of
  // them, it speaks once more after it, and then no more; whichever way started the
  // walk (Alt+S and Enter click the button only as its animation ends).
  void pressesDuringAWalkSpeakOnceMore_data() {
    QTest::addColumn<Way>("first");
    QTest::addColumn<QList<Way>>("presses");
    QTest::addColumn<bool>("from_the_amount_box");
    QTest::newRow("three clicks") << Way::mouse << QList<Way>{Way::mouse, Way::mouse, Way::mouse}
                                  << false;
    QTest::newRow("three Spaces") << Way::space << QList<Way>{Way::space, Way::space, Way::space}
                                  << false;
    QTest::newRow("three Alt+S") << Way::alt_s_from_the_amount_box
                                 << QList<Way>{Way::alt_s_from_the_amount_box,
                                               Way::alt_s_from_the_amount_box,
                                               Way::alt_s_from_the_amount_box}
                                 << true;
    QTest::newRow("three Enters in the amount box")
        << Way::return_key << QList<Way>{Way::return_key, Way::keypad_enter, Way::return_key}
        << true;
    QTest::newRow("Alt+S, then Enter in the amount box")
        << Way::alt_s_from_the_amount_box << QList<Way>{Way::return_key} << true;
    QTest::newRow("Enter in the amount box, then Alt+S")
        << Way::return_key << QList<Way>{Way::alt_s_from_the_amount_box} << true;
    QTest::newRow("a click, Alt+S, a click, Space, Alt+S")
        << Way::mouse
        << QList<Way>{Way::alt_s_from_the_amount_box, Way::mouse, Way::space,
                      Way::alt_s_from_the_amount_box}
        << false;
  }

  void pressesDuringAWalkSpeakOnceMore() {
    using namespace std::chrono_literals;
    QFETCH(Way, first);
    QFETCH(QList<Way>, presses);
    QFETCH(bool, from_the_amount_box);
    if (from_the_amount_box) form->Text1->setFocus(Qt::OtherFocusReason);
    sound.lasts = 600ms;
    bringPress(first);
    // Into the walk, which begins at most a button's animation (100 ms) after the press.
    QTimer::singleShot(300, [&] {
      QCOMPARE(sound.finishes, 0);
      for (const Way way : presses) bringPress(way);
    });
    QTRY_COMPARE_WITH_TIMEOUT(sound.finishes, 2, 5000);
    // Time enough for a third walk to begin and end, were there one.
    QTest::qWait(1500);
    QCOMPARE(sound.finishes, 2);
    QCOMPARE(sound.names(), Names({"x0", "xbaht", "x0", "xbaht"}));
  }

  // Escape stops the walk at once, and the presses of Sound made before it during the
  // walk with it; what was typed meanwhile is still applied, in order.
  void escapeStopsTheWalkAtOnce() {
    using namespace std::chrono_literals;
    typeOver("21");
    if (QTest::currentTestFailed()) return;
    sound.lasts = 10s;
    QTimer::singleShot(100, [&] {
      bringKey(Qt::Key_5, Qt::NoModifier, "5");
      bringClick(form->Command1);
      bringKey(Qt::Key_Escape);
    });
    QElapsedTimer walk;
    walk.start();
    form->Command1->click();
    // A bound far below the walk's ten seconds, not a measure of speed.
    QVERIFY2(walk.elapsed() < 5000, qPrintable(QString::number(walk.elapsed())));
    QCOMPARE(sound.finishes, 1);
    QTRY_COMPARE(form->Text1->text(), QString("215"));
    QTest::qWait(500);
    QCOMPARE(sound.finishes, 1);
    QCOMPARE(sound.names(), Names({"x20", "x10", "x01", "xbaht"}));
    // The next press speaks again.
    sound.lasts = 0ms;
    form->Command1->click();
    QCOMPARE(sound.finishes, 2);
  }

  // Closing the window during a walk ends the walk at once, and the window closes;
  // Ctrl+Q does the same for the whole program, which stops its event loop.
  void closingOrQuittingDuringAWalkEndsItAtOnce_data() {
    QTest::addColumn<bool>("quit");
    QTest::newRow("the window closed") << false;
    QTest::newRow("Ctrl+Q") << true;
  }

  void closingOrQuittingDuringAWalkEndsItAtOnce() {
    using namespace std::chrono_literals;
    QFETCH(bool, quit);
    sound.lasts = 10s;
    QTimer::singleShot(0, form->Command1, &QPushButton::click);
    QTimer::singleShot(200, [&] {
      if (quit) {
        bringKey(Qt::Key_Q, Qt::ControlModifier, "q");
      } else {
        QWindowSystemInterface::handleCloseEvent(form->windowHandle());
      }
    });
    // A bound for a quit that never comes, not a measure of speed.
    QTimer::singleShot(5s, [] { QCoreApplication::exit(99); });
    // Closing the last window quits the program, as Ctrl+Q does.
    QElapsedTimer walk;
    walk.start();
    const int status = QCoreApplication::exec();
    // Closing the last window asks for a quit of its own, still to come: a later test
    // must not get it.
    QCoreApplication::removePostedEvents(QCoreApplication::instance(), QEvent::Quit);
    QCOMPARE(status, 0);
    QVERIFY2(walk.elapsed() < 5000, qPrintable(QString::number(walk.elapsed())));
    QVERIFY(!form->isVisible());
    QTRY_COMPARE(sound.finishes, 1);
  }

  // A text read only in part (the window reads leniently) says how far, once typing
  // has paused, and stops saying it once the text is read to its end. A long part
  // shows its end, where the reading stopped.
  void aTextReadInPartSaysHowFar_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");
    QTest::newRow("100O") << "100O"
                          << "Read only up to “100”.";
    QTest::newRow("1.2.3") << "1.2.3"
                           << "Read only up to “1.2”.";
    QTest::newRow("a long part") << "123,456,789,012.34 and more"
                                 << "Read only up to “…789,012.34”.";
  }

  void aTextReadInPartSaysHowFar() {
    QFETCH(QString, typed);
    QFETCH(QString, told);
    typeOver(typed);
    if (QTest::currentTestFailed()) return;
    QVERIFY(!form->notice->isVisible());  // not while typing goes on
    QTRY_VERIFY(form->notice->isVisible());
    QCOMPARE(form->notice->sentence(), told);
    // Typing on, still read in part: the notice stays, told once.
    int shown = 0;
    EventCounter showing(form->notice, QEvent::Show, shown);
    QTest::keyClick(form->Text1, Qt::Key_X);
    QTest::qWait(700);
    QCOMPARE(form->notice->sentence(), told);
    QCOMPARE(shown, 0);
    // Read to its end: gone at once.
    typeOver("100");
    if (QTest::currentTestFailed()) return;
    QVERIFY(!form->notice->isVisible());
  }

  // Right after start, with the focus still on Sound, typing replaces the 0; the
  // focus follows the typing into the box. Space still presses Sound.
  void typingRightAfterStartReplacesTheZero() {
    QCOMPARE(QApplication::focusWidget(), form->Command1);
    QTest::keyClicks(form->Command1, "21.5");
    QCOMPARE(form->Text1->text(), QString("21.5"));
    QCOMPARE(QApplication::focusWidget(), form->Text1);
    QCOMPARE(form->Text2->text(), QString("ยี่สิบเอ็ดบาทห้าสิบสตางค์"));

    // Enter in the amount box speaks.
    press(Qt::Key_Return);
    QTRY_COMPARE(sound.finishes, 1);
    QCOMPARE(sound.names(), baht::test::walk_21_50);

    form->Command1->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Space);
    QCOMPARE(sound.finishes, 2);
    QCOMPARE(form->Text1->text(), QString("21.5"));
  }

  // Each reason a walk is not heard whole is told once in the notice, in the
  // interface's language, with the detail as its tooltip and on standard error, until
  // the reason changes; a walk heard whole clears it.
  void aWalkNotHeardWholeIsToldOncePerCause() {
    std::ostringstream errors;
    std::streambuf* const standard_error = std::cerr.rdbuf(errors.rdbuf());
    int shown = 0;
    EventCounter showing(form->notice, QEvent::Show, shown);
    const auto walk = [&](baht::SoundFailures failures) {
      sound.failures = std::move(failures);
      form->Command1->click();
    };
    walk({{baht::SoundCause::no_device, "SDL_OpenAudioDevice: no such device"}});
    walk({{baht::SoundCause::no_device, "SDL_OpenAudioDevice: no such device"}});
    const int shown_for_no_device = shown;
    const QString told = form->notice->sentence();
    const QString detail = form->notice->detail();
    walk({{baht::SoundCause::clip_skipped, "/clips/x0.wav: it is not a regular file",
           "/clips/x0.wav"}});
    const QString told_next = form->notice->sentence();
    walk({});
    std::cerr.rdbuf(standard_error);

    QCOMPARE(shown_for_no_device, 1);
    QCOMPARE(told, notice_for(baht::SoundCause::no_device));
    QVERIFY2(detail.contains("no such device"), qPrintable(detail));
    QCOMPARE(shown, 2);
    QCOMPARE(told_next, QString("“ศูนย์” was left out: its recording cannot be played."));
    QVERIFY(!form->notice->isVisible());
    QCOMPARE(errors.str(),
             "baht-reader: No sound: SDL_OpenAudioDevice: no such device\n"
             "baht-reader: No sound: SDL_OpenAudioDevice: no such device\n"
             "baht-reader: Skipped clip /clips/x0.wav: it is not a regular file\n");
  }

  // A clip that was skipped is named by its word, as the user's own recording when it
  // is one; a file that is no clip of the table gets the general sentence.
  void aSkippedClipIsNamedByItsWord_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("told");
    QTest::newRow("own") << "/own/x5.wav"
                         << "“ห้า” was left out: your recording of it cannot be played.";
    QTest::newRow("shipped") << "/shipped/xsatang.wav"
                             << "“สตางค์” was left out: its recording cannot be played.";
    QTest::newRow("no clip of the table")
        << "/own/x55.wav" << notice_for(baht::SoundCause::clip_skipped);
  }

  void aSkippedClipIsNamedByItsWord() {
    QFETCH(QString, file);
    QFETCH(QString, told);
    const baht::SoundFailure failure{baht::SoundCause::clip_skipped, "it is not a WAV",
                                     file.toStdString()};
    QCOMPARE(notice_for(failure, "/own"), told);
  }

  // A change of the desktop's font, which makes the window place its controls again,
  // keeps what the notice tells.
  void aFontChangeKeepsTheNotice() {
    std::ostringstream errors;
    std::streambuf* const standard_error = std::cerr.rdbuf(errors.rdbuf());
    sound.failures = {{baht::SoundCause::no_device, "SDL_OpenAudioDevice: no such device"}};
    form->Command1->click();
    std::cerr.rdbuf(standard_error);
    QVERIFY(form->notice->isVisible());
    QFont larger = form->font();
    larger.setPointSizeF(larger.pointSizeF() * 1.5);
    form->setFont(larger);

    QVERIFY(form->notice->isVisible());
    QCOMPARE(form->notice->sentence(), notice_for(baht::SoundCause::no_device));
    QCOMPARE(form->notice->detail(), QString("SDL_OpenAudioDevice: no such device"));
  }

  // The primary font of the reading box itself must hold every Thai character the
  // window can show: glyphs borrowed from a fallback font are not checked here.
  void readingFontCoversThai() {
    const QFont font = form->Text2->font();
    const QString family = QFontInfo(font).family();
    QVERIFY2(QFontDatabase::families(QFontDatabase::Thai).contains(family), qPrintable(family));
    const QRawFont raw = QRawFont::fromFont(font, QFontDatabase::Thai);
    QVERIFY(raw.isValid());
    QCOMPARE(raw.familyName(), family);

    std::u16string shown;
    for (std::u16string_view word : baht::words::all) shown += word;
    shown += baht::message(baht::NoReading::invalid);
    shown += baht::message(baht::NoReading::too_large);
    for (const char16_t c : shown) {
      QVERIFY2(raw.supportsCharacter(QChar(c)), qPrintable(QString::number(c, 16)));
    }
  }
};

QTEST_MAIN(Form1Test)
#include "form1_test.moc"

// Drives the real window as a user would: keys to the focused control, mouse clicks
// on the controls, and a recording stand-in in place of the sound device.

#include <QAccessible>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QtTest>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "baht/amount.h"
#include "baht/vocabulary.h"
#include "recording_sound.h"
#include "window/form1.h"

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

// How a test sets off the button.
enum class Way { alt_s_from_the_amount_box, space, return_key, keypad_enter, mouse };

// How a test asks for the context menu.
enum class MenuWay { right_click, shift_f10, menu_key };

QStringList texts_of(const QMenu* menu) {
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text();
  }
  return texts;
}

}  // namespace

Q_DECLARE_METATYPE(Way)
Q_DECLARE_METATYPE(MenuWay)

class Form1Test : public QObject {
  Q_OBJECT

 private:
  baht::RecordingSound sound;
  std::unique_ptr<Form1> form;

  // Keys go where the keyboard would send them: to the control that has the focus.
  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // Asks for the context menu over `target` as a user would. The Menu key is sent on as
  // the window system does it: as a context-menu event for the focused control.
  void openMenu(QWidget* target, MenuWay way) {
    switch (way) {
      case MenuWay::right_click: {
        const QPoint at = target == form.get() ? QPoint(form->width() - 10, form->height() - 10)
                                               : target->geometry().center();
        QTest::mouseClick(form->windowHandle(), Qt::RightButton, {}, at);
        break;
      }
      case MenuWay::shift_f10:
        target->setFocus(Qt::OtherFocusReason);
        press(Qt::Key_F10, Qt::ShiftModifier);
        break;
      case MenuWay::menu_key: {
        target->setFocus(Qt::OtherFocusReason);
        const QPoint at = target->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Keyboard, at, target->mapToGlobal(at));
        QApplication::sendEvent(target, &event);
        break;
      }
    }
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

 private Q_SLOTS:
  void init() {
    sound = {};
    form = std::make_unique<Form1>(sound, clip_folder);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
  }

  void cleanup() { form.reset(); }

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

  void keepsItsLayoutWhenResized() {
    const std::vector<std::pair<QWidget*, QRect>> places{
        {form->Text1, QRect(24, 24, 257, 41)},
        {form->Text2, QRect(24, 72, 257, 41)},
        {form->Command1, QRect(288, 24, 97, 89)},
    };
    QCOMPARE(form->size(), QSize(445, 213));
    for (const QSize size : {QSize(445, 213), QSize(900, 600), QSize(200, 100)}) {
      form->resize(size);
      QApplication::processEvents();
      for (const auto& [control, place] : places) {
        QVERIFY2(
            control->geometry() == place,
            qPrintable(control->objectName() + " moved at width " + QString::number(size.width())));
      }
    }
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
    QCOMPARE(sound.names(), Names({"x20", "x10", "x01", "xbaht", "x5", "x10", "xsatang"}));
    QCOMPARE(sound.played.front().parent_path(), clip_folder);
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
    QTest::newRow("10^15") << "1e15"
                           << "จำนวนเงินมากเกินไป";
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
    QCOMPARE(sound.finishes, 1);
  }

  void longReadingShowsItsStartAndAllOfItAsTooltip() {
    typeOver("987654321987654.32");
    if (QTest::currentTestFailed()) return;
    const QString reading = form->Text2->text();
    QCOMPARE(reading, QString("เก้าร้อยแปดสิบเจ็ดล้านหกแสนห้าหมื่นสี่พันสามร้อยยี่สิบเอ็ดล้าน"
                              "เก้าแสนแปดหมื่นเจ็ดพันหกร้อยห้าสิบสี่บาทสามสิบสองสตางค์"));
    QVERIFY(QFontMetrics(form->Text2->font()).horizontalAdvance(reading) > form->Text2->width());
    QCOMPARE(form->Text2->toolTip(), reading);
    QCOMPARE(form->Text2->cursorPosition(), 0);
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

  // The window's context menu opens over every part of it: over the disabled reading
  // box too, which leaves the event to the window. Right-clicks go through the window
  // system's path, where Qt makes the context-menu event from the mouse button.
  void contextMenuOpensAnywhereOnTheWindow_data() {
    QTest::addColumn<QString>("control");  // the object name of the control, or none
    QTest::addColumn<MenuWay>("way");
    QTest::newRow("right-click on the disabled reading box") << "Text2" << MenuWay::right_click;
    QTest::newRow("right-click on the Sound button") << "Command1" << MenuWay::right_click;
    QTest::newRow("right-click beside the controls") << "" << MenuWay::right_click;
    QTest::newRow("Shift+F10 on the Sound button") << "Command1" << MenuWay::shift_f10;
    QTest::newRow("the Menu key on the Sound button") << "Command1" << MenuWay::menu_key;
  }

  void contextMenuOpensAnywhereOnTheWindow() {
    QFETCH(QString, control);
    QFETCH(MenuWay, way);
    QWidget* target = control.isEmpty() ? form.get() : form->findChild<QWidget*>(control);
    QVERIFY(target);
    openMenu(target, way);
    QTRY_COMPARE(QApplication::activePopupWidget(), form->menu);
    QVERIFY(texts_of(form->menu).contains("Record my &voice…"));
    form->menu->hide();
    // Nothing else happened: no reading changed, nothing spoken.
    QCOMPARE(form->Text1->text(), QString("0"));
    QVERIFY(sound.played.empty());
    QCOMPARE(sound.finishes, 0);
  }

  // The amount box keeps its own edit menu, with the window's entries after it.
  void amountBoxMenuIsItsEditMenuAndTheWindows_data() {
    QTest::addColumn<MenuWay>("way");
    QTest::newRow("right-click") << MenuWay::right_click;
    QTest::newRow("Shift+F10") << MenuWay::shift_f10;
    QTest::newRow("the Menu key") << MenuWay::menu_key;
  }

  void amountBoxMenuIsItsEditMenuAndTheWindows() {
    QFETCH(MenuWay, way);
    form->Text1->setFocus(Qt::OtherFocusReason);
    openMenu(form->Text1, way);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    auto* edit = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(edit != form->menu);
    const QString texts = texts_of(edit).join('|');
    for (const char* standard : {"&Undo", "&Copy", "&Paste", "Select All"}) {
      QVERIFY2(texts.contains(standard), qPrintable(texts));
    }
    for (QAction* ours : form->menu->actions()) QVERIFY(edit->actions().contains(ours));
    edit->hide();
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

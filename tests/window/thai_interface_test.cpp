// The interface under a Thai locale (LANG=th_TH.UTF-8): every text the window, its
// menus and the recorder show or give screen readers is Thai, tooltips and
// descriptions too, but for the system's own words after a Thai sentence that says
// whose they are; and the access keys still work.

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

#include <filesystem>
#include <fstream>

#include "recording_sound.h"
#include "test_files.h"
#include "window/form1.h"
#include "window/notice.h"
#include "window/recorder_dialog.h"
#include "window/translations.h"
#include "window/walk.h"

namespace {

// An access key's letter in parentheses, as Thai interfaces mark it: "เสียง (&S)".
const QRegularExpression access_key(R"(\s*\(&[A-Z]\))");
const QRegularExpression latin_letter("[A-Za-z]");
// What comes before the system's own words: "a message from the system:".
const QString system_words = "ข้อความจากระบบ:";

}  // namespace

class ThaiInterfaceTest : public QObject {
  Q_OBJECT

 private:
  baht::RecordingSound sound;
  baht::Speaker speaker{sound};
  Walks walks{speaker};
  QStringList english;  // every text found untranslated, with where it was found

  // Notes `text` when it holds a Latin letter outside its access key, a menu entry's
  // shortcut, whose keys are named as the keyboard names them (Ctrl+Z), and the
  // system's own words, told after the Thai that says whose they are.
  void check(const QString& where, const QString& text) {
    QString stripped = text.section('\t', 0, 0);
    stripped.remove('\n');  // a tooltip's lines
    if (const qsizetype at = stripped.indexOf(system_words); at >= 0) stripped.truncate(at);
    stripped.remove(access_key);
    if (stripped.contains(latin_letter)) english << where + ": " + text;
  }

  // Every text of `widget` and of the widgets in it that a user reads or a screen
  // reader says: captions, labels, buttons, actions, list headers and items, and
  // accessible names and descriptions. The romanisations are Latin letters by design.
  void walk(QWidget* widget) {
    QList<QWidget*> widgets = widget->findChildren<QWidget*>();
    widgets.prepend(widget);
    for (QWidget* each : widgets) {
      const QString where = each->metaObject()->className();
      if (each->isWindow() && each->windowTitle() != "Form1") check(where, each->windowTitle());
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(each);
      for (const QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
        if (!(each->isWindow() && kind == QAccessible::Name)) {
          check(where + " (accessible)", accessible->text(kind));
        }
      }
      check(where + " tooltip", each->toolTip());
      if (auto* label = qobject_cast<QLabel*>(each)) check(where, label->text());
      if (auto* button = qobject_cast<QAbstractButton*>(each)) check(where, button->text());
      for (const QAction* action : each->actions()) check(where + " action", action->text());
      if (auto* tree = qobject_cast<QTreeWidget*>(each)) {
        for (int column = 0; column < tree->columnCount(); ++column) {
          check("header", tree->headerItem()->text(column));
          for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            check("list tooltip", tree->topLevelItem(row)->toolTip(column));
            if (column == 1) continue;  // the romanisation
            check("list", tree->topLevelItem(row)->text(column));
          }
        }
      }
    }
  }

 private Q_SLOTS:
  void initTestCase() {
    QCOMPARE(qgetenv("LANG"), QByteArray("th_TH.UTF-8"));
    install_translations(*QCoreApplication::instance());
  }

  void init() { english.clear(); }

  void theWindowAndItsMenusAreThai() {
    Form1 form(sound, baht::ClipFolders("/clip-folder-of-the-test"));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(form.windowTitle(), QString("Form1"));
    QCOMPARE(form.Command1->text(), QString("เสียง (&S)"));
    walk(&form);
    const std::unique_ptr<QMenu> edit_menu(form.Text1->createStandardContextMenu());
    walk(edit_menu.get());
    QVERIFY2(english.isEmpty(), qPrintable(english.join('\n')));

    // Alt+S speaks, as in every other language.
    form.Text1->setFocus();
    QTest::keyClick(form.Text1, Qt::Key_S, Qt::AltModifier);
    QTRY_COMPARE(sound.finishes, 1);
  }

  // The notice of every reason a walk is not heard whole, and of a microphone that
  // cannot be used, is Thai; each is shown once.
  void theNoticesAreThai() {
    Form1 form(sound, baht::ClipFolders("/clip-folder-of-the-test"));
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    for (const baht::SoundCause cause :
         {baht::SoundCause::no_module, baht::SoundCause::no_device, baht::SoundCause::device_failed,
          baht::SoundCause::clip_skipped, baht::SoundCause::no_microphone}) {
      sound.failures = {{cause, "SDL_OpenAudioDevice: no such device", "/clips/x5.wav"}};
      form.Command1->click();
      QVERIFY(form.notice->isVisible());
      walk(&form);
      QVERIFY2(form.notice->toolTip().contains("SDL_OpenAudioDevice"),
               qPrintable(form.notice->toolTip()));
    }
    sound.failures.clear();
    QGuiApplication::clipboard()->setText(QString(100'000, '9'));
    form.Text1->setFocus();
    QTest::keyClick(form.Text1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(form.Text1->text(), QString("0"));
    walk(&form);
    // A text read only in part.
    form.Text1->setText("100O");
    QTRY_VERIFY(form.notice->isVisible());
    QCOMPARE(form.notice->sentence(), QString("อ่านได้ถึง “100” เท่านั้น"));
    walk(&form);
    // Sound with nothing to speak.
    form.Text1->clear();
    form.Command1->click();
    QVERIFY(form.notice->isVisible());
    walk(&form);
    QVERIFY2(english.isEmpty(), qPrintable(english.join('\n')));
  }

  void theRecorderIsThai() {
    // Without a folder of its own it says so: one message shown.
    RecorderDialog dialog(walks, baht::ClipFolders("/clip-folder-of-the-test"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    walk(&dialog);
    QVERIFY2(english.isEmpty(), qPrintable(english.join('\n')));

    // Its access keys: Alt+T goes to the amount to try.
    QTest::keyClick(&dialog, Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), dialog.trial);
  }

  // With a folder of its own holding a recording that cannot be played, and no
  // microphone: the broken row, its tooltip and the message's, in Thai but for the
  // system's words.
  void theRecordersProblemsAreThai() {
    const baht::test::TempFolder temp;
    const baht::ClipFolders folders(temp.path() / "shipped", temp.path() / "own");
    std::filesystem::create_directories(folders.own);
    std::ofstream(folders.own / "x5.wav") << "not a recording";
    RecorderDialog dialog(walks, folders);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QVERIFY(dialog.message->isVisible());
    QVERIFY(!dialog.message->detail().isEmpty());
    walk(&dialog);
    QVERIFY2(english.isEmpty(), qPrintable(english.join('\n')));
  }
};

QTEST_MAIN(ThaiInterfaceTest)
#include "thai_interface_test.moc"

// The recorder as a user drives it, from the window's context menu, with the keyboard:
// SDL's disk driver records from a made-up take in a file, and a recording stand-in
// takes the place of the sound device for playing.

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "baht/vocabulary.h"
#include "recording_sound.h"
#include "speech/clip_writer.h"
#include "speech/clips.h"
#include "take_fixtures.h"
#include "test_files.h"
#include "window/form1.h"
#include "window/notice.h"
#include "window/reading_box.h"
#include "window/recorder_dialog.h"
#include "window/voice_words.h"

namespace {

namespace fs = std::filesystem;
using baht::test::joined;
using baht::test::Samples;

// The voiced stretch of the made-up take.
const Samples voiced = baht::test::voice(600, 6000);

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::map<std::string, std::string> folder_contents(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    files[entry.path().filename().string()] = contents(entry.path());
  }
  return files;
}

int row_of(std::u16string_view word) {
  for (int row = 0; row < static_cast<int>(voice_words.size()); ++row) {
    if (voice_words[static_cast<std::size_t>(row)].word == word) return row;
  }
  return -1;
}

}  // namespace

class RecorderDialogTest : public QObject {
  Q_OBJECT

 private:
  baht::RecordingSound sound;
  std::unique_ptr<baht::Speaker> speaker;  // through `sound`, as the window's speaks
  std::unique_ptr<baht::test::TempFolder> temp;
  fs::path shipped;
  fs::path own;
  fs::path take_file;

  [[nodiscard]] baht::ClipFolders folders() const { return {shipped, own}; }

  void writeTake(const Samples& take) const {
    const auto bytes = baht::test::little_endian(take);
    std::ofstream(take_file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  }

  static void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
  }

  // Moves to `word` in the list with the arrow keys, from the top.
  static void select(RecorderDialog& dialog, std::u16string_view word) {
    dialog.words->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Home);
    for (int row = 0; row < row_of(word); ++row) press(Qt::Key_Down);
  }

  static QString stateOf(const RecorderDialog& dialog, std::u16string_view word) {
    return dialog.words->topLevelItem(row_of(word))->text(3);
  }

  // Presses a button by its Alt key. A button clicks about 100 ms after its Alt key,
  // held down for the eye in between: this returns once it has clicked.
  static void alt(Qt::Key key, const QPushButton* button) {
    press(key, Qt::AltModifier);
    QTRY_VERIFY(!button->isDown());
  }

  // Alt+R, then waits while the take is being recorded: it ends by itself.
  static void record(RecorderDialog& dialog) {
    alt(Qt::Key_R, dialog.record);
    QTRY_VERIFY(dialog.words->isEnabled());
  }

  static void show(RecorderDialog& dialog) {
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
  }

 private Q_SLOTS:
  void init() {
    sound = {};
    speaker = std::make_unique<baht::Speaker>(sound);
    temp = std::make_unique<baht::test::TempFolder>();
    shipped = temp->path() / "shipped";
    own = temp->path() / "data/baht-reader/voice";
    take_file = temp->path() / "take.raw";
    fs::create_directories(shipped);
    for (const baht::Clip& clip : baht::clip_table) {
      baht::test::write_wav(baht::clip_file(shipped, clip), {},
                            baht::test::little_endian(baht::test::voice(100, 3000)));
    }
    writeTake(joined({baht::test::silence(300), voiced, baht::test::silence(300)}));
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILEIN", take_file.c_str());
    qputenv("SDL_DISKAUDIODELAY", "0");  // the take is read as fast as it comes
  }

  void cleanup() {
    speaker.reset();
    temp.reset();
  }

  // The recorder's purpose: from the window's context menu a user records one word,
  // hears it in the next reading, and goes back to the shipped clip, all by keyboard
  // and mouse, without leaving the program.
  void recordsAWordHearsItAndGoesBackToTheShippedClip() {
    const auto shipped_before = folder_contents(shipped);
    speaker.reset();  // the window speaks through a speaker of its own
    Form1 form(sound, folders());
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));

    // Right-click on the reading box, V for "Record my voice…".
    QTest::mouseClick(form.windowHandle(), Qt::RightButton, {}, form.Text2->geometry().center());
    QTRY_COMPARE(QApplication::activePopupWidget(), form.contextMenu);
    QTest::keyClick(form.contextMenu, Qt::Key_V);
    QTRY_VERIFY(form.findChild<RecorderDialog*>());
    auto* dialog = form.findChild<RecorderDialog*>();
    QTRY_VERIFY(dialog->isActiveWindow());

    select(*dialog, baht::words::ha);
    QCOMPARE(stateOf(*dialog, baht::words::ha), QString("Shipped clip"));
    QCOMPARE(dialog->record->text(), QString("&Record"));
    QVERIFY2(!fs::exists(own), "the own folder is made with the first take saved, not before");
    record(*dialog);
    if (QTest::currentTestFailed()) return;
    QVERIFY2(dialog->message->text().startsWith("Saved"), qPrintable(dialog->message->text()));
    QCOMPARE(stateOf(*dialog, baht::words::ha), QString("Own recording"));
    QCOMPARE(dialog->record->text(), QString("&Record again"));
    // The clip saved is the voiced stretch of the take, trimmed (to 20 ms).
    const auto saved = static_cast<double>(baht::test::read_wav_samples(own / "x5.wav").size());
    QVERIFY2(std::abs(saved - static_cast<double>(voiced.size())) <= 22050 / 50,
             qPrintable(QString::number(saved)));
    QCOMPARE(folder_contents(own).size(), std::size_t{1});

    alt(Qt::Key_P, dialog->play);
    QCOMPARE(sound.played, std::vector<fs::path>{own / "x5.wav"});
    press(Qt::Key_Escape);
    QTRY_VERIFY(!form.findChild<RecorderDialog*>());

    // The next reading speaks the recording, and the shipped clip for the other word.
    // A window manager gives the keyboard back to the window; here there is none.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.Command1->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Tab);
    QTest::keyClicks(form.Text1, "5");
    QCOMPARE(form.Text2->text(), QString("ห้าบาท"));
    sound = {};
    alt(Qt::Key_S, form.Command1);
    QCOMPARE(sound.played, (std::vector<fs::path>{own / "x5.wav", shipped / "xbaht.wav"}));

    // Back to the shipped clip: Shift+F10 in the amount box, whose edit menu ends with
    // the window's entries.
    press(Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_V);
    QTRY_VERIFY(form.findChild<RecorderDialog*>());
    dialog = form.findChild<RecorderDialog*>();
    QTRY_VERIFY(dialog->isActiveWindow());
    select(*dialog, baht::words::ha);
    QCOMPARE(stateOf(*dialog, baht::words::ha), QString("Own recording"));
    alt(Qt::Key_U, dialog->use_shipped);
    QCOMPARE(stateOf(*dialog, baht::words::ha), QString("Shipped clip"));
    QVERIFY(!fs::exists(own / "x5.wav"));
    press(Qt::Key_Escape);
    QTRY_VERIFY(!form.findChild<RecorderDialog*>());

    // A window manager gives the keyboard back to the window; here there is none.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    sound = {};
    form.Command1->setFocus(Qt::OtherFocusReason);
    press(Qt::Key_Space);
    QCOMPARE(sound.played, (std::vector<fs::path>{shipped / "x5.wav", shipped / "xbaht.wav"}));
    QVERIFY2(folder_contents(shipped) == shipped_before, "the shipped clips were touched");
  }

  // A take that cannot be a clip, or a clip that cannot be saved: the user is told
  // why, and the word keeps the clip it had.
  void keepsThePreviousClipWhenATakeIsNotSaved_data() {
    QTest::addColumn<bool>("silent_take");
    QTest::addColumn<bool>("own_folder_cannot_be_made");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("detail");
    QTest::newRow("a take of silence") << true << false << "Only silence was heard"
                                       << "";
    QTest::newRow("the own folder cannot be made: a file stands where a folder above it should")
        << false << true << "The recording could not be saved"
        << "Could not create the folder";
  }

  void keepsThePreviousClipWhenATakeIsNotSaved() {
    QFETCH(bool, silent_take);
    QFETCH(bool, own_folder_cannot_be_made);
    QFETCH(QString, said);
    QFETCH(QString, detail);
    if (silent_take) writeTake(baht::test::silence(1500));
    if (own_folder_cannot_be_made) {
      std::ofstream(temp->path() / "a-file") << "not a folder";
      own = temp->path() / "a-file/clips";
    } else {
      QCOMPARE(baht::save_clip(own / "x5.wav", baht::test::voice(200, 4000)), std::string());
    }
    const std::string before = contents(own / "x5.wav");
    const QString state_before = own_folder_cannot_be_made ? "Shipped clip" : "Own recording";

    RecorderDialog dialog(*speaker, folders());
    show(dialog);
    select(dialog, baht::words::ha);
    record(dialog);
    if (QTest::currentTestFailed()) return;
    const QString message = dialog.message->text();
    QVERIFY2(message.startsWith(said), qPrintable(message));
    QVERIFY2(message.endsWith("The previous clip is kept."), qPrintable(message));
    // What failed, in the system's words, only as the detail.
    QVERIFY2(detail.isEmpty() ? dialog.message->toolTip().isEmpty()
                              : dialog.message->toolTip().startsWith(detail),
             qPrintable(dialog.message->toolTip()));
    QVERIFY(detail.isEmpty() || !message.contains(detail));
    QCOMPARE(contents(own / "x5.wav"), before);
    QCOMPARE(stateOf(dialog, baht::words::ha), state_before);
  }

  // The take that goes on is stopped by the second press. The disk driver keeps real
  // time here, so the take is still being recorded when the second press comes.
  void aSecondPressStopsTheRecording() {
    qunsetenv("SDL_DISKAUDIODELAY");
    writeTake(baht::test::silence(3000));
    RecorderDialog dialog(*speaker, folders());
    show(dialog);
    select(dialog, baht::words::ha);
    alt(Qt::Key_R, dialog.record);
    QCOMPARE(dialog.record->text(), QString("Stop &recording"));
    QVERIFY(!dialog.words->isEnabled());
    QVERIFY(!dialog.play->isEnabled());
    QVERIFY(!dialog.speak->isEnabled());
    alt(Qt::Key_R, dialog.record);
    QCOMPARE(dialog.record->text(), QString("&Record"));
    QVERIFY(dialog.words->isEnabled());
    QVERIFY2(dialog.message->text().startsWith("Only silence"), qPrintable(dialog.message->text()));
    QVERIFY(!fs::exists(own));
  }

  // The meter follows the voice while it is recorded, and rests once recording stops.
  // A tone of -17 dBFS, read in real time: the meter shows 43 of its 60 dB.
  void metersTheVoiceWhileRecording() {
    qunsetenv("SDL_DISKAUDIODELAY");
    writeTake(baht::test::voice(5000, 6000));
    RecorderDialog dialog(*speaker, folders());
    show(dialog);
    QCOMPARE(dialog.level->value(), 0);
    alt(Qt::Key_R, dialog.record);
    QTRY_VERIFY(dialog.level->value() >= 40);
    QVERIFY(dialog.level->value() <= 46);
    alt(Qt::Key_R, dialog.record);
    QCOMPARE(dialog.level->value(), 0);
    QVERIFY(dialog.words->isEnabled());
  }

  // Without a microphone Record is disabled before it is pressed, and the dialog
  // says so in plain words, the driver's text only as the detail.
  void withoutAMicrophoneItSaysSoAndStillPlaysAndResets() {
    qputenv("SDL_DISKAUDIOFILEIN", (temp->path() / "no-microphone.raw").c_str());
    QCOMPARE(baht::save_clip(own / "x5.wav", baht::test::voice(200, 4000)), std::string());
    RecorderDialog dialog(*speaker, folders());
    show(dialog);
    select(dialog, baht::words::ha);

    QVERIFY(!dialog.record->isEnabled());
    QVERIFY(dialog.message->isVisible());
    QCOMPARE(dialog.message->text(),
             QString("No microphone can be used, so nothing can be recorded."));
    QVERIFY2(dialog.message->toolTip().startsWith("No microphone could be opened"),
             qPrintable(dialog.message->toolTip()));
    QCOMPARE(dialog.record->text(), QString("&Record again"));

    alt(Qt::Key_P, dialog.play);
    QCOMPARE(sound.played, std::vector<fs::path>{own / "x5.wav"});
    alt(Qt::Key_U, dialog.use_shipped);
    QVERIFY(!fs::exists(own / "x5.wav"));
    alt(Qt::Key_P, dialog.play);
    QCOMPARE(sound.played, (std::vector<fs::path>{own / "x5.wav", shipped / "x5.wav"}));
  }

  // The twenty words in speaking order, each with its state; a word whose shipped clip
  // is missing says so and has nothing to play.
  void listsTheTwentyWordsWithTheirStates() {
    QCOMPARE(baht::save_clip(own / "x5.wav", baht::test::voice(200, 4000)), std::string());
    fs::remove(shipped / "x0.wav");
    RecorderDialog dialog(*speaker, folders());
    show(dialog);

    const int word_count = static_cast<int>(voice_words.size());
    QCOMPARE(dialog.words->topLevelItemCount(), word_count);
    const auto row = [&](int r) {
      QStringList texts;
      for (int column = 0; column < 4; ++column) {
        texts << dialog.words->topLevelItem(r)->text(column);
      }
      return texts;
    };
    QCOMPARE(row(0), QStringList({"หนึ่ง", "nʉ̀ng", "low", "Shipped clip"}));
    QCOMPARE(row(4), QStringList({"ห้า", "hâa", "falling", "Own recording"}));
    QCOMPARE(row(19), QStringList({"สตางค์", "sà-taang", "low, mid", "Shipped clip"}));
    QStringList words;
    for (int r = 0; r < word_count; ++r) words << row(r)[0];
    for (const std::u16string_view word : baht::words::all) {
      QCOMPARE(words.count(QString::fromStdU16String(std::u16string(word))), 1);
    }

    select(dialog, baht::words::sun);
    QCOMPARE(stateOf(dialog, baht::words::sun), QString("Missing"));
    QVERIFY(!dialog.play->isEnabled());
    QVERIFY(!dialog.use_shipped->isEnabled());
    QVERIFY(dialog.record->isEnabled());
  }

  // On a screen with room for them all twenty words show at once, each row whole,
  // none covered by the buttons below; made smaller, the list scrolls. Record keeps
  // its width whatever its caption says, and so does the dialog.
  void showsEveryWordWhereThereIsRoomAndScrollsElsewhere() {
    RecorderDialog dialog(*speaker, folders());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QRect viewport = dialog.words->viewport()->rect();
    for (int row = 0; row < dialog.words->topLevelItemCount(); ++row) {
      const QRect item = dialog.words->visualItemRect(dialog.words->topLevelItem(row));
      QVERIFY2(viewport.contains(item), qPrintable(QString("row %1").arg(row)));
    }
    QVERIFY(!dialog.words->horizontalScrollBar()->isVisible());
    QVERIFY2(dialog.words->geometry().bottom() < dialog.record->geometry().top(),
             qPrintable(QString("list ends at %1, buttons start at %2")
                            .arg(dialog.words->geometry().bottom())
                            .arg(dialog.record->geometry().top())));

    const int width = dialog.width();
    const QRect record = dialog.record->geometry();
    dialog.record->click();  // a take recorded, and a message shown
    QTRY_VERIFY(dialog.words->isEnabled());
    QCOMPARE(dialog.record->text(), QString("&Record again"));
    QApplication::processEvents();
    QCOMPARE(dialog.width(), width);
    QCOMPARE(dialog.record->geometry(), record);

    dialog.resize(dialog.minimumSize());
    QApplication::processEvents();
    QVERIFY(dialog.words->verticalScrollBar()->isVisible());
    QVERIFY(dialog.words->geometry().bottom() < dialog.record->geometry().top());
  }

  // The dialog's message is a notification that screen readers announce as it is
  // shown, and it is shown anew for each message.
  void everyMessageIsANotification() {
    RecorderDialog dialog(*speaker, folders());
    show(dialog);
    QVERIFY(!dialog.message->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog.message)->role(),
             QAccessible::Notification);
    select(dialog, baht::words::ha);
    record(dialog);
    if (QTest::currentTestFailed()) return;
    QVERIFY(dialog.message->isVisible());
    QCOMPARE(QAccessible::queryAccessibleInterface(dialog.message)->text(QAccessible::Name),
             dialog.message->text());
  }

  // Alt+T goes to the amount to try; Enter speaks it with the voice as it now stands.
  void triesAnAmountWithTheVoiceAsItStands() {
    QCOMPARE(baht::save_clip(own / "x10.wav", baht::test::voice(200, 4000)), std::string());
    RecorderDialog dialog(*speaker, folders());
    show(dialog);
    press(Qt::Key_T, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), dialog.trial);
    QTest::keyClicks(dialog.trial, "21.50");
    press(Qt::Key_Return);
    QCOMPARE(dialog.trial_reading->text(), QString("ยี่สิบเอ็ดบาทห้าสิบสตางค์"));
    QCOMPARE(sound.played,
             (std::vector<fs::path>{shipped / "x20.wav", own / "x10.wav", shipped / "x01.wav",
                                    shipped / "xbaht.wav", shipped / "x5.wav", own / "x10.wav",
                                    shipped / "xsatang.wav"}));
    QCOMPARE(sound.finishes, 1);
    QVERIFY(dialog.isVisible());  // Enter spoke, it did not close the dialog
  }

  // A long amount tried is shown on lines broken between groups, as the reading box
  // breaks them, without widening the dialog.
  void aLongAmountTriedIsBrokenIntoLines() {
    RecorderDialog dialog(*speaker, folders());
    show(dialog);
    const int width = dialog.width();
    dialog.trial->setText("999999999999999.99");
    dialog.speak->click();
    const QStringList lines = dialog.trial_reading->text().split('\n');
    QVERIFY(lines.size() > 1);
    QCOMPARE(lines.join(QString()),
             QString("เก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่น"
                     "เก้าพันเก้าร้อยเก้าสิบเก้าบาทเก้าสิบเก้าสตางค์"));
    const QFontMetricsF metrics(dialog.trial_reading->font());
    for (const QString& line : lines) {
      QVERIFY2(metrics.horizontalAdvance(line) <= dialog.trial_reading->width(), qPrintable(line));
      QVERIFY2(!line.endsWith("เก้า"), qPrintable("a line ends on a digit: " + line));
    }
    QCOMPARE(dialog.width(), width);
  }

  void controlsHaveAccessibleNames() {
    RecorderDialog dialog(*speaker, folders());
    show(dialog);
    const std::vector<std::pair<QWidget*, QString>> names{
        {dialog.words, "Words"}, {dialog.record, "Record"},
        {dialog.play, "Play"},   {dialog.use_shipped, "Use the shipped clip"},
        {dialog.level, "Level"}, {dialog.trial, "Try an amount"},
        {dialog.speak, "Speak"},
    };
    for (const auto& [control, name] : names) {
      QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
      QVERIFY(accessible);
      QCOMPARE(accessible->text(QAccessible::Name), name);
    }
  }

  // A data home that is the installation's own folder holds the shipped clips: the
  // recorder must neither replace nor delete them.
  void withoutAnOwnFolderNothingIsRecorded() {
    RecorderDialog dialog(*speaker, baht::ClipFolders(shipped));
    show(dialog);
    QVERIFY(!dialog.record->isEnabled());
    QVERIFY(dialog.message->text().startsWith("Recording is not available"));
    press(Qt::Key_R, Qt::AltModifier);
    QTRY_VERIFY(!dialog.record->isDown());
    QVERIFY(dialog.words->isEnabled());
    QVERIFY(dialog.play->isEnabled());
  }
};

QTEST_MAIN(RecorderDialogTest)
#include "recorder_dialog_test.moc"

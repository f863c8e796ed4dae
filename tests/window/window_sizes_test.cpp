// The window's sizes on a desktop of the dots per inch this test is run at (an
// offscreen screen of 1280×720 pixels, Qt's own scaling off, so that the program
// sees the desktop's dpi itself) and at every usual font size: the controls at
// their designed places scaled by the dpi, every reading whole, the room that is
// left used before an ellipsis, and a minimum size that keeps every control whole.

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "baht/amount.h"
#include "recording_sound.h"
#include "window/form1.h"
#include "window/notice.h"
#include "window/reading_box.h"
#include "window/sound_notices.h"

namespace {

const QString ellipsis(QChar(0x2026));

// The margin the window keeps below the reading box, at 96 dpi.
constexpr int margin_at_96 = 24;

// The amounts to show whole: the longest readings, and amounts of fifteen digits and
// satang drawn at random, zeros and ones among them.
std::vector<std::u16string> amounts_to_show() {
  std::vector<std::u16string> amounts{u"999999999999999.99", u"777777777777777.77",
                                      u"111111111111111.11", u"123456789012345.67",
                                      u"210000000000021.21", u"100000000000001.10"};
  std::mt19937 random(20260101);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int k = 0; k < 300; ++k) {
    std::u16string amount(1, u'1' + char16_t(digit(random) % 9));
    for (int place = 1; place < 15; ++place) amount += u'0' + char16_t(digit(random));
    amount += u'.';
    amount += u'0' + char16_t(digit(random));
    amount += u'0' + char16_t(digit(random));
    amounts.push_back(amount);
  }
  return amounts;
}

}  // namespace

class WindowSizesTest : public QObject {
  Q_OBJECT

 private:
  baht::RecordingSound sound;
  QFont desktop_font;

  [[nodiscard]] static int dpi() { return QGuiApplication::primaryScreen()->logicalDotsPerInchY(); }
  [[nodiscard]] static int margin() { return qRound(margin_at_96 * dpi() / 96.0); }

  // A new window, as the program opens it on a desktop whose font is `points` large.
  std::unique_ptr<Form1> open(qreal points) {
    QFont font = desktop_font;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    auto form = std::make_unique<Form1>(sound, baht::ClipFolders("/clip-folder-of-the-test"));
    form->show();
    return form;
  }

  // The reading box shows `amount`'s reading whole, each line within its width.
  static void checkWhole(Form1& form, const QString& amount) {
    form.Text1->setText(amount);
    const ReadingBox* box = form.Text2;
    const QString where = amount + " at " + QString::number(box->font().pointSizeF()) + " pt";
    QVERIFY2(box->lines().join(QString()) == box->text(), qPrintable("cut: " + where));
    const QFontMetricsF metrics(box->font());
    for (const QString& line : box->lines()) {
      QVERIFY2(metrics.horizontalAdvance(line) <= box->width(), qPrintable(where));
    }
    QVERIFY2(box->y() + box->height() <= form.height() - margin(), qPrintable(where));
  }

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"));
    desktop_font = QApplication::font();
  }

  void cleanup() { QApplication::setFont(desktop_font); }

  // At 144 dpi the window and its controls are 1.5 times their size at 96 dpi.
  void controlsStandAtTheirDesignedPlacesScaled() {
    const auto form = open(9);
    const qreal scale = dpi() / 96.0;
    const std::vector<std::pair<QWidget*, QRect>> at_96{
        {form->Text1, QRect(24, 24, 257, 41)},
        {form->Command1, QRect(288, 24, 97, 89)},
    };
    for (const auto& [control, place] : at_96) {
      const QRect scaled(qRound(place.x() * scale), qRound(place.y() * scale),
                         qRound(place.width() * scale), qRound(place.height() * scale));
      const QRect actual = control->geometry();
      QVERIFY2((actual.topLeft() - scaled.topLeft()).manhattanLength() <= 1 &&
                   std::abs(actual.width() - scaled.width()) <= 1 &&
                   std::abs(actual.height() - scaled.height()) <= 1,
               qPrintable(control->objectName()));
    }
    QCOMPARE(form->Text2->x(), form->Text1->x());
    QCOMPARE(form->Text2->width(), form->Text1->width());
    QVERIFY(form->width() >= qRound(445 * scale) && form->height() >= qRound(213 * scale));
  }

  void everyReadingIsShownWhole_data() {
    QTest::addColumn<qreal>("points");
    for (int points = 9; points <= 16; ++points) QTest::addRow("%d pt", points) << qreal(points);
  }

  void everyReadingIsShownWhole() {
    QFETCH(qreal, points);
    const auto form = open(points);
    for (const std::u16string& amount : amounts_to_show()) {
      checkWhole(*form, QString::fromStdU16String(amount));
      if (QTest::currentTestFailed()) return;
    }
  }

  // Made shorter step by step down to its minimum, the window shows the longest
  // reading on every line there is room for; once it is cut, its ellipsis keeps the
  // units.
  void aSmallerWindowUsesTheRoomLeft_data() { everyReadingIsShownWhole_data(); }

  void aSmallerWindowUsesTheRoomLeft() {
    QFETCH(qreal, points);
    const auto form = open(points);
    form->Text1->setText("999999999999999.99");
    const ReadingBox* box = form->Text2;
    const int line_spacing = QFontMetrics(box->font()).lineSpacing();
    for (int height = form->height(); height >= form->minimumHeight(); height -= 3) {
      form->resize(form->width(), height);
      const QString where = QString::number(height) + " pixels high";
      QVERIFY2(box->y() + box->height() <= height - margin(), qPrintable(where));
      if (box->lines().join(QString()) == box->text()) continue;
      QVERIFY2(box->lines().last().endsWith(ellipsis + "บาทเก้าสิบเก้าสตางค์"),
               qPrintable(where + ": " + box->lines().last()));
      QVERIFY2(box->y() + box->height() + line_spacing > height - margin(),
               qPrintable(where + ": a line's room is left unused"));
    }
  }

  // As small as it goes, the window still shows every control whole, none touching
  // another, and the notice's longest sentences whole.
  void theMinimumSizeKeepsEveryControlWhole_data() { everyReadingIsShownWhole_data(); }

  void theMinimumSizeKeepsEveryControlWhole() {
    QFETCH(qreal, points);
    const auto form = open(points);
    form->resize(1, 1);
    QCOMPARE(form->size(), form->minimumSize());
    const QList<QWidget*> controls{form->Text1, form->Text2, form->Command1, form->notice};
    for (QWidget* control : controls) {
      QVERIFY2(form->rect().contains(control->geometry()), qPrintable(control->objectName()));
      for (QWidget* other : controls) {
        if (other == control) continue;
        QVERIFY2(!control->geometry().adjusted(-1, -1, 1, 1).intersects(other->geometry()),
                 qPrintable(control->objectName() + " touches " + other->objectName()));
      }
    }
    QVERIFY(form->Command1->sizeHint().width() <= form->Command1->width());
    // Every sentence the notice may say fits in it whole.
    const QStringList sentences{
        notice_for(baht::SoundCause::no_module), notice_for(baht::SoundCause::no_device),
        notice_for(baht::SoundCause::device_failed), notice_for(baht::SoundCause::clip_skipped),
        Form1::tr("Too long to be an amount: the box keeps its text.")};
    for (const QString& sentence : sentences) {
      form->notice->tell(sentence);
      QVERIFY2(form->notice->heightForWidth(form->notice->width()) <= form->notice->height(),
               qPrintable(sentence));
    }
    QVERIFY(form->Text2->height() >= QFontMetrics(form->Text2->font()).height());
  }
};

QTEST_MAIN(WindowSizesTest)
#include "window_sizes_test.moc"

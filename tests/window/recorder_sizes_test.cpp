// The recorder on a desktop of the dots per inch and screen this test is run at (an
// offscreen screen, Qt's own scaling off, so that the program sees the desktop's dpi
// itself), at every usual font size: it opens within the screen, title bar included,
// showing its message, and everything in it can be reached. Where even the shortest
// list leaves too little room, the dialog scrolls, all but Close.

#include <QFontMetrics>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTreeWidget>
#include <QtTest>

#include "recording_sound.h"
#include "window/notice.h"
#include "window/recorder_dialog.h"
#include "window/walk.h"

class RecorderSizesTest : public QObject {
  Q_OBJECT

 private:
  baht::RecordingSound sound;
  baht::Speaker speaker{sound};
  Walks walks{speaker};
  QFont desktop_font;

 private Q_SLOTS:
  void initTestCase() {
    QVERIFY(qEnvironmentVariableIsSet("QT_ENABLE_HIGHDPI_SCALING"));
    desktop_font = QApplication::font();
  }

  void cleanup() { QApplication::setFont(desktop_font); }

  void fitsTheScreen_data() {
    QTest::addColumn<qreal>("points");
    for (int points = 9; points <= 12; ++points) QTest::addRow("%d pt", points) << qreal(points);
  }

  void fitsTheScreen() {
    QFETCH(qreal, points);
    QFont font = desktop_font;
    font.setPointSizeF(points);
    QApplication::setFont(font);
    // No microphone, so a message shows from the start.
    RecorderDialog dialog(walks, baht::ClipFolders("/no-shipped-clips", "/no-own-clips"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.message->isVisible());
    const QScreen* screen = dialog.screen();
    const QRect room = screen->availableGeometry();
    // A window manager's title bar: about two lines of the dialog's font.
    const int title_bar = 2 * QFontMetrics(dialog.font()).height();
    auto* scroll = dialog.findChild<QScrollArea*>();
    QVERIFY(scroll);
    const bool scrolls = scroll->verticalScrollBar()->isVisible();
    QVERIFY(dialog.width() <= room.width());
    QVERIFY(dialog.height() + title_bar <= room.height());

    // Close stays in sight; everything else is in the part that scrolls, whole, none
    // over or touching another.
    auto* close = dialog.findChild<QPushButton*>(QString(), Qt::FindChildrenRecursively);
    for (QPushButton* button : dialog.findChildren<QPushButton*>()) {
      if (button->text() == RecorderDialog::tr("Close")) close = button;
    }
    QVERIFY(dialog.rect().contains(close->geometry().translated(close->parentWidget()->pos())));
    QWidget* content = scroll->widget();
    QList<QWidget*> controls;
    for (QWidget* child : content->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (child->isVisible()) controls << child;
    }
    QVERIFY(controls.size() >= 12);
    for (QWidget* control : controls) {
      QVERIFY2(content->rect().contains(control->geometry()),
               qPrintable(control->metaObject()->className()));
      for (QWidget* other : controls) {
        if (other == control) continue;
        QVERIFY2(!control->geometry().adjusted(-1, -1, 1, 1).intersects(other->geometry()),
                 qPrintable(QString("%1 %2 touches %3 %4")
                                .arg(control->metaObject()->className(), control->accessibleName(),
                                     other->metaObject()->className(), other->accessibleName())));
      }
    }
    // The message whole, at the width it has.
    QVERIFY(dialog.message->height() >= dialog.message->heightForWidth(dialog.message->width()));
    // The list shows four words at least; the dialog scrolls only when the screen has
    // no room for that.
    const int rows_shown = dialog.words->viewport()->height() /
                           dialog.words->visualItemRect(dialog.words->topLevelItem(0)).height();
    QVERIFY2(rows_shown >= 4, qPrintable(QString::number(rows_shown)));
    const int least_height = content->minimumSizeHint().height() + dialog.message->height() -
                             dialog.message->minimumSizeHint().height() + dialog.height() -
                             scroll->viewport()->height();
    qInfo("%d dpi, %s: %d×%d on %d×%d, %d high at least%s", qRound(screen->logicalDotsPerInchY()),
          qPrintable(QTest::currentDataTag()), dialog.width(), dialog.height(), room.width(),
          room.height(), least_height, scrolls ? ": it scrolls" : "");
    QCOMPARE(scrolls, least_height > dialog.height());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());

    // It can be made as small as a window manager lets it.
    dialog.resize(1, 1);
    QVERIFY(dialog.width() <= room.width() / 2 && dialog.height() <= room.height() / 2);
  }
};

QTEST_MAIN(RecorderSizesTest)
#include "recorder_sizes_test.moc"

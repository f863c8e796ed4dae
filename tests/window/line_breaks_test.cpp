// The line breaking of the reading box: the arithmetic on made-up pieces, and where
// real readings may break. Every code unit is 10 pixels wide except combining marks,
// which take no width, as in a Thai font.

#include <QtTest>

#include <string>
#include <vector>

#include "baht/amount.h"
#include "baht/vocabulary.h"
#include "window/line_breaks.h"

namespace {

namespace words = baht::words;

const QString ellipsis(QChar(0x2026));

qreal width_of(QStringView text) {
  qreal width = 0;
  for (const QChar c : text) width += c.isMark() ? 0 : 10;
  return width;
}

// The lines a text of pieces breaks into, joined by "/", the last one followed by
// the ellipsis (and the tail) when the text is cut. `pieces` marks the pieces' ends
// with "|", and the tail's start with "^".
QString broken(const QString& pieces, qreal width, int max_lines) {
  QStringList texts{QString()};
  QString tail;
  Tail kept{std::numeric_limits<std::size_t>::max(), 0};
  for (const QChar c : pieces) {
    if (c == '|') {
      texts << QString();
    } else if (c == '^') {
      kept.piece = static_cast<std::size_t>(texts.size() - 1);
      tail = QString();
    } else {
      texts.back() += c;
      if (kept.piece < std::size_t(texts.size())) tail += c;
    }
  }
  if (texts.back().isEmpty()) texts.removeLast();
  kept.width = width_of(tail);
  std::vector<qreal> widths;
  for (const QString& text : texts) widths.push_back(width_of(text));
  const BrokenText result = break_lines(widths, width, max_lines, width_of(ellipsis), kept);
  QStringList lines;
  for (const Line& line : result.lines) {
    QString text;
    for (std::size_t k = line.first; k < line.end; ++k) text += texts[qsizetype(k)];
    lines << text;
  }
  if (result.cut) lines.back() += ellipsis + (result.tail_shown ? tail : QString());
  return lines.join('/');
}

// The reading of `amount` and its spoken-word list.
struct Reading {
  QString text;
  std::vector<std::u16string_view> words;
};

Reading read(std::u16string_view amount) {
  baht::SpokenWords list;
  std::u16string shown;
  (void)baht::readamount(amount, list, shown);
  return {QString::fromStdU16String(shown), {list.entries().begin(), list.entries().end()}};
}

// The entry of `words` that ends at `offset` (the last non-empty one), and the one
// that starts there.
std::pair<std::u16string_view, std::u16string_view> around(
    const std::vector<std::u16string_view>& words, qsizetype offset) {
  std::u16string_view before;
  qsizetype at = 0;
  for (const std::u16string_view word : words) {
    if (at == offset && !word.empty()) return {before, word};
    at += std::ssize(word);
    if (!word.empty()) before = word;
  }
  return {before, {}};
}

bool is_digit_word(std::u16string_view word) {
  for (const std::u16string_view digit :
       {words::nueng, words::song, words::sam, words::si, words::ha, words::hok, words::chet,
        words::paet, words::kao, words::yi, words::et, words::sun}) {
    if (word == digit) return true;
  }
  return false;
}

}  // namespace

class LineBreaksTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void breaksBetweenPiecesOnly_data() {
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("max_lines");
    QTest::addColumn<QString>("lines");
    QTest::newRow("fits exactly on one line") << "aa|bb|cc" << 60.0 << 3 << "aabbcc";
    QTest::newRow("one pixel short") << "aa|bb|cc" << 59.0 << 3 << "aabb/cc";
    QTest::newRow("each line holds what fits") << "aaa|bb|cccc|d" << 50.0 << 5 << "aaabb/ccccd";
    QTest::newRow("never inside a piece") << "aaaa|bbbb" << 70.0 << 3 << "aaaa/bbbb";
    QTest::newRow("the last allowed line fits") << "aa|bb|cc|dd" << 40.0 << 2 << "aabb/ccdd";
    QTest::newRow("too many lines") << "aa|bb|cc|dd|ee" << 40.0 << 2 << "aabb/cc…";
    QTest::newRow("too many lines for one") << "aa|bb|cc" << 50.0 << 1 << "aabb…";
    QTest::newRow("a piece wider than the box") << "aaaaaa|bb" << 40.0 << 3 << "…";
    QTest::newRow("a wide piece after a line") << "aa|bbbbbb|cc" << 40.0 << 3 << "aa/…";
    QTest::newRow("one piece") << "abcdef" << 60.0 << 3 << "abcdef";
    QTest::newRow("one piece, too wide") << "abcdef" << 50.0 << 3 << "…";
    QTest::newRow("empty") << "" << 40.0 << 3 << "";
    QTest::newRow("marks take no width") << "ก\u0E48|ข\u0E49|ค" << 20.0 << 2 << "ก\u0E48ข\u0E49/ค";
    // The tail, the units, stays after the ellipsis when a line is cut short; the
    // pieces before it make room for it.
    QTest::newRow("cut: the tail is kept") << "aa|bb|cc|d^u|ee" << 60.0 << 1 << "aa…uee";
    QTest::newRow("cut on a later line: the tail is kept")
        << "aa|bb|cc|dd|e^uu" << 50.0 << 2 << "aabb/cc…uu";
    QTest::newRow("the tail too wide to keep") << "aa|bb|c^uuuuuu" << 50.0 << 1 << "aabb…";
    QTest::newRow("no room before the tail") << "aaaa|b^uuu" << 40.0 << 1 << "…uuu";
    QTest::newRow("the tail on the line before the cut") << "a^u|bb|cc|dd" << 30.0 << 2 << "au/bb…";
    QTest::newRow("uncut: the tail where it stands") << "aa|b^u|cc" << 40.0 << 2 << "aabu/cc";
  }

  void breaksBetweenPiecesOnly() {
    QFETCH(QString, pieces);
    QFETCH(qreal, width);
    QFETCH(int, max_lines);
    QFETCH(QString, lines);
    QCOMPARE(broken(pieces, width, max_lines), lines);
  }

  void groupsOfRealReadings_data() {
    QTest::addColumn<QString>("amount");
    QTest::addColumn<QString>("groups");
    QTest::newRow("21.50") << "21.50"
                           << "ยี่สิบเอ็ดบาท|ห้าสิบสตางค์";
    QTest::newRow("ten alone after a hundred") << "110"
                                               << "หนึ่งร้อย|สิบบาท";
    QTest::newRow("a million and one, then millions") << "1000001000000"
                                                      << "หนึ่งล้านเอ็ดล้านบาท";
    QTest::newRow("millions of millions") << "100000000000000"
                                          << "หนึ่งร้อยล้านล้านบาท";
    QTest::newRow("tens of millions") << "21000000.10"
                                      << "ยี่สิบเอ็ดล้านบาท|สิบสตางค์";
    QTest::newRow("zero") << "0"
                          << "ศูนย์บาท";
    QTest::newRow("satang alone") << "0.05"
                                  << "ห้าสตางค์";
  }

  void groupsOfRealReadings() {
    QFETCH(QString, amount);
    QFETCH(QString, groups);
    const Reading reading = read(amount.toStdU16String());
    QStringList pieces;
    qsizetype start = 0;
    for (const qsizetype end : group_ends(reading.words)) {
      pieces << reading.text.sliced(start, end - start);
      start = end;
    }
    QCOMPARE(pieces.join('|'), groups);
  }

  // The longest readings at widths from a few groups (the widest is หนึ่งร้อยล้านล้านเอ็ดบาท,
  // 180 pixels) to most of the reading: no line
  // ends on a digit word or before เอ็ด or a unit, and the lines joined give the reading.
  void longestReadingsBreakBetweenGroups() {
    for (const std::u16string_view amount :
         {u"999999999999999.99", u"777777777777777.77", u"111111111111111.11",
          u"123456789012345.67", u"210000000000021.21", u"101010101010101.01",
          u"100000000000001.10"}) {
      const Reading reading = read(amount);
      const std::vector<qsizetype> ends = group_ends(reading.words);
      QCOMPARE(ends.back(), reading.text.size());
      std::vector<qreal> widths;
      qsizetype start = 0;
      for (const qsizetype end : ends) {
        widths.push_back(width_of(QStringView(reading.text).sliced(start, end - start)));
        start = end;
      }
      for (const qreal width : {190.0, 260.0, 400.0, 700.0}) {
        const BrokenText broken = break_lines(widths, width, 100, 10, {});
        QVERIFY2(!broken.cut, qPrintable(reading.text + " at " + QString::number(width)));
        QString joined;
        for (const Line& line : broken.lines) {
          const qsizetype line_start = line.first == 0 ? 0 : ends[line.first - 1];
          const qsizetype line_end = ends[line.end - 1];
          const QString text = reading.text.sliced(line_start, line_end - line_start);
          QVERIFY2(width_of(text) <= width, qPrintable(text));
          const auto [last, next] = around(reading.words, line_end);
          const QString where = QString::fromStdU16String(std::u16string(amount)) + " at " +
                                QString::number(width) + ": " + text;
          if (!next.empty()) {
            QVERIFY2(!is_digit_word(last), qPrintable("ends on a digit word: " + where));
            QVERIFY2(next != words::et, qPrintable("ends before เอ็ด: " + where));
            QVERIFY2(next != words::baht && next != words::satang,
                     qPrintable("ends before a unit: " + where));
          }
          joined += text;
        }
        QCOMPARE(joined, reading.text);
      }
    }
  }

  void unitsStart() {
    QCOMPARE(units_start(read(u"21.50").words), 10);  // ยี่สิบเอ็ด|บาท
    QCOMPARE(units_start(read(u"0.05").words), 3);    // ห้า|สตางค์
    QCOMPARE(units_start({}), 0);
  }
};

QTEST_GUILESS_MAIN(LineBreaksTest)
#include "line_breaks_test.moc"

// The line breaking of the reading box, on made-up texts: every code unit is 10 pixels
// wide except combining marks, which take no width, as in a Thai font.

#include <QtTest>

#include <vector>

#include "window/line_breaks.h"

namespace {

const QString ellipsis(QChar(0x2026));

qreal width_of(const QString& text) {
  qreal width = 0;
  for (const QChar c : text) width += c.isMark() ? 0 : 10;
  return width;
}

// The lines `words` (word ends marked by "|") break into, joined by "/", the last one
// followed by the ellipsis when the text is cut.
QString broken(const QString& words, qreal width, int max_lines) {
  QString text;
  std::vector<qsizetype> ends;
  for (const QChar c : words) {
    if (c == '|') {
      ends.push_back(text.size());
    } else {
      text += c;
    }
  }
  const BrokenText result = break_lines(text, ends, width, max_lines, ellipsis, width_of);
  QStringList lines;
  for (const Line& line : result.lines) lines << text.sliced(line.start, line.end - line.start);
  if (result.cut) lines.back() += ellipsis;
  return lines.join('/');
}

}  // namespace

class LineBreaksTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void breaksBetweenWordsOnly_data() {
    QTest::addColumn<QString>("words");
    QTest::addColumn<qreal>("width");
    QTest::addColumn<int>("max_lines");
    QTest::addColumn<QString>("lines");
    QTest::newRow("fits exactly on one line") << "aa|bb|cc" << 60.0 << 3 << "aabbcc";
    QTest::newRow("one pixel short") << "aa|bb|cc" << 59.0 << 3 << "aabb/cc";
    QTest::newRow("each line holds what fits") << "aaa|bb|cccc|d" << 50.0 << 5 << "aaabb/ccccd";
    QTest::newRow("never inside a word") << "aaaa|bbbb" << 70.0 << 3 << "aaaa/bbbb";
    QTest::newRow("empty words and the text's end") << "aa||bb|" << 30.0 << 3 << "aa/bb";
    QTest::newRow("the last allowed line fits") << "aa|bb|cc|dd" << 40.0 << 2 << "aabb/ccdd";
    QTest::newRow("too many lines") << "aa|bb|cc|dd|ee" << 40.0 << 2 << "aabb/cc…";
    QTest::newRow("too many lines for one") << "aa|bb|cc" << 50.0 << 1 << "aabb…";
    QTest::newRow("a word wider than the box") << "aaaaaa|bb" << 40.0 << 3 << "…";
    QTest::newRow("a wide word after a line") << "aa|bbbbbb|cc" << 40.0 << 3 << "aa/…";
    QTest::newRow("a text without words") << "abcdef" << 60.0 << 3 << "abcdef";
    QTest::newRow("a text without words, too wide") << "abcdef" << 50.0 << 3 << "…";
    QTest::newRow("empty") << "" << 40.0 << 3 << "";
    // The same text, once with a word starting with a tone mark: the line cannot end
    // before the mark, so the first word that can start a line is too wide.
    QTest::newRow("before a letter") << "aa|bbb|c" << 40.0 << 2 << "aa/bbbc";
    QTest::newRow("before a combining mark") << "aa|\u0E48bbb|c" << 40.0 << 2 << "…";
    QTest::newRow("Thai words with marks")
        << "ก\u0E48|ข\u0E49|ค" << 20.0 << 2 << "ก\u0E48ข\u0E49/ค";
  }

  void breaksBetweenWordsOnly() {
    QFETCH(QString, words);
    QFETCH(qreal, width);
    QFETCH(int, max_lines);
    QFETCH(QString, lines);
    QCOMPARE(broken(words, width, max_lines), lines);
  }
};

QTEST_GUILESS_MAIN(LineBreaksTest)
#include "line_breaks_test.moc"

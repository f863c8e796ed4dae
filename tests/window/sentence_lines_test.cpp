// The interface's sentences on lines, as the notices and tooltips show them: every
// Thai text of the translation, at every width from a word's to a whole line's, breaks
// only between words, never inside a word or a phrase a Thai reader keeps whole.

#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

#include "window/sentence_lines.h"
#include "window/thai_font.h"

namespace {

// Words and phrases of the translation, as a Thai reader reads them: a line that ends
// inside one of them splits it. Written here by hand, apart from the program's own
// list of phrases.
const QStringList thai_words{
    "จำนวนเงิน", "อ่านออกเสียง", "อุปกรณ์เสียง", "อีกครั้ง", "ไมโครโฟน", "โปรแกรม", "ข้อความ",  "วินาที",
    "โฟลเดอร์",  "ติดตั้ง",       "ไม่ได้",      "ไม่มี",   "ไม่ใช่",     "ขาดหาย",  "เกินไป",   "ติดลบ",
    "อัดเสียง",   "อัดใหม่",      "ได้ยิน",      "ทำงาน", "ระบบ",     "เสียงเดิม", "ไฟล์เสียง", "คำนั้น",
    "หยุดพูด",    "เล่นเสียง",    "ได้เลย",     "กลับไป", "ตรวจดู",    "ยังคง",
};

// Every Thai text of the translation, the access keys' "(&X)" taken off.
QStringList translations() {
  QFile file(BAHT_TRANSLATION);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QXmlStreamReader xml(&file);
  QStringList texts;
  while (!xml.atEnd()) {
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"translation") {
      QString text = xml.readElementText();
      text.remove(QRegularExpression(R"(\s*\(&[A-Z]\))"));
      text.replace("%1", "“สตางค์”");
      if (text.contains(QRegularExpression("[\u0E01-\u0E5B]"))) texts << text;
    }
  }
  return texts;
}

}  // namespace

class SentenceLinesTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void neverBreaksInsideAThaiWord() {
    const QStringList texts = translations();
    QVERIFY(texts.size() >= 40);
    const QFont font = thai_font();
    const QFontMetricsF metrics(font);
    int breaks = 0;
    for (const QString& text : texts) {
      for (int width = 20; width <= metrics.horizontalAdvance(text) + 20; width += 7) {
        const QString lines = sentence_in_lines(text, font, width);
        // The text whole, but for the blanks at the lines' ends.
        QString joined = lines;
        joined.remove('\n');
        QString spaceless = text;
        spaceless.remove(' ');
        QCOMPARE(joined.remove(' '), spaceless.remove('\n'));
        // Where each line ends, in the text without its blanks.
        qsizetype at = 0;
        const QStringList each = lines.split('\n');
        for (qsizetype k = 0; k + 1 < each.size(); ++k) {
          at += QString(each[k]).remove(' ').size();
          ++breaks;
          for (const QString& word : thai_words) {
            for (qsizetype from = spaceless.indexOf(word); from >= 0;
                 from = spaceless.indexOf(word, from + 1)) {
              QVERIFY2(at <= from || at >= from + word.size(),
                       qPrintable(QString("%1 at %2 pixels: %3")
                                      .arg(word)
                                      .arg(width)
                                      .arg(QString(lines).replace('\n', '|'))));
            }
          }
          // A line that holds more than one piece fits the width.
          if (sentence_pieces(each[k]).size() > 1) {
            QVERIFY2(metrics.horizontalAdvance(each[k]) <= width, qPrintable(each[k]));
          }
        }
      }
    }
    QVERIFY(breaks > 1000);
  }

  // The pieces of a sentence in Thai and in English: after blanks, and between Thai
  // words outside the phrases; marks stay with their word.
  void piecesOfASentence_data() {
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("Thai") << "ไม่มีเสียง: เปิดอุปกรณ์เสียงไม่ได้"
                          << QStringList{"ไม่มี", "เสียง: ", "เปิด", "อุปกรณ์เสียง", "ไม่ได้"};
    QTest::newRow("a quoted word")
        << "ข้ามคำ “ห้า”: เล่นเสียง" << QStringList{"ข้าม", "คำ ", "“ห้า”: ", "เล่นเสียง"};
    QTest::newRow("English") << "No sound: no sound device"
                             << QStringList{"No ", "sound: ", "no ", "sound ", "device"};
  }

  void piecesOfASentence() {
    QFETCH(QString, sentence);
    QFETCH(QStringList, pieces);
    QCOMPARE(sentence_pieces(sentence), pieces);
  }
};

QTEST_MAIN(SentenceLinesTest)
#include "sentence_lines_test.moc"

#include "window/sentence_lines.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <QFontMetricsF>

#include "window/thai_phrases.h"

namespace {

bool is_thai(QChar c) {
  return c.unicode() >= 0x0E01 && c.unicode() <= 0x0E5B;
}

// libthai's breaker with its own dictionary, loaded once and used on the window's
// thread only.
ThBrk* breaker() {
  static const std::unique_ptr<ThBrk, decltype(&th_brk_delete)> loaded(th_brk_new(nullptr),
                                                                       &th_brk_delete);
  return loaded.get();
}

// Where libthai lets a line break inside `run`, a run of Thai letters: offsets
// strictly inside it, ascending.
std::vector<qsizetype> word_breaks(const QString& run) {
  const std::wstring wide = run.toStdWString();  // Thai letters are one code unit in both
  std::vector<int> at(wide.size() + 1);
  const int found = breaker() == nullptr
                        ? 0
                        : th_brk_wc_find_breaks(breaker(), wide.c_str(), at.data(), at.size());
  std::vector<qsizetype> breaks;
  for (int k = 0; k < found; ++k) {
    if (at[static_cast<std::size_t>(k)] > 0 && at[static_cast<std::size_t>(k)] < run.size()) {
      breaks.push_back(at[static_cast<std::size_t>(k)]);
    }
  }
  return breaks;
}

// Whether a break at `offset` of `run` would fall inside a phrase of the list.
bool inside_a_phrase(const QString& run, qsizetype offset) {
  for (const std::u16string_view phrase : thai_phrases) {
    const QString whole = QString::fromUtf16(phrase.data(), std::ssize(phrase));
    for (qsizetype from = run.indexOf(whole); from >= 0; from = run.indexOf(whole, from + 1)) {
      if (offset > from && offset < from + whole.size()) return true;
    }
  }
  return false;
}

}  // namespace

QStringList sentence_pieces(const QString& sentence) {
  // The offsets where a piece ends: after each run of blanks, and inside runs of Thai
  // letters where libthai finds a word's end outside every phrase.
  std::vector<qsizetype> ends;
  for (qsizetype k = 0; k < sentence.size();) {
    if (is_thai(sentence[k])) {
      qsizetype end = k;
      while (end < sentence.size() && is_thai(sentence[end])) ++end;
      const QString run = sentence.sliced(k, end - k);
      for (const qsizetype at : word_breaks(run)) {
        if (!inside_a_phrase(run, at)) ends.push_back(k + at);
      }
      k = end;
    } else if (sentence[k].isSpace()) {
      while (k < sentence.size() && sentence[k].isSpace()) ++k;
      ends.push_back(k);
    } else {
      ++k;
    }
  }
  if (ends.empty() || ends.back() != sentence.size()) ends.push_back(sentence.size());
  QStringList pieces;
  qsizetype start = 0;
  for (const qsizetype end : ends) {
    if (end > start) pieces << sentence.sliced(start, end - start);
    start = end;
  }
  return pieces;
}

QString sentence_in_lines(const QString& sentence, const QFont& font, int width) {
  const QFontMetricsF metrics(font);
  QStringList lines;
  for (const QString& paragraph : sentence.split(QLatin1Char('\n'))) {
    QString line;
    for (const QString& piece : sentence_pieces(paragraph)) {
      // Blanks at a line's end take no room.
      if (!line.isEmpty() && metrics.horizontalAdvance((line + piece).trimmed()) > width) {
        lines << line.trimmed();
        line.clear();
      }
      line += piece;
    }
    lines << line.trimmed();
  }
  return lines.join(QLatin1Char('\n'));
}

#pragma once

// Where a text shown in a box of a given width is broken into lines. Thai is written
// without spaces between its words, so the places where a line may end are given:
// the ends of the words of the reading.

#include <functional>
#include <span>
#include <vector>

#include <QString>
#include <QStringView>

// One line of a broken text: its code units from `start` up to `end`.
struct Line {
  qsizetype start = 0;
  qsizetype end = 0;
  friend bool operator==(const Line&, const Line&) = default;
};

struct BrokenText {
  std::vector<Line> lines;
  // The text does not fit: its last line is shown followed by an ellipsis, and the
  // text after that line is not shown.
  bool cut = false;
};

// Breaks `text` into at most `max_lines` lines (1 or more), none wider than `width`
// as `width_of` measures it. A line ends only at the end of the text or at one of
// `word_ends` (offsets into `text`, ascending), and never where a combining mark
// follows. Each line holds as many words as fit. When the text needs more lines, or
// a word alone is wider than `width`, the last line holds the words that fit before
// `ellipsis`, possibly none, and the result is cut. An empty text has no lines.
[[nodiscard]] BrokenText break_lines(QStringView text, std::span<const qsizetype> word_ends,
                                     qreal width, int max_lines, QStringView ellipsis,
                                     const std::function<qreal(const QString&)>& width_of);

#include "window/line_breaks.h"

#include <algorithm>

namespace {

// The offsets where a line may end, ascending, the end of the text last.
std::vector<qsizetype> line_ends(QStringView text, std::span<const qsizetype> word_ends) {
  std::vector<qsizetype> ends;
  for (const qsizetype end : word_ends) {
    // A mark belongs to the letter before it: a line starting with one would show it
    // on its own, or on a dotted circle.
    if (end <= 0 || end >= text.size() || text[end].isMark()) continue;
    if (ends.empty() || end > ends.back()) ends.push_back(end);
  }
  ends.push_back(text.size());
  return ends;
}

}  // namespace

BrokenText break_lines(QStringView text, std::span<const qsizetype> word_ends, qreal width,
                       int max_lines, QStringView ellipsis,
                       const std::function<qreal(const QString&)>& width_of) {
  BrokenText broken;
  const std::vector<qsizetype> ends = line_ends(text, word_ends);
  // The furthest line end after `start` that keeps the line from `start`, followed by
  // `after`, within the width; `start` itself when not even the first word fits.
  const auto furthest = [&](qsizetype start, QStringView after) {
    qsizetype fit = start;
    for (auto end = std::upper_bound(ends.begin(), ends.end(), start); end != ends.end(); ++end) {
      QString line = text.sliced(start, *end - start).toString();
      line.append(after);
      if (width_of(line) > width) break;
      fit = *end;
    }
    return fit;
  };

  qsizetype start = 0;
  while (start < text.size()) {
    const qsizetype end = furthest(start, {});
    const bool last_allowed = std::ssize(broken.lines) + 1 >= max_lines;
    if (end == start || (last_allowed && end < text.size())) {
      broken.lines.push_back({start, furthest(start, ellipsis)});
      broken.cut = true;
      break;
    }
    broken.lines.push_back({start, end});
    start = end;
  }
  return broken;
}

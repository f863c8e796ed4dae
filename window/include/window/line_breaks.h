#pragma once

// Where a reading shown in a box of a given width is broken into lines. Thai is
// written without spaces between its words, so the places where a line may end come
// from the spoken-word list: between the groups a reader keeps together.

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include <QtGlobal>

// The offsets in a reading (the entries of `words` run together) where each group a
// reader keeps together ends, ascending, the last one the reading's end. A group
// starts at every digit word but เอ็ด, and at สิบ said alone for ten: so a line never
// ends between a digit word and its place word (เก้า|ร้อย, ยี่|สิบ), before เอ็ด, or
// between a number and its unit (…เก้า|บาท), and never starts with a place word
// (…ร้อย|ล้าน). No words, no groups.
[[nodiscard]] std::vector<qsizetype> group_ends(std::span<const std::u16string_view> words);

// Whether `word` is a unit word: บาท or สตางค์.
[[nodiscard]] bool is_unit(std::u16string_view word);

// Where a reading's units begin: the offset of its first unit word (บาท, or สตางค์ in a
// reading of satang alone), which a line cut short still shows after its ellipsis.
// The reading's length when it has none.
[[nodiscard]] qsizetype units_start(std::span<const std::u16string_view> words);

// One line of a broken text: the pieces from `first` up to `end`.
struct Line {
  std::size_t first = 0;
  std::size_t end = 0;
  friend bool operator==(const Line&, const Line&) = default;
};

struct BrokenText {
  std::vector<Line> lines;
  // The text does not fit: its last line is shown followed by the ellipsis, and the
  // pieces after that line are not shown.
  bool cut = false;
  // The cut text's ellipsis is followed by its tail.
  bool tail_shown = false;
};

// What a text cut short keeps after its ellipsis: the text from inside piece `piece`
// to the end, `width` wide.
struct Tail {
  std::size_t piece = 0;
  qreal width = 0;
};

// Breaks a text made of pieces, `widths[i]` wide each, into at most `max_lines` lines
// (1 or more), none wider than `width`. A line ends only between pieces and holds as
// many as fit. When the text needs more lines, or a piece alone is wider than
// `width`, the text is cut: its last line holds the pieces that fit before the
// ellipsis (`ellipsis` wide) and, when they all fit on that line, the tail, which is
// then shown after it; that line stops before the tail's piece. An empty text has no
// lines.
[[nodiscard]] BrokenText break_lines(std::span<const qreal> widths, qreal width, int max_lines,
                                     qreal ellipsis, Tail tail);

#include "window/line_breaks.h"

#include <algorithm>
#include <array>

#include "baht/thai_marks.h"
#include "baht/vocabulary.h"

namespace {

namespace words = baht::words;
using words::Role;

// The role of `word` in the table of the words, if it is one of them.
const words::Row* row_of(std::u16string_view word) {
  const auto* row = std::find_if(words::rows.begin(), words::rows.end(),
                                 [word](const words::Row& r) { return r.word == word; });
  return row == words::rows.end() ? nullptr : row;
}

// The words a group starts with, besides สิบ said alone: every digit word but ศูนย์,
// which is only ever a reading's first word, and ยี่, but not เอ็ด, which ends the
// group before it (สิบเอ็ด, ร้อยเอ็ด).
bool is_group_opener(std::u16string_view word) {
  const words::Row* row = row_of(word);
  return row != nullptr &&
         ((row->role == Role::digit && row->value != 0) || row->role == Role::tens_two);
}

// No word starts with a combining mark, so no line starts with a mark shown on its
// own, on a dotted circle.
constexpr bool starts_with_mark(std::u16string_view word) {
  return baht::is_thai_combining_mark(word.front());
}
static_assert(std::ranges::none_of(words::all, starts_with_mark));

bool opens_group(std::span<const std::u16string_view> words, std::size_t k) {
  if (is_group_opener(words[k])) return true;
  // Ten is สิบ alone: its digit is the empty entry before it.
  const words::Row* row = row_of(words[k]);
  const bool ten = row != nullptr && row->role == Role::place && row->value == 1;
  return ten && (k == 0 || words[k - 1].empty());
}

}  // namespace

std::vector<qsizetype> group_ends(std::span<const std::u16string_view> words) {
  std::vector<qsizetype> ends;
  qsizetype offset = 0;
  for (std::size_t k = 0; k < words.size(); ++k) {
    if (offset > 0 && !words[k].empty() && opens_group(words, k) &&
        (ends.empty() || ends.back() < offset)) {
      ends.push_back(offset);
    }
    offset += std::ssize(words[k]);
  }
  if (offset > 0) ends.push_back(offset);
  return ends;
}

bool is_unit(std::u16string_view word) {
  const words::Row* row = row_of(word);
  return row != nullptr && row->role == Role::unit;
}

qsizetype units_start(std::span<const std::u16string_view> words) {
  qsizetype offset = 0;
  for (const std::u16string_view word : words) {
    if (is_unit(word)) return offset;
    offset += std::ssize(word);
  }
  return offset;
}

BrokenText break_lines(std::span<const qreal> widths, qreal width, int max_lines, qreal ellipsis,
                       Tail tail) {
  BrokenText broken;
  const std::size_t count = widths.size();
  // The furthest piece end after `first` (at most `limit`) that keeps the line from
  // `first`, followed by `after` more, within the width; `first` itself when not even
  // its first piece fits.
  const auto furthest = [&](std::size_t first, qreal after, std::size_t limit) {
    qreal used = after;
    std::size_t end = first;
    while (end < limit && used + widths[end] <= width) used += widths[end++];
    return end;
  };

  std::size_t first = 0;
  while (first < count) {
    const std::size_t end = furthest(first, 0, count);
    const bool last_allowed = std::ssize(broken.lines) + 1 >= max_lines;
    if (end == first || (last_allowed && end < count)) {
      broken.cut = true;
      broken.tail_shown =
          tail.piece >= first && tail.piece < count && ellipsis + tail.width <= width;
      broken.lines.push_back({first, broken.tail_shown
                                         ? furthest(first, ellipsis + tail.width, tail.piece)
                                         : furthest(first, ellipsis, count)});
      break;
    }
    broken.lines.push_back({first, end});
    first = end;
  }
  return broken;
}

#pragma once

// Which recorded clip speaks which word, one row per word of the vocabulary in its
// order, with the clip the vocabulary names for it (words::clip_names, made from the
// table of the words, data/words.tsv).

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "baht/vocabulary.h"

namespace baht {

struct Clip {
  std::u16string_view word;
  std::string_view name;  // the file name without its ".wav"
};

inline constexpr auto clip_table = [] {
  std::array<Clip, words::all.size()> rows{};
  for (std::size_t k = 0; k < rows.size(); ++k) rows[k] = {words::all[k], words::clip_names[k]};
  return rows;
}();

// The row of the clip that speaks `entry`: the first row of the table whose word has
// exactly the code units of `entry`. The empty entry and any text outside the table
// have none. The clip player and every list of clips match through here, so what is
// listed is what is played.
[[nodiscard]] constexpr std::optional<std::size_t> clip_row(std::u16string_view entry) {
  if (entry.empty()) return std::nullopt;  // most slots: no need to try every word
  const auto found = std::ranges::find(clip_table, entry, &Clip::word);
  if (found == clip_table.end()) return std::nullopt;
  return static_cast<std::size_t>(found - clip_table.begin());
}

// The clip that speaks `entry`, found by clip_row.
[[nodiscard]] constexpr std::optional<Clip> clip_for(std::u16string_view entry) {
  if (const auto row = clip_row(entry)) return clip_table[*row];
  return std::nullopt;
}

// The file of `clip` in a clip folder.
[[nodiscard]] inline std::filesystem::path clip_file(const std::filesystem::path& folder,
                                                     const Clip& clip) {
  return folder / (std::string(clip.name) + ".wav");
}

// Every word of the vocabulary has its clip, and no row is empty, so an empty slot
// can never sound.
static_assert([] {
  for (const auto word : words::all) {
    if (!clip_for(word)) return false;
  }
  return !clip_for(u"");
}());

}  // namespace baht

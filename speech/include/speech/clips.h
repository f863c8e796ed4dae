#pragma once

// Which recorded clip speaks which word. Every entry of the spoken-word list is
// compared with the words in this order; the file names follow the word's value:
// digits by their value, place words by their power of ten, "et" as x01 and "yi" as
// x20 (x2 is "song"), the two units by their names.

#include <array>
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

inline constexpr std::array<Clip, 20> clip_table{{
    {words::sun, "x0"},      {words::satang, "xsatang"}, {words::baht, "xbaht"},
    {words::sip, "x10"},     {words::roi, "x100"},       {words::phan, "x1000"},
    {words::muen, "x10000"}, {words::saen, "x100000"},   {words::lan, "x1000000"},
    {words::nueng, "x1"},    {words::song, "x2"},        {words::sam, "x3"},
    {words::si, "x4"},       {words::ha, "x5"},          {words::hok, "x6"},
    {words::chet, "x7"},     {words::paet, "x8"},        {words::kao, "x9"},
    {words::et, "x01"},      {words::yi, "x20"},
}};

// The clip that speaks `entry`: the first row of the table whose word has exactly the
// code units of `entry`. The empty entry and any text outside the table have none.
// The clip player and the list of clip names both match through here, so what is
// listed is what is played.
[[nodiscard]] constexpr std::optional<Clip> clip_for(std::u16string_view entry) {
  if (entry.empty()) return std::nullopt;  // most slots: no need to try every word
  for (const Clip& clip : clip_table) {
    if (clip.word == entry) return clip;
  }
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

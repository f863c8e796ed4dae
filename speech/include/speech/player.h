#pragma once

// The clip player: speaks the spoken-word list as its words' recorded clips.

#include <filesystem>
#include <string_view>
#include <vector>

#include "baht/spoken_words.h"
#include "speech/clip_folder.h"
#include "speech/sound.h"

namespace baht {

// Walks all 101 slots of `words` in order, not only the first `wordcount`, and plays
// the clip of every entry that is one of the clip table's words, each from where
// clip_path() finds it at that moment: a recording made or dropped since the last
// walk is heard in this one. Empty entries play nothing. Returns when the last clip
// has been heard. Only reads the list.
void playwords(const SpokenWords& words, const ClipFolders& folders, Sound& sound);

// The names of the clips playwords() would play for `words`, in playing order, by the
// same walk. The names are views of the clip table, valid for the whole program.
[[nodiscard]] std::vector<std::string_view> clipnames(const SpokenWords& words);

}  // namespace baht

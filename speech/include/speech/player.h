#pragma once

// The clip player: speaks the spoken-word list as its words' recorded clips.

#include <filesystem>
#include <string_view>
#include <vector>

#include "baht/spoken_words.h"
#include "speech/clip_folder.h"
#include "speech/sound.h"

namespace baht {

// The clip files of a walk of `words`: all 101 slots in order, not only the first
// `wordcount`, the clip of every entry that is one of the clip table's words, each
// from where clip_path() finds it now, so that a recording made or dropped since the
// last walk is heard in this one. Empty entries have none. Only reads the list.
[[nodiscard]] std::vector<std::filesystem::path> clip_files(const SpokenWords& words,
                                                            const ClipFolders& folders);

// Plays the clips of `clips` through `sound` in order and returns when the last has
// been heard, with what kept any of them from being heard.
[[nodiscard]] SoundFailures play_clips(const std::vector<std::filesystem::path>& clips,
                                       Sound& sound);

// The walk of `words` (clip_files) played through `sound` (play_clips): returns when
// the last clip has been heard.
[[nodiscard]] SoundFailures playwords(const SpokenWords& words, const ClipFolders& folders,
                                      Sound& sound);

// The names of the clips playwords() would play for `words`, in playing order, by the
// same walk. The names are views of the clip table, valid for the whole program.
[[nodiscard]] std::vector<std::string_view> clipnames(const SpokenWords& words);

}  // namespace baht

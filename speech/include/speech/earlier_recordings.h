#pragma once

// The own recordings that version 1.0.0 kept in <data home>/baht-reader/clips, moved
// into the folder of their own (clip_folders().own) when a program of this version
// starts. That old folder is also where an installation with the prefix ~/.local puts
// its shipped clips, so a file there is a recording only when it is not a copy of the
// shipped clip of its word, nor of a clip that any version shipped (an installation of
// 1.0.0 left its own clips there). A recording is never written over and never lost: each
// is moved whole by a rename that replaces nothing, so that at every moment it is in
// one folder or the other, and a move cut short is finished by the next start.

#include <filesystem>
#include <string>
#include <vector>

#include "speech/clip_folder.h"

namespace baht {

// What was done, in sentences for standard error.
struct EarlierRecordings {
  // The recordings moved and where from and to, by name in the clip table's order
  // ("Moved your recordings from …/clips to …/voice: x5.wav x6.wav"); empty when none.
  std::string moved;
  // One sentence for each recording that stays in the earlier folder, saying why.
  std::vector<std::string> left;
};

// Moves into `folders.own` (made when missing) each file of `earlier` named as a clip
// of the clip table that is a regular file, or a link to one, and not byte for byte
// the shipped clip of its word nor a clip of any version (is_shipped_clip). A recording whose name the own folder already holds
// stays where it is, unless the two are the same bytes: then a move was cut short
// between its two names, and the earlier one is removed. The earlier folder is
// removed once it is empty. Nothing is moved when `earlier` is the shipped folder or
// the own one, or there is no own folder.
[[nodiscard]] EarlierRecordings move_earlier_recordings(const ClipFolders& folders,
                                                        const std::filesystem::path& earlier);

// This process's earlier recordings (earlier_own_folder) moved into its own folder.
[[nodiscard]] EarlierRecordings move_earlier_recordings();

namespace detail {

// Moves the file `from` to `to`, never over anything at `to`: 0, or the errno of the
// failure (EEXIST when `to` is there).
using MoveFile = int (*)(const std::filesystem::path& from, const std::filesystem::path& to);
[[nodiscard]] int move_without_replacing(const std::filesystem::path& from,
                                         const std::filesystem::path& to);

// move_earlier_recordings, each file moved by `move`.
[[nodiscard]] EarlierRecordings move_earlier_recordings(const ClipFolders& folders,
                                                        const std::filesystem::path& earlier,
                                                        MoveFile move);

}  // namespace detail
}  // namespace baht

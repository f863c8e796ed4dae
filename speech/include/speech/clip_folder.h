#pragma once

// Where the recorded clips are found, clip by clip: a user's own recording of a word
// comes first, so that anyone can make the program speak in their own voice one word
// at a time; every other word keeps the clip installed with the program.

#include <array>
#include <filesystem>
#include <string_view>
#include <utility>
#include <vector>

#include "speech/clips.h"

namespace baht {

// What the clip folders are looked up from. Empty fields are unknown or unset.
struct ClipSearch {
  std::string_view xdg_data_home;    // $XDG_DATA_HOME
  std::string_view home;             // $HOME
  std::filesystem::path executable;  // the running program, links resolved
  std::filesystem::path build_tree;  // the build tree's copy of the clips
};

// The two folders a clip may come from.
struct ClipFolders {
  // A single folder is the shipped clips with no own recordings beside them.
  ClipFolders(std::filesystem::path shipped_folder, std::filesystem::path own_folder = {})
      : shipped(std::move(shipped_folder)), own(std::move(own_folder)) {}

  std::filesystem::path shipped;  // the clips installed with the program
  // The user's own recordings, which need not exist yet; empty when there is no
  // folder for them apart from the shipped one.
  std::filesystem::path own;
};

// The places that may hold the shipped clips, most wanted first:
//  1. <folder of the executable>/../share/baht-reader/clips, where an installation
//     (and the build tree, which mirrors it) keeps them;
//  2. the build tree's copy.
// A place whose inputs are unknown is left out.
[[nodiscard]] std::vector<std::filesystem::path> shipped_clip_folders(const ClipSearch& search);

// `shipped`: the first of shipped_clip_folders() that exists; when none does, the
// installed place, or the build tree's when the executable is unknown, so that the
// warnings for the missing clips name where they belong.
// `own`: <data home>/baht-reader/voice, the data home being $XDG_DATA_HOME, or
// $HOME/.local/share when that is unset, empty or not absolute: a folder of its own,
// which no installation writes into, also one with the prefix ~/.local, whose clips
// are in <data home>/baht-reader/clips. Left empty when neither is known, and when it
// is the shipped folder itself (through a link), whose clips must never be replaced
// or deleted.
[[nodiscard]] ClipFolders clip_folders(const ClipSearch& search);

// Where version 1.0.0 kept the own recordings: <data home>/baht-reader/clips, which
// an installation with the prefix ~/.local shares with its shipped clips (see
// earlier_recordings.h). Empty when the data home is unknown.
[[nodiscard]] std::filesystem::path earlier_own_folder(const ClipSearch& search);

// What this process looks its clip folders up from: its environment, /proc/self/exe
// and, only in a build that is never installed (BAHT_BUILD_TREE_CLIPS_FALLBACK), the
// build tree it was built in.
[[nodiscard]] ClipSearch clip_search();

// The clip folders of this process: clip_folders(clip_search()).
[[nodiscard]] ClipFolders clip_folders();

// Whether two folders are one, through links and "..", whether or not they exist.
[[nodiscard]] bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b);

enum class ClipSource { shipped, own, missing };

// The name of each source, by its value, in baht-words --json and baht-reader
// --check-clips.
inline constexpr std::array<std::string_view, 3> clip_source_names{"shipped", "own", "missing"};

[[nodiscard]] constexpr std::string_view name_of(ClipSource source) {
  return clip_source_names[static_cast<std::size_t>(source)];
}

// Where `clip` comes from right now: `own` when the own folder holds its file as a
// regular file (a link to one counts), else `shipped` when the shipped folder does,
// else `missing`.
[[nodiscard]] ClipSource clip_source(const ClipFolders& folders, const Clip& clip);

// The file that speaks `clip` right now: the own recording when there is one, else
// the shipped clip, also when that is missing, so that the warning names where it
// belongs.
[[nodiscard]] std::filesystem::path clip_path(const ClipFolders& folders, const Clip& clip);

// The source of every clip of the clip table, in the table's order, looked up once.
using ClipSources = std::array<ClipSource, clip_table.size()>;
[[nodiscard]] ClipSources clip_sources(const ClipFolders& folders);

}  // namespace baht

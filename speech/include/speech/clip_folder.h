#pragma once

// Where the recorded clips are found. A user's own recordings come first, so that
// anyone can make the program speak in their own voice.

#include <filesystem>
#include <string_view>
#include <vector>

namespace baht {

// What the clip folder is looked up from. Empty fields are unknown or unset.
struct ClipSearch {
  std::string_view xdg_data_home;    // $XDG_DATA_HOME
  std::string_view home;             // $HOME
  std::filesystem::path executable;  // the running program, links resolved
  std::filesystem::path build_tree;  // the build tree's copy of the clips
};

// The folders that may hold the clips, most wanted first:
//  1. <data home>/baht-reader/clips, the data home being $XDG_DATA_HOME, or
//     $HOME/.local/share when that is unset, empty or not absolute;
//  2. <folder of the executable>/../share/baht-reader/clips, where an installation
//     (and the build tree, which mirrors it) keeps them;
//  3. the build tree's copy.
// A place whose inputs are unknown is left out.
[[nodiscard]] std::vector<std::filesystem::path> clip_folders(const ClipSearch& search);

// The first of clip_folders() that exists. When none does, the installed place, or
// the build tree's when the executable is unknown, so that the warnings for the
// missing clips name where they belong.
[[nodiscard]] std::filesystem::path clip_folder(const ClipSearch& search);

// The clip folder of this process: from its environment, /proc/self/exe and, only in
// a build that is never installed (BAHT_BUILD_TREE_CLIPS_FALLBACK), the build tree it
// was built in.
[[nodiscard]] std::filesystem::path clip_folder();

}  // namespace baht

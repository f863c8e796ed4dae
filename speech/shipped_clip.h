#pragma once

// The clips that any version of the program has shipped, told by their bytes: a file
// of the folder where version 1.0.0 kept a user's recordings that holds one of them is
// a clip of some installation, never a recording.

#include <filesystem>

namespace baht {

// Whether `path` is a regular file (a link to one counts) whose SHA-256 is that of a
// clip file the repository has held in any version (clips/shipped-clips.sha256); false
// when it cannot be read.
[[nodiscard]] bool is_shipped_clip(const std::filesystem::path& path);

}  // namespace baht

#pragma once

// Saving and dropping a user's own recording of a word, so that nothing is ever lost
// or half-written: a crash, a full disk or a pulled plug leaves either the old clip
// or the new one.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace baht {

// Writes `samples` as the WAV file `file`, in the clips' format (clip_format.h), creating its
// folder (and the folders above it) when missing. The file is written under a temporary name in the
// same folder, flushed to the disk and only then renamed over `file`, so that `file` is at every
// moment either its old self or the whole new clip. Returns an empty text when saved; else one
// sentence saying what failed, `file` being untouched and no temporary file left behind.
[[nodiscard]] std::string save_clip(const std::filesystem::path& file,
                                    std::span<const std::int16_t> samples);

// Deletes `file`, a user's own recording; a file that is already gone is no failure.
// Returns an empty text, or one sentence saying what failed.
[[nodiscard]] std::string remove_clip(const std::filesystem::path& file);

}  // namespace baht

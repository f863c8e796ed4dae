#pragma once

// `baht-reader --check-clips`: whether the program would find every clip it speaks
// with, answered without a display or the sound device, so that an installation can
// be checked on a machine that has neither.

#include <filesystem>
#include <iosfwd>

// Writes `folder` to `out`, then every clip of the clip table that the player would
// skip, with the reason: missing, not a regular file, unreadable, not a WAV or outside
// the clip limits. Returns the exit status: 0 when every clip would play, else 1.
// Throws nothing on account of the folder, whatever stands in it.
int check_clips(const std::filesystem::path& folder, std::ostream& out);

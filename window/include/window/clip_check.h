#pragma once

// `baht-reader --check-clips`: whether the program would find every clip it speaks
// with, answered without a display or the sound device, so that an installation can
// be checked on a machine that has neither.

#include <filesystem>
#include <iosfwd>

// Writes `folder` to `out`, then the path of every clip of the clip table that is
// not in it. Returns the exit status: 0 when none is missing, else 1.
int check_clips(const std::filesystem::path& folder, std::ostream& out);

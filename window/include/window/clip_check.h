#pragma once

// `baht-reader --check-clips`: whether the program would find every clip it speaks
// with, and where each comes from, answered without a display or the sound device,
// so that an installation can be checked on a machine that has neither.

#include <iosfwd>

#include "speech/clip_folder.h"

// Writes the shipped folder and the own one ("none" when there is none) to `out`,
// then one line per clip of the clip table: its name, its source (own, shipped or
// missing) and the file a click would play. Returns the exit status: 0 when none is
// missing, else 1.
int check_clips(const baht::ClipFolders& folders, std::ostream& out);

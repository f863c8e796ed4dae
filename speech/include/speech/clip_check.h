#pragma once

// `baht-reader --check-clips`: where the program would take every clip it speaks with
// from, and whether each would play, answered without a display or the sound device,
// so that an installation can be checked on a machine that has neither.

#include <iosfwd>

#include "speech/clip_folder.h"

namespace baht {

// Writes the shipped and the own folder of `folders` to `out`, then one line for every
// clip of the clip table: where it comes from and its file, followed by the reason
// when the player would skip it (missing, not a regular file, unreadable, not a WAV,
// outside the clip limits), and by the reason when a file in the own folder stands
// where a recording would but is not used. Returns the exit status: 0 when every clip
// would play as recorded, else 1. Throws nothing on account of the folders, whatever
// stands in them.
int check_clips(const ClipFolders& folders, std::ostream& out);

}  // namespace baht

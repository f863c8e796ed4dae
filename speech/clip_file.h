#pragma once

// Reading a clip's file into memory, safely whatever stands at its path: the clip
// folder is the user's, and a FIFO, a device or a socket named like a clip must not
// stop the walk.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace baht {

struct ClipFile {
  std::vector<std::uint8_t> bytes;
  std::string failure;  // why the file was not read, in words; empty when it was
};

// The whole content of `clip` when it is a regular file (a link to one counts) no
// larger than a clip within the limits can be, and its WAV header, if it has one that
// tells, announces a clip within the limits. Anything else is not read, or not beyond
// its header: opening never blocks and nothing but a regular file is read from.
[[nodiscard]] ClipFile read_clip_file(const std::filesystem::path& clip);

}  // namespace baht

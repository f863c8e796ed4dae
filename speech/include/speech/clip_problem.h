#pragma once

// Whether a clip would be played, asked without the audio device: for checking a
// clip folder before speaking from it.

#include <filesystem>
#include <string>

namespace baht {

// Why the clip player would skip `clip`, in the words of its warning; empty when it
// would play it. Reads and decodes the clip as the player does, through the sound
// module, and checks it against clip_limits, but opens no device. When the module
// cannot be loaded, no clip would play, and that is the answer.
[[nodiscard]] std::string clip_problem(const std::filesystem::path& clip);

}  // namespace baht

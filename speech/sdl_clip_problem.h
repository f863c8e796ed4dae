#pragma once

// The check of a clip as SDL decodes it, which the sound module does for clip_problem.

#include <filesystem>
#include <string>

namespace baht {

// As clip_problem (speech/clip_problem.h), with SDL linked in.
[[nodiscard]] std::string sdl_clip_problem(const std::filesystem::path& clip);

}  // namespace baht

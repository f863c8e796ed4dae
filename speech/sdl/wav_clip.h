#pragma once

// A clip's file read and decoded by SDL, and checked against the clip limits: what
// the sound operation converts and plays, and what the clip check looks at.

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>

namespace baht {

struct WavDeleter {
  void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

struct WavClip {
  SDL_AudioSpec format{};  // sample format, rate and channels of the samples
  std::unique_ptr<Uint8, WavDeleter> samples;
  Uint32 length = 0;    // bytes of samples
  std::string failure;  // why it is not played; empty when it is
};

// Reads `clip` (see read_clip_file) and decodes it from memory, so that SDL never
// opens the path itself. A clip outside the limits comes back with its failure and
// without samples.
[[nodiscard]] WavClip load_wav_clip(const std::filesystem::path& clip);

// Why the clip player would skip `clip`, as clip_problem (speech/clip_problem.h) says.
[[nodiscard]] std::string sdl_clip_problem(const std::filesystem::path& clip);

}  // namespace baht

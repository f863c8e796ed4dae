#include "wav_clip.h"

#include <climits>

#include "clip_file.h"
#include "sdl_audio.h"
#include "speech/clip_limits.h"

namespace baht {
namespace {

WavClip failed(std::string why) {
  WavClip clip;
  clip.failure = std::move(why);
  return clip;
}

}  // namespace

WavClip load_wav_clip(const std::filesystem::path& clip) {
  free_sdl_data_when_thread_ends();
  ClipFile file = read_clip_file(clip);
  if (!file.failure.empty()) return failed(std::move(file.failure));
  if (file.bytes.empty()) return failed("its file is empty");
  // The size limit keeps every clip read well within what SDL_RWFromConstMem takes.
  static_assert(clip_limits::max_file_bytes <= INT_MAX);
  SDL_RWops* memory = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
  if (memory == nullptr) return failed(std::string("SDL_RWFromConstMem: ") + SDL_GetError());

  WavClip wav;
  Uint8* samples = nullptr;
  if (SDL_LoadWAV_RW(memory, /*freesrc=*/1, &wav.format, &samples, &wav.length) == nullptr) {
    return failed(std::string("SDL_LoadWAV_RW: ") + SDL_GetError());
  }
  wav.samples.reset(samples);
  const ClipShape shape{static_cast<std::uint32_t>(wav.format.freq), wav.format.channels,
                        SDL_AUDIO_BITSIZE(wav.format.format) / 8u, wav.length};
  if (std::string problem = limit_problem(shape); !problem.empty()) return failed(problem);
  return wav;
}

std::string sdl_clip_problem(const std::filesystem::path& clip) {
  return load_wav_clip(clip).failure;
}

}  // namespace baht

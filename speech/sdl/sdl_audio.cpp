#include "sdl_audio.h"

#include <mutex>

#include "speech/clip_format.h"

namespace baht {
namespace {

// The clips' own format in SDL's terms.
constexpr SDL_AudioFormat clip_sdl_format = AUDIO_S16SYS;
static_assert(SDL_AUDIO_BITSIZE(clip_sdl_format) == clip_format.bits &&
              SDL_AUDIO_ISSIGNED(clip_sdl_format));

std::mutex& sdl_audio_lock() {
  static std::mutex lock;
  return lock;
}

struct SdlThreadData {
  ~SdlThreadData() { SDL_TLSCleanup(); }
};

}  // namespace

void free_sdl_data_when_thread_ends() {
  thread_local const SdlThreadData data;
}

std::string sdl_failure(const char* call) {
  return std::string(call) + ": " + SDL_GetError();
}

std::unique_ptr<SdlAudio> SdlAudio::start(std::string& failure) {
  free_sdl_data_when_thread_ends();
  const std::scoped_lock locked(sdl_audio_lock());
  // Only refused when SDL is out of memory; starting then would catch Ctrl-C.
  if (SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE) == SDL_FALSE) {
    failure = "SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS) failed";
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    failure = sdl_failure("SDL_InitSubSystem(SDL_INIT_AUDIO)");
    return nullptr;
  }
  return std::unique_ptr<SdlAudio>(new SdlAudio);
}

SdlAudio::~SdlAudio() {
  const std::scoped_lock locked(sdl_audio_lock());
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(const SdlAudio& /*audio*/, Direction direction,
                                                     Uint16 frames, bool take_what_it_offers,
                                                     std::string& failure) {
  free_sdl_data_when_thread_ends();
  SDL_AudioSpec desired{};
  desired.freq = clip_format.rate;
  desired.format = clip_sdl_format;
  desired.channels = static_cast<Uint8>(clip_format.channels);
  desired.samples = frames;
  std::unique_ptr<SdlAudioDevice> device(new SdlAudioDevice);
  const std::scoped_lock locked(sdl_audio_lock());
  device->id_ =
      SDL_OpenAudioDevice(nullptr, direction == Direction::capture ? 1 : 0, &desired,
                          &device->obtained_, take_what_it_offers ? SDL_AUDIO_ALLOW_ANY_CHANGE : 0);
  if (device->id_ == 0) {
    failure = sdl_failure("SDL_OpenAudioDevice");
    return nullptr;
  }
  return device;
}

SdlAudioDevice::~SdlAudioDevice() {
  if (id_ == 0) return;
  const std::scoped_lock locked(sdl_audio_lock());
  SDL_CloseAudioDevice(id_);
}

}  // namespace baht

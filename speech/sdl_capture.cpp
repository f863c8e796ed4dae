#include "speech/sdl_capture.h"

#include <SDL.h>

#include <string_view>

#include "speech/clip_format.h"

namespace baht {
namespace {

// About 46 ms at the clips' rate: the level meter moves smoothly with buffers of it.
constexpr Uint16 device_frames = 1024;

std::string no_microphone(std::string_view detail) {
  return "No microphone could be opened (" + std::string(detail) + ").";
}

// SDL's audio and the capture device opened on it; closed in the reverse order.
class SdlCapture final : public Capture {
 public:
  SdlCapture() = default;
  ~SdlCapture() override {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  SdlCapture(const SdlCapture&) = delete;
  SdlCapture& operator=(const SdlCapture&) = delete;

  // Empty when recording has started, else what failed.
  std::string open() {
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!started_) return no_microphone(SDL_GetError());
    // Asked for exactly, with no changes allowed, so that SDL converts for us.
    SDL_AudioSpec desired{};
    desired.freq = clip_rate;
    desired.format = AUDIO_S16SYS;
    desired.channels = 1;
    desired.samples = device_frames;
    SDL_AudioSpec obtained{};
    id_ = SDL_OpenAudioDevice(nullptr, 1, &desired, &obtained, 0);
    if (id_ == 0) return no_microphone(SDL_GetError());
    SDL_PauseAudioDevice(id_, 0);  // devices open paused
    return {};
  }

  void fetch(std::vector<std::int16_t>& samples) override {
    const Uint32 bytes = SDL_GetQueuedAudioSize(id_);
    const std::size_t had = samples.size();
    samples.resize(had + bytes / sizeof(std::int16_t));
    // The queue may have grown since it was asked: take no more than was made room for.
    const Uint32 got =
        SDL_DequeueAudio(id_, samples.data() + had,
                         static_cast<Uint32>((samples.size() - had) * sizeof(std::int16_t)));
    samples.resize(had + got / sizeof(std::int16_t));
  }

 private:
  bool started_ = false;
  SDL_AudioDeviceID id_ = 0;
};

}  // namespace

std::unique_ptr<Capture> open_sdl_capture(std::string& failure) {
  auto capture = std::make_unique<SdlCapture>();
  failure = capture->open();
  if (!failure.empty()) return nullptr;
  return capture;
}

}  // namespace baht

#include "speech/capture.h"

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

}  // namespace

// SDL's audio and the capture device opened on it; closed in the reverse order.
class Capture::Device {
 public:
  Device() = default;
  ~Device() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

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

  void fetch(std::vector<std::int16_t>& samples) {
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

std::unique_ptr<Capture> Capture::open(std::string& failure) {
  auto device = std::make_unique<Device>();
  failure = device->open();
  if (!failure.empty()) return nullptr;
  return std::unique_ptr<Capture>(new Capture(std::move(device)));
}

Capture::Capture(std::unique_ptr<Device> device) : device_(std::move(device)) {}

Capture::~Capture() = default;

void Capture::fetch(std::vector<std::int16_t>& samples) {
  device_->fetch(samples);
}

}  // namespace baht

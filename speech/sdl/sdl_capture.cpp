#include "speech_sdl/sdl_capture.h"

#include <SDL.h>

#include <string>

#include "sdl_audio.h"

namespace baht {
namespace {

// About 46 ms at the clips' rate: the level meter moves smoothly with buffers of it.
constexpr Uint16 device_frames = 1024;

// SDL's audio and the capture device opened on it, in the clips' format exactly (SDL
// converts from whatever the device records); closed in the reverse order.
class SdlCapture final : public Capture {
 public:
  SdlCapture(std::unique_ptr<SdlAudio> audio, std::unique_ptr<SdlAudioDevice> device)
      : audio_(std::move(audio)), device_(std::move(device)) {}

  void fetch(std::vector<std::int16_t>& samples) override {
    const SDL_AudioDeviceID id = device_->id();
    const Uint32 bytes = SDL_GetQueuedAudioSize(id);
    const std::size_t had = samples.size();
    samples.resize(had + bytes / sizeof(std::int16_t));
    // The queue may have grown since it was asked: take no more than was made room for.
    const Uint32 got =
        SDL_DequeueAudio(id, samples.data() + had,
                         static_cast<Uint32>((samples.size() - had) * sizeof(std::int16_t)));
    samples.resize(had + got / sizeof(std::int16_t));
  }

 private:
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlAudioDevice> device_;
};

struct Opened {
  std::unique_ptr<SdlAudio> audio;
  std::unique_ptr<SdlAudioDevice> device;  // null, with `failure`, when not opened
  SoundFailure failure;
};

// The capture device, opened paused: nothing is recorded until it is started.
Opened open_paused() {
  Opened opened;
  std::string failure;
  opened.audio = SdlAudio::start(failure);
  if (opened.audio) {
    opened.device = SdlAudioDevice::open(*opened.audio, Direction::capture, device_frames,
                                         /*take_what_it_offers=*/false, failure);
  }
  if (!opened.device) opened.failure = {SoundCause::no_microphone, failure};
  return opened;
}

}  // namespace

std::unique_ptr<Capture> open_sdl_capture(SoundFailure& failure) {
  Opened opened = open_paused();
  if (!opened.device) {
    failure = std::move(opened.failure);
    return nullptr;
  }
  SDL_PauseAudioDevice(opened.device->id(), 0);
  return std::make_unique<SdlCapture>(std::move(opened.audio), std::move(opened.device));
}

std::optional<SoundFailure> check_sdl_microphone() {
  Opened opened = open_paused();
  if (opened.device) return std::nullopt;
  return std::move(opened.failure);
}

}  // namespace baht

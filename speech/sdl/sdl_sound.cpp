#include "speech_sdl/sdl_sound.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdl_audio.h"
#include "wav_clip.h"

namespace baht {
namespace {

// About 23 ms at the clips' rate: short, because a walk ends a buffer after the device
// has taken its last samples; long enough that a busy machine does not let the device
// run dry. A power of two, as SDL wants: SDL 2.26's dummy driver corrupts its heap on
// closing a device of 440, 441 or 500 frames.
constexpr Uint16 device_frames = 512;

// How often finish() looks at the queue: the end of the sound is noticed this late
// at most.
constexpr Uint32 poll_ms = 1;
// How much longer than the queued sound lasts a device may take before it counts as
// stalled, so that finish() cannot hang.
constexpr Uint32 stall_allowance_ms = 1000;

Uint32 frame_bytes(const SDL_AudioSpec& audio) {
  return SDL_AUDIO_BITSIZE(audio.format) / CHAR_BIT * audio.channels;
}

// Rounded up, so that a wait for them is never short.
Uint32 milliseconds(Uint64 frames, const SDL_AudioSpec& audio) {
  const auto rate = static_cast<Uint64>(audio.freq);
  return static_cast<Uint32>((frames * 1000 + rate - 1) / rate);
}

struct Converted {
  std::vector<Uint8> samples;  // in the device's format
  std::string failure;         // what failed, empty when the clip was read
};

// Converts with SDL_AudioCVT, the whole clip at once: SDL 2's SDL_AudioStream drops
// the last tens of milliseconds of a resampled clip when it is flushed. A clip read
// as if its rate were `pitch` times its own plays that much higher and shorter.
Converted load_converted(const std::filesystem::path& clip, double pitch,
                         const SDL_AudioSpec& device) {
  const WavClip wav = load_wav_clip(clip);
  if (!wav.failure.empty()) return {{}, wav.failure};

  const int rate = static_cast<int>(std::lround(wav.format.freq * pitch));
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.format.format, wav.format.channels, rate, device.format,
                        device.channels, device.freq) < 0) {
    return {{}, sdl_failure("SDL_BuildAudioCVT")};
  }
  // SDL converts in place, in a buffer large enough for the longest stage, and counts
  // its bytes in an int: the size is worked out in 64 bits and checked first.
  const Uint64 capacity = Uint64{wav.length} * static_cast<Uint64>(cvt.len_mult);
  if (capacity > INT_MAX) {
    return {{},
            "converting it would take " + std::to_string(capacity) +
                " bytes, more than SDL converts at once"};
  }
  Converted converted;
  converted.samples.resize(static_cast<std::size_t>(capacity));
  std::copy_n(wav.samples.get(), wav.length, converted.samples.begin());
  cvt.buf = converted.samples.data();
  cvt.len = static_cast<int>(wav.length);
  if (SDL_ConvertAudio(&cvt) != 0) return {{}, sdl_failure("SDL_ConvertAudio")};
  converted.samples.resize(static_cast<std::size_t>(cvt.len_cvt));
  return converted;
}

}  // namespace

// The open device and what it was handed since the last drain.
class SdlSound::Device {
 public:
  explicit Device(std::unique_ptr<SdlAudioDevice> output) : output_(std::move(output)) {}

  // Null, with why, when the device cannot be opened.
  static std::unique_ptr<Device> open(const SdlAudio& audio, std::string& failure) {
    auto output = SdlAudioDevice::open(audio, Direction::playback, device_frames,
                                       /*take_what_it_offers=*/true, failure);
    if (!output) return nullptr;
    return std::make_unique<Device>(std::move(output));
  }

  // Empty when queued, else why the clip was skipped.
  [[nodiscard]] std::string queue(const ClipStep& step) {
    const SDL_AudioSpec& audio = output_->obtained();
    Converted converted = load_converted(step.clip, step.pitch, audio);
    if (!converted.failure.empty()) return converted.failure;
    if (converted.samples.empty()) return {};
    // The pause is the device's silence, right behind the clip, in the same queue.
    const auto pause_frames =
        static_cast<std::size_t>(step.pause.count()) * static_cast<std::size_t>(audio.freq) / 1000;
    converted.samples.resize(converted.samples.size() + pause_frames * frame_bytes(audio),
                             audio.silence);
    if (SDL_QueueAudio(output_->id(), converted.samples.data(),
                       static_cast<Uint32>(converted.samples.size())) != 0) {
      return sdl_failure("SDL_QueueAudio");
    }
    // A device opens paused; it starts with its first clip, which is then the first
    // thing it plays, and runs until it is closed.
    SDL_PauseAudioDevice(output_->id(), 0);
    sounding_ = true;
    return {};
  }

  // Waits until everything queued has been heard, or the walk is interrupted.
  // Says so when the device was lost on the way, and has to be opened again, or stalled.
  struct Drained {
    std::string failure;  // empty when heard whole or interrupted
    bool lost = false;
  };
  [[nodiscard]] Drained drain(const std::atomic<bool>& interrupted) {
    if (!sounding_) return {};  // a walk of empty slots takes no time
    sounding_ = false;
    const SDL_AudioDeviceID id = output_->id();
    const SDL_AudioSpec& audio = output_->obtained();
    Uint32 queued = SDL_GetQueuedAudioSize(id);
    const Uint64 deadline =
        SDL_GetTicks64() + milliseconds(queued / frame_bytes(audio), audio) + stall_allowance_ms;
    Uint32 taken_last = queued;  // what the device took with its last buffer
    for (; queued > 0; queued = SDL_GetQueuedAudioSize(id)) {
      taken_last = queued;
      if (interrupted.load(std::memory_order_relaxed)) {
        SDL_ClearQueuedAudio(id);
        return {};
      }
      if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_STOPPED) {
        return {"the audio device was lost; the rest of the clips were not played", true};
      }
      if (SDL_GetTicks64() > deadline) {
        SDL_ClearQueuedAudio(id);
        return {"the audio device stopped playing; the rest of the clips were dropped"};
      }
      SDL_Delay(poll_ms);
    }
    // An empty queue only means the device has just taken the last samples into the
    // buffer it fills. That buffer plays after the one SDL's drivers hold ahead of it
    // (PulseAudio's target length and ALSA's second period are one buffer each), so
    // the last sample is heard once that buffer and the samples taken last have played.
    const Uint64 heard =
        SDL_GetTicks64() +
        milliseconds(taken_last / frame_bytes(audio) + Uint64{audio.samples}, audio);
    while (SDL_GetTicks64() < heard && !interrupted.load(std::memory_order_relaxed)) {
      SDL_Delay(poll_ms);
    }
    return {};
  }

 private:
  std::unique_ptr<SdlAudioDevice> output_;
  bool sounding_ = false;  // something was queued since the last drain
};

SdlSound::SdlSound(const std::atomic<bool>& interrupted) : interrupted_(interrupted) {}

SdlSound::~SdlSound() = default;

void SdlSound::play(const ClipStep& step) {
  if (unavailable_ || interrupted_.load(std::memory_order_relaxed)) return;
  std::string failure;
  if (!audio_) audio_ = SdlAudio::start(failure);
  if (audio_ && !device_) device_ = Device::open(*audio_, failure);
  if (!device_) {
    failures_.push_back({SoundCause::no_device, failure});
    unavailable_ = true;
    return;
  }
  if (failure = device_->queue(step); !failure.empty()) {
    failures_.push_back({SoundCause::clip_skipped, step.clip.string() + ": " + failure});
  }
}

SoundFailures SdlSound::finish() {
  unavailable_ = false;
  if (device_) {
    const Device::Drained drained = device_->drain(interrupted_);
    if (!drained.failure.empty()) failures_.push_back({SoundCause::device_failed, drained.failure});
    if (drained.lost) device_.reset();
  }
  return std::exchange(failures_, {});
}

void SdlSound::rest() {
  device_.reset();
}

}  // namespace baht

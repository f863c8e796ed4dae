#include "speech/sdl_sound.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace baht {
namespace {

// The clips' own format, asked for so that on most devices they play unconverted.
constexpr int clip_rate = 22050;
constexpr SDL_AudioFormat clip_format = AUDIO_S16SYS;
constexpr Uint8 clip_channels = 1;
// About 46 ms at the clips' rate: short enough that the walk ends soon after its last
// word is heard, long enough that a busy machine does not let the device run dry.
constexpr Uint16 device_frames = 1024;

// An empty queue only means the device has taken the last samples: SDL fills one
// buffer while the driver plays the one before it, so up to two buffers are still to
// be heard. The margin covers the audio thread being scheduled late.
constexpr Uint32 buffers_in_flight = 2;
constexpr Uint32 scheduling_margin_ms = 30;
constexpr Uint32 poll_ms = 5;
// How much longer than the queued sound lasts a device may take before it counts as
// stalled, so that finish() cannot hang.
constexpr Uint32 stall_allowance_ms = 1000;

std::string failed(std::string_view call) {
  return std::string(call) + ": " + SDL_GetError();
}

Uint32 frame_bytes(const SDL_AudioSpec& audio) {
  return SDL_AUDIO_BITSIZE(audio.format) / CHAR_BIT * audio.channels;
}

// Rounded up, so that a wait for them is never short.
Uint32 milliseconds(Uint64 frames, const SDL_AudioSpec& audio) {
  const auto rate = static_cast<Uint64>(audio.freq);
  return static_cast<Uint32>((frames * 1000 + rate - 1) / rate);
}

// One reference to SDL's audio subsystem, which SDL counts.
class AudioSubsystem {
 public:
  AudioSubsystem() = default;
  ~AudioSubsystem() { release(); }
  AudioSubsystem(const AudioSubsystem&) = delete;
  AudioSubsystem& operator=(const AudioSubsystem&) = delete;

  [[nodiscard]] bool start() {
    started_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    return started_;
  }

  void release() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    started_ = false;
  }

 private:
  bool started_ = false;
};

// An open output device, fed by SDL_QueueAudio rather than a callback.
class AudioOutput {
 public:
  AudioOutput() = default;
  ~AudioOutput() { close(); }
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  [[nodiscard]] bool open() {
    SDL_AudioSpec desired{};
    desired.freq = clip_rate;
    desired.format = clip_format;
    desired.channels = clip_channels;
    desired.samples = device_frames;
    id_ = SDL_OpenAudioDevice(nullptr, 0, &desired, &obtained_, SDL_AUDIO_ALLOW_ANY_CHANGE);
    return id_ != 0;
  }

  void close() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);
    id_ = 0;
  }

  [[nodiscard]] SDL_AudioDeviceID id() const { return id_; }
  [[nodiscard]] const SDL_AudioSpec& obtained() const { return obtained_; }

 private:
  SDL_AudioDeviceID id_ = 0;
  SDL_AudioSpec obtained_{};  // what the device gave, which may differ from what was asked
};

struct WavDeleter {
  void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

struct Converted {
  std::vector<Uint8> samples;  // in the device's format
  std::string failure;         // what failed, empty when the clip was read
};

// Converts with SDL_AudioCVT, the whole clip at once: SDL 2's SDL_AudioStream drops
// the last tens of milliseconds of a resampled clip when it is flushed.
Converted load_converted(const std::filesystem::path& clip, const SDL_AudioSpec& device) {
  SDL_AudioSpec recorded{};
  Uint8* raw = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(clip.c_str(), &recorded, &raw, &length) == nullptr) {
    return {{}, failed("SDL_LoadWAV")};
  }
  const std::unique_ptr<Uint8, WavDeleter> wav(raw);
  if (length > INT_MAX) return {{}, "too long to convert"};

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, recorded.format, recorded.channels, recorded.freq, device.format,
                        device.channels, device.freq) < 0) {
    return {{}, failed("SDL_BuildAudioCVT")};
  }
  // SDL converts in place, in a buffer large enough for the longest stage.
  Converted converted;
  converted.samples.resize(std::size_t{length} * static_cast<std::size_t>(cvt.len_mult));
  std::copy_n(wav.get(), length, converted.samples.begin());
  cvt.buf = converted.samples.data();
  cvt.len = static_cast<int>(length);
  if (SDL_ConvertAudio(&cvt) != 0) return {{}, failed("SDL_ConvertAudio")};
  converted.samples.resize(static_cast<std::size_t>(cvt.len_cvt));
  return converted;
}

}  // namespace

// SDL's audio and the device opened on it; the device is declared last so that it
// closes before the subsystem is released.
class SdlSound::Device {
 public:
  // Null, after one warning, when SDL's audio or the device cannot be started.
  static std::unique_ptr<Device> open(std::ostream& warnings) {
    auto device = std::make_unique<Device>();
    if (!device->audio_.start()) {
      warnings << "No sound: " << failed("SDL_InitSubSystem(SDL_INIT_AUDIO)") << '\n';
      return nullptr;
    }
    if (!device->output_.open()) {
      warnings << "No sound: " << failed("SDL_OpenAudioDevice") << '\n';
      return nullptr;
    }
    return device;
  }

  void queue(const std::filesystem::path& clip, std::ostream& warnings) {
    const Converted converted = load_converted(clip, output_.obtained());
    if (!converted.failure.empty()) {
      warnings << "Skipped clip " << clip.string() << ": " << converted.failure << '\n';
      return;
    }
    if (converted.samples.empty()) return;
    if (SDL_QueueAudio(output_.id(), converted.samples.data(),
                       static_cast<Uint32>(converted.samples.size())) != 0) {
      warnings << "Skipped clip " << clip.string() << ": " << failed("SDL_QueueAudio") << '\n';
      return;
    }
    // A device opens paused; it starts with its first clip and then runs for good.
    SDL_PauseAudioDevice(output_.id(), 0);
    sounding_ = true;
  }

  // Waits until everything queued has been heard. False when the device was lost on
  // the way and has to be opened again.
  [[nodiscard]] bool drain(std::ostream& warnings) {
    if (!sounding_) return true;  // a walk of empty slots takes no time
    sounding_ = false;
    const SDL_AudioDeviceID id = output_.id();
    const SDL_AudioSpec& audio = output_.obtained();
    const Uint64 deadline = SDL_GetTicks64() +
                            milliseconds(SDL_GetQueuedAudioSize(id) / frame_bytes(audio), audio) +
                            stall_allowance_ms;
    while (SDL_GetQueuedAudioSize(id) > 0) {
      if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_STOPPED) {
        warnings << "The audio device was lost; the rest of the clips were not played\n";
        return false;
      }
      if (SDL_GetTicks64() > deadline) {
        warnings << "The audio device stopped playing; the rest of the clips were dropped\n";
        SDL_ClearQueuedAudio(id);
        return true;
      }
      SDL_Delay(poll_ms);
    }
    SDL_Delay(milliseconds(Uint64{buffers_in_flight} * audio.samples, audio) +
              scheduling_margin_ms);
    return true;
  }

 private:
  AudioSubsystem audio_;
  AudioOutput output_;
  bool sounding_ = false;  // something was queued since the last drain
};

SdlSound::SdlSound() : SdlSound(std::cerr) {}

SdlSound::SdlSound(std::ostream& warnings) : warnings_(warnings) {}

SdlSound::~SdlSound() = default;

void SdlSound::play(const std::filesystem::path& clip) {
  if (unavailable_) return;
  if (!device_) device_ = Device::open(warnings_);
  if (!device_) {
    unavailable_ = true;
    return;
  }
  device_->queue(clip, warnings_);
}

void SdlSound::finish() {
  unavailable_ = false;
  if (device_ && !device_->drain(warnings_)) device_.reset();
}

void SdlSound::close() {
  device_.reset();
  unavailable_ = false;
}

}  // namespace baht

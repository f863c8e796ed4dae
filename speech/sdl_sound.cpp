#include "speech/sdl_sound.h"

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "speech/clip_format.h"
#include "wav_clip.h"

namespace baht {
namespace {

// The clips' own format (clip_format.h), asked for so that on most devices they play
// unconverted.
constexpr SDL_AudioFormat clip_format = AUDIO_S16SYS;
constexpr Uint8 clip_channels = 1;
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

struct Converted {
  std::vector<Uint8> samples;  // in the device's format
  std::string failure;         // what failed, empty when the clip was read
};

// Converts with SDL_AudioCVT, the whole clip at once: SDL 2's SDL_AudioStream drops
// the last tens of milliseconds of a resampled clip when it is flushed.
Converted load_converted(const std::filesystem::path& clip, const SDL_AudioSpec& device) {
  const WavClip wav = load_wav_clip(clip);
  if (!wav.failure.empty()) return {{}, wav.failure};

  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, wav.spec.format, wav.spec.channels, wav.spec.freq, device.format,
                        device.channels, device.freq) < 0) {
    return {{}, failed("SDL_BuildAudioCVT")};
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
    // SDL would otherwise catch SIGINT and SIGTERM once its audio starts, to turn them
    // into quit events that nothing here reads: Ctrl-C would no longer end the program.
    if (SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE) == SDL_FALSE) {
      warnings << "SDL_SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS) failed; "
                  "SDL may keep Ctrl-C from ending the program\n";
    }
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

  // Waits until everything queued has been heard, or the walk is interrupted. False
  // when the device was lost on the way and has to be opened again.
  [[nodiscard]] bool drain(std::ostream& warnings, const std::atomic<bool>& interrupted) {
    if (!sounding_) return true;  // a walk of empty slots takes no time
    sounding_ = false;
    const SDL_AudioDeviceID id = output_.id();
    const SDL_AudioSpec& audio = output_.obtained();
    Uint32 queued = SDL_GetQueuedAudioSize(id);
    const Uint64 deadline =
        SDL_GetTicks64() + milliseconds(queued / frame_bytes(audio), audio) + stall_allowance_ms;
    Uint32 taken_last = queued;  // what the device took with its last buffer
    for (; queued > 0; queued = SDL_GetQueuedAudioSize(id)) {
      taken_last = queued;
      if (interrupted.load(std::memory_order_relaxed)) {
        SDL_ClearQueuedAudio(id);
        return true;
      }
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
    return true;
  }

 private:
  AudioSubsystem audio_;
  AudioOutput output_;
  bool sounding_ = false;  // something was queued since the last drain
};

SdlSound::SdlSound(std::ostream& warnings, const std::atomic<bool>& interrupted)
    : warnings_(warnings), interrupted_(interrupted) {}

SdlSound::~SdlSound() = default;

void SdlSound::play(const std::filesystem::path& clip) {
  if (unavailable_ || interrupted_.load(std::memory_order_relaxed)) return;
  if (!device_) device_ = Device::open(warnings_);
  if (!device_) {
    unavailable_ = true;
    return;
  }
  device_->queue(clip, warnings_);
}

void SdlSound::finish() {
  unavailable_ = false;
  if (device_ && !device_->drain(warnings_, interrupted_)) device_.reset();
}

void SdlSound::close() {
  device_.reset();
  unavailable_ = false;
}

}  // namespace baht

#pragma once

// The sound operation on the computer's audio device, through SDL2: what the sound
// module makes for DeviceSound, and what the tests play through directly. SDL stays
// out of this header.

#include <atomic>
#include <filesystem>
#include <memory>

#include "speech/interrupt.h"
#include "speech/sound.h"

namespace baht {

class SdlAudio;

class SdlSound final : public Sound {
 public:
  // Touches nothing yet: SDL's audio and the device are started by the first play(),
  // so a program that never speaks never opens the sound system. Speech ends once
  // `interrupted` is set, which must outlive this object.
  explicit SdlSound(const std::atomic<bool>& interrupted = speech_interruption());
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Opens the device when it is not open, asking for the clips' own format but taking
  // whatever it offers. Converts the clip to the device's format, resampled as if its
  // rate were the step's pitch times its own, and queues it right behind the clips
  // before it, then the step's pause as silence; the device starts with the first. A clip that is
  // missing, not a regular file, not a WAV that SDL reads or outside clip_limits is
  // skipped (its file is read without ever blocking on it). Plays nothing once speech
  // is interrupted. When the device cannot be opened, nothing plays until the next
  // finish(), which says so once; the next walk tries again.
  void play(const ClipStep& step) override;

  // Sleeps in small steps until the device has played out every clip queued, its own
  // buffers included. Returns at once when nothing was queued since the last finish(),
  // and as soon as speech is interrupted, dropping what is queued. Never waits much
  // longer than the queued sound lasts: what a stalled device has not played by then
  // is dropped, and said.
  [[nodiscard]] SoundFailures finish() override;

  // Closes the device, dropping whatever is still queued, so that no sound stream
  // runs while nothing is spoken; SDL's audio stays started, so that the next play()
  // opens the device again at once. Pausing would not do: a paused SDL 2 device goes
  // on playing silence. Safe to call more than once.
  void rest() override;

 private:
  class Device;

  const std::atomic<bool>& interrupted_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<Device> device_;  // closed before `audio_` is released
  bool unavailable_ = false;        // opening the device failed during this walk
  SoundFailures failures_;          // of this walk so far
};

}  // namespace baht

#pragma once

// The sound operation on the computer's audio device, through SDL2. SDL stays out of
// this header: programs that speak need not see it.

#include <atomic>
#include <filesystem>
#include <iosfwd>
#include <memory>

#include "speech/interrupt.h"
#include "speech/sound.h"

namespace baht {

class SdlSound final : public Sound {
 public:
  // Touches nothing yet: SDL's audio and the device are started by the first play(),
  // so a program that never speaks never opens the sound system. Warnings go to
  // `warnings`; speech ends once `interrupted` is set. Both must outlive this object.
  explicit SdlSound(std::ostream& warnings,
                    const std::atomic<bool>& interrupted = speech_interruption());
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Opens the device on first use, asking for the clips' own format (22050 Hz mono
  // 16-bit) but taking whatever it offers, and keeps it for later walks. Converts the
  // clip to the device's format and queues it right behind the clips before it.
  // A clip that is missing, not a regular file, not a WAV that SDL reads or outside
  // clip_limits is skipped with a warning naming the file and saying why; the file is
  // read without ever blocking on it. Plays nothing once speech is interrupted. When the device
  // cannot be opened, nothing plays until the next finish(), and only the first clip of the walk
  // gives a warning; the next walk tries again.
  void play(const std::filesystem::path& clip) override;

  // Sleeps in small steps until the device has played out every clip queued, its own
  // buffers included. Returns at once when nothing was queued since the last finish(),
  // and as soon as speech is interrupted, dropping what is queued.
  // Never waits much longer than the queued sound lasts: what a stalled device has not
  // played by then is dropped with a warning.
  void finish() override;

  // Stops at once, dropping whatever is still queued, and releases the device and
  // SDL's audio; a later play() opens them again. Safe to call more than once.
  void close();

 private:
  class Device;

  std::ostream& warnings_;
  const std::atomic<bool>& interrupted_;
  std::unique_ptr<Device> device_;
  bool unavailable_ = false;  // opening the device failed during this walk
};

}  // namespace baht

#pragma once

// SDL's audio, started and its devices opened the one way for playback and capture.

#include <SDL.h>

#include <memory>
#include <string>

namespace baht {

// One use of SDL's audio subsystem, which SDL counts. SDL keeps that count, and its
// list of open devices, without a lock, while the programs play on one thread and
// record on another: every start, stop, opening and closing here takes one lock.
class SdlAudio {
 public:
  // Null when SDL's audio cannot be started; `failure` then says why, in SDL's words.
  // SDL is told to leave SIGINT and SIGTERM alone: it would otherwise catch them to
  // turn them into quit events that nothing here reads, and Ctrl-C would no longer end
  // the program.
  [[nodiscard]] static std::unique_ptr<SdlAudio> start(std::string& failure);
  ~SdlAudio();
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

 private:
  SdlAudio() = default;
};

enum class Direction { playback, capture };

// An open device, fed or drained through SDL's queue rather than a callback.
class SdlAudioDevice {
 public:
  // Opens the default device of `direction`, asking for the clips' own format
  // (clip_format.h) in buffers of `frames`. With `take_what_it_offers` the device may
  // give another format, which the caller then converts to; without, SDL converts.
  // The device opens paused. Null when it cannot be opened; `failure` then says why.
  // `audio` must outlive the device.
  [[nodiscard]] static std::unique_ptr<SdlAudioDevice> open(const SdlAudio& audio,
                                                            Direction direction, Uint16 frames,
                                                            bool take_what_it_offers,
                                                            std::string& failure);
  // Closes it, dropping whatever it still holds.
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  [[nodiscard]] SDL_AudioDeviceID id() const { return id_; }
  // What the device gave, which may differ from what was asked.
  [[nodiscard]] const SDL_AudioSpec& obtained() const { return obtained_; }

 private:
  SdlAudioDevice() = default;

  SDL_AudioDeviceID id_ = 0;
  SDL_AudioSpec obtained_{};
};

// SDL keeps data of its own for every thread that calls it (its error text), and frees
// it by itself only for the threads it made. Whatever calls SDL on a thread calls this
// first, so that the data is freed when the thread ends.
void free_sdl_data_when_thread_ends();

// "call: SDL's error": what a failed SDL call says.
[[nodiscard]] std::string sdl_failure(const char* call);

}  // namespace baht

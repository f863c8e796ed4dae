#include "speech/speaker.h"

#include "speech/interrupt.h"
#include "speech/player.h"

namespace baht {

Speaker::Speaker(Sound& sound) : sound_(sound) {}

Speaker::~Speaker() {
  {
    const std::scoped_lock locked(lock_);
    if (walking_ || !walks_.empty()) interrupt_speech();
    ending_ = true;
  }
  changed_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void Speaker::speak(Walk walk, Heard heard) {
  {
    const std::scoped_lock locked(lock_);
    walks_.push_back({std::move(walk), std::move(heard)});
    if (!thread_.joinable()) thread_ = std::thread(&Speaker::run, this);
  }
  changed_.notify_all();
}

void Speaker::speak(const SpokenWords& words, const ClipFolders& folders, Heard heard, Pace pace) {
  speak(clip_files(words, folders, pace), std::move(heard));
}

void Speaker::run() {
  bool ready = false;  // the device may be open: it rests once nothing follows
  std::unique_lock locked(lock_);
  for (;;) {
    const auto has_work = [this] { return ending_ || !walks_.empty(); };
    if (ready && !changed_.wait_for(locked, rest_after, has_work)) {
      locked.unlock();
      sound_.rest();
      locked.lock();
      ready = false;
      continue;
    }
    changed_.wait(locked, has_work);
    // Walks handed over before the end are heard, or cut short by the interruption.
    if (walks_.empty()) break;
    Handed handed = std::move(walks_.front());
    walks_.pop_front();
    walking_ = true;
    locked.unlock();
    SoundFailures failures = play_clips(handed.walk, sound_);
    if (handed.heard) handed.heard(std::move(failures));
    locked.lock();
    walking_ = false;
    ready = true;
  }
  locked.unlock();
  if (ready) sound_.rest();
}

}  // namespace baht

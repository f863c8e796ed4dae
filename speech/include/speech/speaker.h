#pragma once

// Speaking without holding up the caller: a window must go on painting and answering
// the desktop and screen readers while a reading is spoken. The walks handed over are
// played one after another on the speaker's own thread, each whole, in the order they
// came, never overlapping; each says when its last clip has been heard. Once nothing
// more is to be spoken the device rests (Sound::rest()), so that no sound stream runs
// while nothing is heard.
//
// How a window uses it: a click of its Sound button hands the walk over with speak()
// and waits in a local event loop that leaves user input queued
// (QEventLoop::exec(QEventLoop::ExcludeUserInputEvents)), so that the window still
// paints and answers while keys and clicks wait. `heard` quits that loop from the
// speaker's thread through a queued call (QMetaObject::invokeMethod with a receiver
// that outlives the Speaker, not the loop itself, which is gone if the application
// quit first), and carries what kept the walk from being heard whole, for the window
// to show and to write to standard error. The input made during the walk is then
// handled in order: a second click speaks again. Ctrl-C, SIGTERM and closing the
// window end a walk at once with interrupt_speech() (speech/interrupt.h); `heard`
// then follows at once.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "baht/spoken_words.h"
#include "speech/clip_folder.h"
#include "speech/player.h"
#include "speech/sound.h"

namespace baht {

class Speaker {
 public:
  // Called once for each walk, a walk of no clips too, on the speaker's thread, once
  // its last clip has been heard or speech was interrupted, with what kept any clip
  // from being heard. The next walk waits for it to return. An empty one is not called.
  using Heard = std::function<void(SoundFailures failures)>;

  // How long the device is kept ready after a walk for one that follows at once (a
  // second click queued during the first walk) before it rests.
  static constexpr std::chrono::milliseconds rest_after{50};

  // Plays through `sound`, which must outlive the Speaker and, from the first walk
  // on, is used only on the speaker's thread. The thread starts with the first walk.
  explicit Speaker(Sound& sound);
  // A Speaker goes with its program: with walks still to be heard this is the program
  // ending, so speech is interrupted for good, as interrupt_speech() does. Waits for
  // the thread, every `heard` having been called.
  ~Speaker();
  Speaker(const Speaker&) = delete;
  Speaker& operator=(const Speaker&) = delete;

  // Hands over a walk and returns at once; it plays after every walk handed over
  // before it.
  void speak(Walk walk, Heard heard);

  // Hands over the walk of `words` as clip_files() finds it now, at `pace`: a later
  // change of `words`, or of a clip folder, does not change this walk.
  void speak(const SpokenWords& words, const ClipFolders& folders, Heard heard,
             Pace pace = Pace::phrase);

 private:
  struct Handed {
    Walk walk;
    Heard heard;
  };

  void run();

  Sound& sound_;
  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<Handed> walks_;  // handed over and not yet begun
  bool walking_ = false;      // a walk has begun and its `heard` has not yet returned
  bool ending_ = false;
  std::thread thread_;  // last, so that everything it uses exists before it starts
};

}  // namespace baht

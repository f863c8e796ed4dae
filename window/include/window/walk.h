#pragma once

// Speaking from the window without freezing it.

#include "speech/sound.h"
#include "speech/sound_failure.h"
#include "speech/speaker.h"

// Has `speaker` speak `clips` and returns once they have been heard, with what kept
// any of them from being heard, each also written to standard error. Meanwhile the
// thread's event loop runs but leaves the user's input queued: the window paints, its
// timers fire, and it answers the desktop and screen readers, while keys and clicks
// made during the walk wait, to be handled in order once it has ended (a second click
// then speaks again). When the program quits meanwhile (the window closed, Ctrl-C,
// SIGTERM), it returns at once with no failures.
[[nodiscard]] baht::SoundFailures speak_and_wait(baht::Speaker& speaker, baht::Walk clips);

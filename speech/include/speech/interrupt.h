#pragma once

// Stopping speech: for good when the program is told to quit, or only the walk under
// way when the user asks for quiet. A walk blocks its thread until the last clip has
// been heard, so whoever stops it sets a flag that the walk looks at while it plays:
// a signal handler, or another thread. The program has one voice, so the flag is the
// program's.

#include <atomic>

namespace baht {

// Ends the walk under way at once, dropping what it has not yet played, and keeps
// every later walk silent: the program is on its way out. Safe to call from a signal
// handler and from any thread.
void interrupt_speech() noexcept;

// Ends the walk under way at once, dropping what it has not yet played, as
// interrupt_speech() does, but for that walk alone: once resume_speech() has been
// called, the next walk is heard. Safe to call from any thread.
void stop_speech() noexcept;

// A walk begins: it is heard, unless speech has been interrupted for good. Called by
// whoever begins walks, before each, so that a stop meant for the last walk does not
// silence it.
void resume_speech() noexcept;

// The flag that ends the walk under way, which interrupt_speech() and stop_speech()
// set, for the sounds, which stop once it is set: the sound module, loaded apart from
// the program, has no flag of its own and must read the program's.
[[nodiscard]] const std::atomic<bool>& speech_interruption() noexcept;

}  // namespace baht

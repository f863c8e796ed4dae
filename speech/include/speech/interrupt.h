#pragma once

// Stopping speech when the program is told to quit. A walk blocks its thread until
// the last clip has been heard, so a program that quits on a signal has to end the
// walk under way from the signal handler.

#include <atomic>

namespace baht {

// Ends the walk under way at once, dropping what it has not yet played, and keeps
// every later walk silent: the program is on its way out. Safe to call from a signal
// handler and from any thread.
void interrupt_speech() noexcept;

// The flag interrupt_speech() sets, for the sounds, which stop once it is set: the
// sound module, loaded apart from the program, has no flag of its own and must read
// the program's.
[[nodiscard]] const std::atomic<bool>& speech_interruption() noexcept;

}  // namespace baht

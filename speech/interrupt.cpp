#include "speech/interrupt.h"

#include <atomic>

namespace baht {
namespace {

// Lock-free, as a signal handler needs. `cut` ends the walk under way; `for_good`
// keeps it set.
std::atomic<bool> cut{false};
std::atomic<bool> for_good{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void interrupt_speech() noexcept {
  for_good.store(true);
  cut.store(true);
}

void stop_speech() noexcept {
  cut.store(true);
}

void resume_speech() noexcept {
  cut.store(false);
  // A signal that came meanwhile has set `for_good` before `cut`: its cut stays.
  if (for_good.load()) cut.store(true);
}

const std::atomic<bool>& speech_interruption() noexcept {
  return cut;
}

}  // namespace baht

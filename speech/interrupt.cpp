#include "speech/interrupt.h"

#include <atomic>

namespace baht {
namespace {

// Lock-free, as a signal handler needs.
std::atomic<bool> interrupted{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void interrupt_speech() noexcept {
  interrupted.store(true, std::memory_order_relaxed);
}

const std::atomic<bool>& speech_interruption() noexcept {
  return interrupted;
}

}  // namespace baht

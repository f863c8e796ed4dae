#include "speech/sound_failure.h"

namespace baht {

std::string describe(const SoundFailure& failure) {
  return std::string(sound_cause_lines[static_cast<std::size_t>(failure.cause)]) + failure.detail;
}

}  // namespace baht

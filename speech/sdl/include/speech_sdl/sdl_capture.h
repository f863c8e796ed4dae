#pragma once

// The capture device through SDL2, which the sound module opens for Capture::open and
// looks at for check_microphone.

#include <memory>
#include <optional>

#include "speech/capture.h"
#include "speech/sound_failure.h"

namespace baht {

// As Capture::open, with SDL linked in.
[[nodiscard]] std::unique_ptr<Capture> open_sdl_capture(SoundFailure& failure);

// As check_microphone, with SDL linked in.
[[nodiscard]] std::optional<SoundFailure> check_sdl_microphone();

}  // namespace baht

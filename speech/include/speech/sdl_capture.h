#pragma once

// The capture device through SDL2, which the sound module opens for Capture::open.

#include <memory>
#include <string>

#include "speech/capture.h"

namespace baht {

// As Capture::open, with SDL linked in.
[[nodiscard]] std::unique_ptr<Capture> open_sdl_capture(std::string& failure);

}  // namespace baht

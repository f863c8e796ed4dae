#pragma once

// What the sound module gives the programs that load it: the SdlSound and the SDL
// capture that the program then owns, each made by one entry. The module is built
// with the same compiler and standard library as the programs, and installed with
// them.

#include <iosfwd>
#include <string>

#include "speech/capture.h"
#include "speech/sound.h"

namespace baht {

using sound_module_entry = Sound*(std::ostream& warnings);
inline constexpr const char* sound_module_entry_name = "baht_make_sdl_sound";

using capture_module_entry = Capture*(std::string& failure);
inline constexpr const char* capture_module_entry_name = "baht_open_sdl_capture";

// The address of `entry` in the module, which is loaded on the first call and never
// unloaded (what it makes lives until the program ends). Null when the module or the
// entry cannot be found; `failure` then names the module and the reason.
[[nodiscard]] void* sound_module_entry_point(const char* entry, std::string& failure);

}  // namespace baht

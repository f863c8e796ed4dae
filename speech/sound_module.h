#pragma once

// What the sound module gives the program that loads it: one function, which makes
// the SdlSound that the program then owns. The module is built with the same compiler
// and standard library as the programs, and installed with them.

#include <iosfwd>

#include "speech/sound.h"

namespace baht {

using sound_module_entry = Sound*(std::ostream& warnings);
inline constexpr const char* sound_module_entry_name = "baht_make_sdl_sound";

}  // namespace baht

#pragma once

// What the window tells the user of each reason a sound was not heard whole.

#include <filesystem>
#include <optional>

#include <QString>

#include "speech/clips.h"
#include "speech/sound_failure.h"

class Notice;

// One short sentence in the interface's language for `cause`: what happened, in
// plain words; the detail of the failure goes to standard error and to the
// notice's tooltip.
[[nodiscard]] QString notice_for(baht::SoundCause cause);

// The clip of the table that `file` is a recording of, by its name.
[[nodiscard]] std::optional<baht::Clip> clip_of(const std::filesystem::path& file);

// The sentence for `failure`: that of its cause, and for a clip that was skipped, one
// that names its word, and says it is the user's own recording when `file` is in
// `own_folder`.
[[nodiscard]] QString notice_for(const baht::SoundFailure& failure,
                                 const std::filesystem::path& own_folder);

// Has `notice` tell `failure`: its sentence, and its detail.
void tell(Notice& notice, const baht::SoundFailure& failure,
          const std::filesystem::path& own_folder = {});

#pragma once

// What the window tells the user of each reason a sound was not heard whole.

#include <QString>

#include "speech/sound_failure.h"

class Notice;

// One short sentence in the interface's language for `cause`: what happened, in
// plain words; the detail of the failure goes to standard error and to the
// notice's tooltip.
[[nodiscard]] QString notice_for(baht::SoundCause cause);

// Has `notice` tell `failure`: the sentence for its cause, and its detail as the
// tooltip.
void tell(Notice& notice, const baht::SoundFailure& failure);

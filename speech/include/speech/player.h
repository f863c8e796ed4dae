#pragma once

// The clip player: speaks the spoken-word list as its words' recorded clips, as one
// phrase. Inside a reading each word is said in its connected form, and the pitch
// drifts gently down from the first word to the last, as a Thai phrase does; the word
// before a pause (บาท, when satang follow) and the last word are said in full, in
// their citation form, and บาท is followed by a short pause before the satang.

#include <chrono>
#include <filesystem>

#include "baht/spoken_words.h"
#include "speech/clip_folder.h"
#include "speech/sound.h"

namespace baht {

// How a reading is spoken.
enum class Pace {
  phrase,  // as one phrase, at the pace of speech (about 4 to 5 syllables a second)
  slow,    // word by word, for learners: each word in full, at its own pitch, with
           // a pause after each
};

// The pause after บาท when satang follow, and after every word of a slow reading.
inline constexpr std::chrono::milliseconds pause_after_baht{160};
inline constexpr std::chrono::milliseconds pause_between_slow_words{250};
// How far the first word of a phrase is played above its last, in semitones: the
// gentle downward drift of a Thai phrase. The player raises the earlier words by
// resampling them, which also makes them a little shorter (1.5 semitones: 8 %).
inline constexpr double phrase_drift_semitones = 1.5;

// The steps of a walk of `words`: all 101 slots in order, not only the first
// `wordcount`, a clip for every entry that is one of the clip table's words, each from
// where it is found now, so that a recording made or dropped since the last walk is
// heard in this one. Empty entries have none. A connected form comes from the own
// folder when it is there, else the word's own recording in full (a user who recorded
// only the words on their own still hears their voice in every word), else the
// shipped connected form, else the shipped clip in full. Only reads the list.
[[nodiscard]] Walk clip_files(const SpokenWords& words, const ClipFolders& folders,
                              Pace pace = Pace::phrase);

// Plays the steps of `walk` through `sound` in order and returns when the last has
// been heard, with what kept any of them from being heard.
[[nodiscard]] SoundFailures play_clips(const Walk& walk, Sound& sound);

// The walk of `words` (clip_files) played through `sound` (play_clips): returns when
// the last clip has been heard.
[[nodiscard]] SoundFailures playwords(const SpokenWords& words, const ClipFolders& folders,
                                      Sound& sound, Pace pace = Pace::phrase);

}  // namespace baht

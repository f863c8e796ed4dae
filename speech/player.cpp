#include "speech/player.h"

#include <cmath>
#include <cstddef>

#include "baht/vocabulary.h"
#include "speech/clips.h"

namespace baht {
namespace {

// The one walk over the list: every slot to the last, whatever `wordcount` says,
// because a slot the readers did not write is empty and sounds nothing anyway.
std::vector<Clip> clips_of(const SpokenWords& words) {
  std::vector<Clip> clips;
  for (const std::u16string_view entry : words.wordlist) {
    if (const auto clip = clip_for(entry)) clips.push_back(*clip);
  }
  return clips;
}

// The file of the connected form of `clip`, found as clip_files() says.
std::filesystem::path connected_path(const ClipFolders& folders, const Clip& clip) {
  const Clip form = connected_form(clip);
  const ClipSource connected = clip_source(folders, form);
  if (connected == ClipSource::own) return clip_path(folders, form);
  if (clip_source(folders, clip) == ClipSource::own) return clip_path(folders, clip);
  if (connected == ClipSource::shipped) return clip_path(folders, form);
  return clip_path(folders, clip);
}

// The pitch of the word at `place` of `count`: the last at the clips' own, every
// earlier one higher by its share of the drift.
double drift(std::size_t place, std::size_t count) {
  if (count < 2) return 1;
  const double ahead = static_cast<double>(count - 1 - place) / static_cast<double>(count - 1);
  return std::pow(2.0, phrase_drift_semitones * ahead / 12);
}

}  // namespace

Walk clip_files(const SpokenWords& words, const ClipFolders& folders, Pace pace) {
  const std::vector<Clip> clips = clips_of(words);
  Walk walk;
  walk.reserve(clips.size());
  for (std::size_t k = 0; k < clips.size(); ++k) {
    const Clip& clip = clips[k];
    const bool last = k + 1 == clips.size();
    if (pace == Pace::slow) {
      walk.emplace_back(clip_path(folders, clip), 1.0,
                        last ? std::chrono::milliseconds{0} : pause_between_slow_words);
      continue;
    }
    // บาท ends the baht, and is followed by a pause when satang follow.
    const bool before_pause = clip.word == words::baht && !last;
    walk.emplace_back(
        last || before_pause ? clip_path(folders, clip) : connected_path(folders, clip),
        drift(k, clips.size()), before_pause ? pause_after_baht : std::chrono::milliseconds{0});
  }
  return walk;
}

SoundFailures play_clips(const Walk& walk, Sound& sound) {
  for (const ClipStep& step : walk) sound.play(step);
  return sound.finish();
}

SoundFailures playwords(const SpokenWords& words, const ClipFolders& folders, Sound& sound,
                        Pace pace) {
  return play_clips(clip_files(words, folders, pace), sound);
}

}  // namespace baht

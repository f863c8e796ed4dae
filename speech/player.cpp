#include "speech/player.h"

#include "speech/clips.h"

namespace baht {
namespace {

// The one walk over the list: every slot to the last, whatever `wordcount` says,
// because a slot the readers did not write is empty and sounds nothing anyway.
template <class OnClip>
void for_each_clip(const SpokenWords& words, OnClip on_clip) {
  for (const std::u16string_view entry : words.wordlist) {
    if (const auto clip = clip_for(entry)) on_clip(*clip);
  }
}

}  // namespace

void playwords(const SpokenWords& words, const ClipFolders& folders, Sound& sound) {
  for_each_clip(words, [&](const Clip& clip) { sound.play(clip_path(folders, clip)); });
  sound.finish();
}

std::vector<std::string_view> clipnames(const SpokenWords& words) {
  std::vector<std::string_view> names;
  for_each_clip(words, [&](const Clip& clip) { names.push_back(clip.name); });
  return names;
}

}  // namespace baht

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

std::vector<std::filesystem::path> clip_files(const SpokenWords& words,
                                              const ClipFolders& folders) {
  std::vector<std::filesystem::path> files;
  for_each_clip(words, [&](const Clip& clip) { files.push_back(clip_path(folders, clip)); });
  return files;
}

SoundFailures play_clips(const std::vector<std::filesystem::path>& clips, Sound& sound) {
  for (const auto& clip : clips) sound.play(clip);
  return sound.finish();
}

SoundFailures playwords(const SpokenWords& words, const ClipFolders& folders, Sound& sound) {
  return play_clips(clip_files(words, folders), sound);
}

std::vector<std::string_view> clipnames(const SpokenWords& words) {
  std::vector<std::string_view> names;
  for_each_clip(words, [&](const Clip& clip) { names.push_back(clip.name); });
  return names;
}

}  // namespace baht

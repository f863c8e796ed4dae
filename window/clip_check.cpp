#include "window/clip_check.h"

#include <ostream>

#include "speech/clips.h"

int check_clips(const baht::ClipFolders& folders, std::ostream& out) {
  out << "shipped clips: " << folders.shipped.string() << '\n';
  out << "own clips: " << (folders.own.empty() ? "none" : folders.own.string()) << '\n';
  int status = 0;
  for (const baht::Clip& clip : baht::clip_table) {
    const baht::ClipSource source = baht::clip_source(folders, clip);
    out << clip.name << ": " << baht::text_of(source).name << ' '
        << baht::clip_path(folders, clip).string() << '\n';
    if (source == baht::ClipSource::missing) status = 1;
  }
  return status;
}

#include "speech/earlier_recordings.h"

#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "shipped_clip.h"
#include "speech/clips.h"

namespace baht {
namespace {

namespace fs = std::filesystem;

// Whether `a` and `b` are regular files of the same bytes; false when either cannot
// be read.
bool same_bytes(const fs::path& a, const fs::path& b) {
  std::error_code error;
  const auto size = fs::file_size(a, error);
  if (error || !fs::is_regular_file(b, error) || fs::file_size(b, error) != size || error) {
    return false;
  }
  std::ifstream in_a(a, std::ios::binary);
  std::ifstream in_b(b, std::ios::binary);
  std::array<char, 64 * 1024> block_a;
  std::array<char, 64 * 1024> block_b;
  while (in_a && in_b) {
    in_a.read(block_a.data(), block_a.size());
    in_b.read(block_b.data(), block_b.size());
    if (in_a.gcount() != in_b.gcount() ||
        std::memcmp(block_a.data(), block_b.data(), static_cast<std::size_t>(in_a.gcount())) != 0) {
      return false;
    }
  }
  return in_a.eof() && in_b.eof();
}

bool is_recording_file(const fs::path& file) {
  std::error_code error;
  return fs::is_regular_file(file, error);
}

bool stands(const fs::path& file) {
  std::error_code error;
  return fs::exists(fs::symlink_status(file, error));
}

std::string stays(const fs::path& from, const std::string& why) {
  return "Your recording " + from.string() + " stays where it is: " + why;
}

}  // namespace

namespace detail {

int move_without_replacing(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system that cannot rename without replacing: a second name never replaces
  // a file either. Cut short between the two, the file has both names, the same
  // bytes, and the next move removes the earlier one.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  if (::unlink(from.c_str()) != 0) return errno;
  return 0;
}

EarlierRecordings move_earlier_recordings(const ClipFolders& folders, const fs::path& earlier,
                                          MoveFile move) {
  EarlierRecordings found;
  std::error_code error;
  if (folders.own.empty() || earlier.empty() || !fs::is_directory(earlier, error)) return found;
  if (same_folder(earlier, folders.shipped) || same_folder(earlier, folders.own)) return found;

  bool folder_made = false;
  std::string moved;
  for (const Clip& clip : clip_table) {
    const fs::path from = clip_file(earlier, clip);
    // A copy of a clip that this version or an earlier one shipped is no recording.
    if (!is_recording_file(from) || same_bytes(from, clip_file(folders.shipped, clip)) ||
        is_shipped_clip(from)) {
      continue;
    }
    const fs::path to = clip_file(folders.own, clip);
    const std::string name = from.filename().string();
    if (stands(to)) {
      // The same bytes under both names, neither a link: a move cut short, finished
      // by removing the earlier name. A link in the own folder may lead to the
      // earlier file itself, which must then stay.
      if (fs::is_symlink(fs::symlink_status(to, error)) || !same_bytes(from, to)) {
        found.left.push_back(stays(from, to.string() + " is another recording of that word"));
      } else if (fs::remove(from, error); error) {
        found.left.push_back(stays(from, "it could not be removed after its move to " +
                                             to.string() + ": " + error.message()));
      } else {
        moved += " " + name;
      }
      continue;
    }
    if (!folder_made) {
      fs::create_directories(folders.own, error);
      folder_made = !error;
    }
    if (const int failure = folder_made ? move(from, to) : error.value(); failure != 0) {
      found.left.push_back(stays(from, "it could not be moved to " + folders.own.string() + ": " +
                                           std::strerror(failure)));
    } else {
      moved += " " + name;
    }
  }
  if (!moved.empty()) {
    found.moved = "Moved your recordings from " + earlier.string() + " to " + folders.own.string() +
                  ":" + moved;
  }
  // Only an empty folder is removed: what else it holds stays.
  fs::remove(earlier, error);
  return found;
}

}  // namespace detail

EarlierRecordings move_earlier_recordings(const ClipFolders& folders, const fs::path& earlier) {
  return detail::move_earlier_recordings(folders, earlier, detail::move_without_replacing);
}

EarlierRecordings move_earlier_recordings() {
  const ClipSearch search = clip_search();
  return move_earlier_recordings(clip_folders(search), earlier_own_folder(search));
}

}  // namespace baht

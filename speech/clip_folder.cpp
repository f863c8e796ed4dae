#include "speech/clip_folder.h"

#include <cstdlib>
#include <system_error>

namespace baht {
namespace {

const std::filesystem::path clips_in_data = "baht-reader/clips";
const std::filesystem::path voice_in_data = "baht-reader/voice";

// The base folder of a user's data, by the XDG rules: a relative $XDG_DATA_HOME is
// to be ignored like an unset one.
std::filesystem::path data_home(const ClipSearch& search) {
  const std::filesystem::path xdg(search.xdg_data_home);
  if (xdg.is_absolute()) return xdg;
  if (search.home.empty()) return {};
  return std::filesystem::path(search.home) / ".local/share";
}

std::filesystem::path installed(const ClipSearch& search) {
  if (search.executable.empty()) return {};
  return search.executable.parent_path().parent_path() / "share" / clips_in_data;
}

std::filesystem::path shipped_folder(const ClipSearch& search) {
  for (const auto& folder : shipped_clip_folders(search)) {
    std::error_code unreadable;
    if (std::filesystem::is_directory(folder, unreadable)) return folder;
  }
  return search.executable.empty() ? search.build_tree : installed(search);
}

bool holds_clip(const std::filesystem::path& folder, const Clip& clip) {
  if (folder.empty()) return false;
  std::error_code unreadable;
  return std::filesystem::is_regular_file(clip_file(folder, clip), unreadable);
}

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view{} : value;
}

}  // namespace

bool same_folder(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::error_code unknown;
  const auto real_a = std::filesystem::weakly_canonical(a, unknown);
  if (unknown) return a.lexically_normal() == b.lexically_normal();
  const auto real_b = std::filesystem::weakly_canonical(b, unknown);
  if (unknown) return a.lexically_normal() == b.lexically_normal();
  return real_a == real_b;
}

std::vector<std::filesystem::path> shipped_clip_folders(const ClipSearch& search) {
  std::vector<std::filesystem::path> folders;
  if (auto folder = installed(search); !folder.empty()) folders.push_back(folder);
  if (!search.build_tree.empty()) folders.push_back(search.build_tree);
  return folders;
}

ClipFolders clip_folders(const ClipSearch& search) {
  ClipFolders folders(shipped_folder(search));
  if (auto home = data_home(search); !home.empty()) {
    folders.own = home / voice_in_data;
    if (same_folder(folders.own, folders.shipped)) folders.own.clear();
  }
  return folders;
}

std::filesystem::path earlier_own_folder(const ClipSearch& search) {
  const auto home = data_home(search);
  return home.empty() ? home : home / clips_in_data;
}

ClipSearch clip_search() {
  std::error_code unknown;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
  if (unknown) executable.clear();
  return {environment("XDG_DATA_HOME"), environment("HOME"), executable, BAHT_BUILD_TREE_CLIPS};
}

ClipFolders clip_folders() {
  return clip_folders(clip_search());
}

ClipSource clip_source(const ClipFolders& folders, const Clip& clip) {
  if (holds_clip(folders.own, clip)) return ClipSource::own;
  if (holds_clip(folders.shipped, clip)) return ClipSource::shipped;
  return ClipSource::missing;
}

std::filesystem::path clip_path(const ClipFolders& folders, const Clip& clip) {
  return clip_file(holds_clip(folders.own, clip) ? folders.own : folders.shipped, clip);
}

ClipSources clip_sources(const ClipFolders& folders) {
  ClipSources sources{};
  for (std::size_t k = 0; k < clip_table.size(); ++k) {
    sources[k] = clip_source(folders, clip_table[k]);
  }
  return sources;
}

}  // namespace baht

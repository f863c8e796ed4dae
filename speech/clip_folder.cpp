#include "speech/clip_folder.h"

#include <cstdlib>
#include <system_error>

namespace baht {
namespace {

const std::filesystem::path clips_in_data = "baht-reader/clips";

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

std::string_view environment(const char* name) {
  const char* value = std::getenv(name);
  return value == nullptr ? std::string_view{} : value;
}

}  // namespace

std::vector<std::filesystem::path> clip_folders(const ClipSearch& search) {
  std::vector<std::filesystem::path> folders;
  if (auto home = data_home(search); !home.empty()) folders.push_back(home / clips_in_data);
  if (auto folder = installed(search); !folder.empty()) folders.push_back(folder);
  if (!search.build_tree.empty()) folders.push_back(search.build_tree);
  return folders;
}

std::filesystem::path clip_folder(const ClipSearch& search) {
  for (const auto& folder : clip_folders(search)) {
    std::error_code unreadable;
    if (std::filesystem::is_directory(folder, unreadable)) return folder;
  }
  return search.executable.empty() ? search.build_tree : installed(search);
}

std::filesystem::path clip_folder() {
  std::error_code unknown;
  std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
  if (unknown) executable.clear();
  return clip_folder(
      {environment("XDG_DATA_HOME"), environment("HOME"), executable, BAHT_BUILD_TREE_CLIPS});
}

}  // namespace baht

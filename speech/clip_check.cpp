#include "speech/clip_check.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <system_error>

#include "speech/clip_problem.h"
#include "speech/clips.h"

namespace {

// Whether anything stands at `file`, readable or not: a recording that is not used
// because it cannot be, rather than one that was never made.
bool stands(const std::filesystem::path& file) {
  std::error_code error;
  (void)std::filesystem::symlink_status(file, error);
  return !error ||
         (error != std::errc::no_such_file_or_directory && error != std::errc::not_a_directory);
}

}  // namespace

namespace baht {

int check_clips(const baht::ClipFolders& folders, std::ostream& out) {
  out << "shipped clips: " << folders.shipped.string() << '\n';
  out << "own clips: " << (folders.own.empty() ? "none" : folders.own.string()) << '\n';
  int status = 0;
  for (const baht::Clip& clip : baht::clip_forms) {
    const baht::ClipSource source = baht::clip_source(folders, clip);
    const std::filesystem::path file = baht::clip_path(folders, clip);
    out << clip.name << ": " << baht::name_of(source) << ' ' << file.string();
    if (const std::string problem = baht::clip_problem(file); !problem.empty()) {
      out << ": unplayable: " << problem;
      status = 1;
    }
    if (source != baht::ClipSource::own && !folders.own.empty()) {
      const std::filesystem::path own = baht::clip_file(folders.own, clip);
      if (stands(own)) {
        out << "; own recording " << own.string() << " not used: " << baht::clip_problem(own);
        status = 1;
      }
    }
    out << '\n';
  }
  return status;
}

}  // namespace baht

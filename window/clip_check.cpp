/*
 * Reports each clip of the table that has a problem in the given folder, returning 0 if none has.
 */
#include "window/clip_check.h"

#include <ostream>

#include "speech/clip_problem.h"
#include "speech/clips.h"

int check_clips(const std::filesystem::path& folder, std::ostream& out) {
  out << "clips: " << folder.string() << '\n';
  int status = 0;
  for (const baht::Clip& clip : baht::clip_table) {
    const std::filesystem::path file = baht::clip_file(folder, clip);
    if (const std::string problem = baht::clip_problem(file); !problem.empty()) {
      out << "unplayable: " << file.string() << ": " << problem << '\n';
      // No early return, so one run lists them all.
      status = 1;
    }
  }
  return status;
}

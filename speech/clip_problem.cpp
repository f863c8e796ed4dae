#include "speech/clip_problem.h"

#include "sound_module.h"

namespace baht {

std::string clip_problem(const std::filesystem::path& clip) {
  std::string no_module;
  auto* problem = reinterpret_cast<clip_problem_entry*>(
      sound_module_entry_point(clip_problem_entry_name, no_module));
  if (problem == nullptr) return "nothing can be played: " + no_module;
  std::string found;
  problem(clip, found);
  return found;
}

}  // namespace baht

#include "speech/clip_problem.h"

#include "sound_module.h"

namespace baht {

std::string clip_problem(const std::filesystem::path& clip) {
  SoundFailure no_module;
  auto* problem = module_entry<clip_problem_entry>(clip_problem_entry_name, no_module);
  if (problem == nullptr) return "nothing can be played: " + no_module.detail;
  std::string found;
  problem(clip, found);
  return found;
}

}  // namespace baht

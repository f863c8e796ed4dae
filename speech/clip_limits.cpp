#include "speech/clip_limits.h"

#include <cstdio>

namespace baht {
namespace {

// numerator / denominator to a tenth, rounded up, so that a clip just over a limit
// never reads as exactly on it. Whole units and tenths are taken apart, so that
// nothing is multiplied past 64 bits.
std::string tenths(std::uint64_t numerator, std::uint64_t denominator, const char* unit) {
  std::uint64_t whole = numerator / denominator;
  const std::uint64_t rest = numerator % denominator;
  std::uint64_t tenth = (rest * 10 + denominator - 1) / denominator;
  if (tenth == 10) {
    ++whole;
    tenth = 0;
  }
  char text[48];
  std::snprintf(text, sizeof text, "%llu.%llu %s", static_cast<unsigned long long>(whole),
                static_cast<unsigned long long>(tenth), unit);
  return text;
}

}  // namespace

std::string limit_problem(const ClipShape& clip) {
  using namespace clip_limits;
  if (clip.rate < min_rate || clip.rate > max_rate) {
    return "its rate of " + std::to_string(clip.rate) + " Hz is outside " +
           std::to_string(min_rate) + " to " + std::to_string(max_rate) + " Hz";
  }
  if (clip.channels == 0 || clip.channels > max_channels) {
    return "it has " + std::to_string(clip.channels) + " channels, not 1 to " +
           std::to_string(max_channels);
  }
  if (clip.bytes_per_sample == 0) return "its samples have no bytes";
  const std::uint64_t frames =
      clip.data_bytes / (std::uint64_t{clip.channels} * clip.bytes_per_sample);
  if (frames > std::uint64_t{max_seconds} * clip.rate) {
    return "it lasts " + tenths(frames, clip.rate, "s") + ", longer than the " +
           std::to_string(max_seconds) + " s a word may";
  }
  return {};
}

std::string file_size_problem(std::uint64_t bytes) {
  using namespace clip_limits;
  if (bytes <= max_file_bytes) return {};
  return "its file of " + tenths(bytes, 1'000'000, "MB") + " is larger than any clip of " +
         std::to_string(max_seconds) + " s (" + std::to_string(max_file_bytes >> 20) + " MiB)";
}

}  // namespace baht

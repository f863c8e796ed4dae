#include "speech/live_take.h"

#include <algorithm>

#include "speech/clip_format.h"
#include "speech/take.h"

namespace baht {
namespace {

constexpr std::size_t step = samples_in(10);
constexpr std::size_t window = samples_in(50);
// From the start of the voice, the longest clip and the silence that ends it.
constexpr std::size_t voice_limit = samples_in(max_clip_ms + LiveTake::quiet_ms);

}  // namespace

void LiveTake::add(std::span<const std::int16_t> samples) {
  while (!samples.empty() && !ended_) {
    // Up to the next measurement, so that the take ends on the sample it should.
    const std::size_t room = step - samples_.size() % step;
    const std::size_t taken = std::min(room, samples.size());
    samples_.insert(samples_.end(), samples.begin(), samples.begin() + taken);
    samples = samples.subspan(taken);
    if (samples_.size() % step == 0) measure();
  }
}

void LiveTake::measure() {
  const std::size_t now = samples_.size();
  const std::size_t from = now - std::min(now, window);
  level_ = rms_dbfs(std::span(samples_).subspan(from));
  loudest_ = std::max(loudest_, level_);

  if (!voice_heard_ && level_ >= voice_floor_dbfs) {
    voice_heard_ = true;
    voice_start_ = from;
  }
  if (voice_heard_ && level_ >= std::max(voice_floor_dbfs, loudest_ - voice_range_db)) {
    voice_end_ = now;
  }
  ended_ = voice_heard_
               ? now - voice_end_ >= samples_in(quiet_ms) || now - voice_start_ >= voice_limit
               : now >= samples_in(wait_ms);
}

}  // namespace baht

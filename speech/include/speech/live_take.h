#pragma once

// A take while it is being recorded: it keeps the samples, measures the level for a
// meter, and ends by itself a short silence after the voice, or when it has gone on
// too long to become a clip. Plain logic on samples, fed by whatever captures them.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace baht {

class LiveTake {
 public:
  // Silence this long after the voice ends the take.
  static constexpr int quiet_ms = 800;
  // With no voice this long, the take ends: it will be refused as silence.
  static constexpr int wait_ms = 10000;
  // While the voice goes on, a level this far below its loudest still counts as voice,
  // so that a noisy room does not keep the take going.
  static constexpr double voice_range_db = 30;

  // Appends `samples`, mono at the clips' rate, up to the end of the take; samples
  // after the end are dropped.
  void add(std::span<const std::int16_t> samples);

  [[nodiscard]] bool ended() const { return ended_; }

  // The RMS of the last 50 ms, in dBFS, measured every 10 ms; -infinity before the
  // first measurement and for silence.
  [[nodiscard]] double level_dbfs() const { return level_; }

  [[nodiscard]] std::span<const std::int16_t> samples() const { return samples_; }

 private:
  void measure();

  static constexpr double silent = -std::numeric_limits<double>::infinity();

  std::vector<std::int16_t> samples_;
  double level_ = silent;
  double loudest_ = silent;
  bool voice_heard_ = false;
  std::size_t voice_start_ = 0;  // where the first voiced window began
  std::size_t voice_end_ = 0;    // where the last voiced window ended
  bool ended_ = false;
};

}  // namespace baht

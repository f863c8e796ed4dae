#pragma once

// A stand-in for the sound operation that plays nothing and records what it was
// handed, for the tests of everything that speaks. It can stand for a walk of known
// length, and for a walk that fails.

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "speech/sound.h"

namespace baht {

class RecordingSound final : public Sound {
 public:
  void play(const ClipStep& step) override {
    played.push_back(step.clip);
    steps.push_back(step);
  }

  SoundFailures finish() override {
    std::this_thread::sleep_for(lasts);
    ++finishes;
    played_before_finish = played.size();
    return failures;
  }

  // The file names of the clips played, without their folder and ".wav", in order.
  [[nodiscard]] std::vector<std::string> names() const {
    std::vector<std::string> stems;
    stems.reserve(played.size());
    for (const auto& clip : played) stems.push_back(clip.stem().string());
    return stems;
  }

  // How long each finish() takes, as a walk that long would.
  std::chrono::milliseconds lasts{0};
  // What every finish() reports.
  SoundFailures failures;

  std::vector<std::filesystem::path> played;  // every clip handed over, in order
  std::vector<ClipStep> steps;                // with its pitch and pause
  int finishes = 0;                           // how often finish() was called
  // How many clips had been handed over at the last finish(): equal to
  // played.size() when finish() came after the last clip.
  std::size_t played_before_finish = 0;
};

}  // namespace baht

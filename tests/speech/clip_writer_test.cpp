#include "speech/clip_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "take_fixtures.h"
#include "test_files.h"

namespace baht {
namespace {

namespace fs = std::filesystem;
using test::Samples;

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The file size limit of this process, lowered for one scope: writing past it fails
// as writing to a full disk does, whoever the test runs as (root writes to read-only
// folders regardless).
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    // Past the limit the kernel sends SIGXFSZ, which would end the test; ignored,
    // the write fails with EFBIG instead.
    previous_handler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previous_handler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved_{};
  void (*previous_handler_)(int);
};

TEST(SaveClip, WritesAWavFileInTheClipsFormatCreatingItsFolder) {
  test::TempFolder temp;
  const fs::path clip = temp.path() / "data/baht-reader/voice/x5.wav";
  const Samples samples = test::voice(100, 5000);

  ASSERT_EQ(save_clip(clip, samples), "");
  EXPECT_EQ(test::read_wav_samples(clip), samples);
  const std::string bytes = contents(clip);
  EXPECT_EQ(bytes.size(), 44 + 2 * samples.size());
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(names_in(clip.parent_path()), std::vector<std::string>{"x5.wav"});
}

TEST(SaveClip, ReplacesTheOldClipLeavingNothingElse) {
  test::TempFolder temp;
  const fs::path clip = temp.path() / "x5.wav";
  ASSERT_EQ(save_clip(clip, test::voice(100, 5000)), "");
  const Samples newer = test::voice(200, 9000);

  ASSERT_EQ(save_clip(clip, newer), "");
  EXPECT_EQ(test::read_wav_samples(clip), newer);
  EXPECT_EQ(names_in(temp.path()), std::vector<std::string>{"x5.wav"});
}

TEST(SaveClip, AFailedWriteLeavesTheOldClipAndSaysWhy) {
  struct Case {
    const char* why;
    bool old_clip;       // whether there is a clip to keep
    rlim_t size_limit;   // 0: none
    std::string folder;  // relative to the temporary folder
    std::string reason;  // in the message
  };
  const Case cases[] = {
      {"the folder cannot be made: what should be a folder above it is a file", false, 0,
       "a-file/clips", "Not a directory"},
      {"the disk fills up half way through the clip", true, 4096, "clips", "File too large"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    test::TempFolder temp;
    std::ofstream(temp.path() / "a-file") << "a file, not a folder";
    const fs::path folder = temp.path() / c.folder;
    const fs::path clip = folder / "x5.wav";
    if (c.old_clip) {
      ASSERT_EQ(save_clip(clip, test::voice(50, 5000)), "");
    }
    const std::string before = c.old_clip ? contents(clip) : "";

    std::string failure;
    {
      std::optional<FileSizeLimit> limit;
      if (c.size_limit != 0) limit.emplace(c.size_limit);
      failure = save_clip(clip, test::voice(1000, 5000));  // 44 kB
    }
    EXPECT_NE(failure.find(c.reason), std::string::npos) << failure;
    EXPECT_NE(failure.find(c.old_clip ? clip.string() : folder.string()), std::string::npos)
        << failure;
    EXPECT_EQ(failure.back(), '.');
    if (c.old_clip) {
      EXPECT_EQ(contents(clip), before);
      EXPECT_EQ(names_in(folder), std::vector<std::string>{"x5.wav"}) << "a temporary file is left";
    } else {
      EXPECT_FALSE(fs::exists(clip));
    }
  }
}

TEST(RemoveClip, DeletesTheRecordingOnly) {
  test::TempFolder temp;
  ASSERT_EQ(save_clip(temp.path() / "x5.wav", test::voice(50, 5000)), "");
  ASSERT_EQ(save_clip(temp.path() / "x6.wav", test::voice(50, 5000)), "");

  EXPECT_EQ(remove_clip(temp.path() / "x5.wav"), "");
  EXPECT_EQ(names_in(temp.path()), std::vector<std::string>{"x6.wav"});
  EXPECT_EQ(remove_clip(temp.path() / "x5.wav"), "") << "already gone";

  // Not a recording that can go: a folder by that name, with something in it.
  fs::create_directories(temp.path() / "x7.wav/inside");
  const std::string failure = remove_clip(temp.path() / "x7.wav");
  EXPECT_TRUE(failure.starts_with("Could not delete")) << failure;
}

}  // namespace
}  // namespace baht

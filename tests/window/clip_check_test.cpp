// baht-reader --check-clips on clip folders holding anything a user's folder may.

#include "window/clip_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "permissions.h"
#include "speech/clips.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

// A copy of the real clips, all playable.
struct ClipFolder {
  ClipFolder() {
    fs::create_directories(folder.parent_path());
    fs::copy(BAHT_CLIPS, folder);
  }
  [[nodiscard]] fs::path clip(const char* name) const {
    return folder / (std::string(name) + ".wav");
  }

  baht::test::TempFolder temp;
  fs::path folder = temp.path() / "baht-reader/clips";
};

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> found;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) found.push_back(line);
  return found;
}

void symlink_loop(const fs::path& file) {
  fs::remove(file);
  fs::create_symlink(file.filename(), file);
}

// Checks `folder` and expects the clips `listed` (every clip of the table when empty
// and `reason` is not), each with `reason` in its line.
void expect_check(const ClipFolder& clips, std::vector<std::string> listed, const char* reason) {
  std::ostringstream out;
  const int status = check_clips(clips.folder, out);
  if (listed.empty() && *reason != '\0') {
    for (const auto& clip : baht::clip_table) listed.emplace_back(clip.name);
  }
  const auto said = lines(out.str());
  ASSERT_EQ(said.size(), 1 + listed.size()) << out.str();
  EXPECT_EQ(said[0], "clips: " + clips.folder.string());
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const std::string start = "unplayable: " + clips.clip(listed[i].c_str()).string() + ": ";
    EXPECT_TRUE(said[1 + i].starts_with(start)) << said[1 + i];
    EXPECT_NE(said[1 + i].find(reason), std::string::npos) << said[1 + i];
  }
  EXPECT_EQ(status, listed.empty() ? 0 : 1);
}

TEST(CheckClips, ListsEveryUnplayableClipWithItsReason) {
  struct Case {
    const char* why;
    void (*spoil)(const ClipFolder&);
    std::vector<std::string> listed;
    const char* reason;
  };
  const Case cases[] = {
      {"all twenty playable", [](const ClipFolder&) {}, {}, ""},
      {"a clip missing",
       [](const ClipFolder& f) { fs::remove(f.clip("x7")); },
       {"x7"},
       "No such file or directory"},
      {"a symlink loop named like a clip",
       [](const ClipFolder& f) { symlink_loop(f.clip("x5")); },
       {"x5"},
       "Too many levels of symbolic links"},
      {"a FIFO named like a clip",
       [](const ClipFolder& f) {
         fs::remove(f.clip("xbaht"));
         ASSERT_EQ(mkfifo(f.clip("xbaht").c_str(), 0644), 0) << std::strerror(errno);
       },
       {"xbaht"},
       "not a regular file but a FIFO"},
      {"a clip at 2 Hz",
       [](const ClipFolder& f) {
         baht::test::write_wav(f.clip("x1"), {2, 1, 16}, std::vector<std::uint8_t>(4, 1));
       },
       {"x1"},
       "rate of 2 Hz"},
      {"the folder missing",
       [](const ClipFolder& f) { fs::remove_all(f.folder); },
       {},
       "No such file or directory"},
      {"the folder a symlink loop",
       [](const ClipFolder& f) {
         fs::remove_all(f.folder);
         symlink_loop(f.folder);
       },
       {},
       "Too many levels of symbolic links"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    const ClipFolder clips;
    c.spoil(clips);
    expect_check(clips, c.listed, c.reason);
  }
}

TEST(CheckClips, ListsEveryClipOfAFolderWithoutPermissions) {
  const ClipFolder clips;
  fs::permissions(clips.folder, fs::perms::none);
  {
    const baht::test::PermissionsApply permissions;
    if (!permissions.failure().empty()) {
      GTEST_SKIP() << "file permissions cannot be made to apply here: " << permissions.failure();
    }
    expect_check(clips, {}, "Permission denied");
  }
  fs::permissions(clips.folder, fs::perms::owner_all);  // so that the folder can be removed
}

// The program itself, on a folder that once made it abort: it lists the clip and
// ends with status 1.
TEST(CheckClips, TheProgramEndsWithStatusOneOnASymlinkLoop) {
  using namespace std::chrono_literals;
  const ClipFolder clips;
  symlink_loop(clips.clip("x5"));
  baht::test::ChildProcess reader({BAHT_READER, "--check-clips"},
                                  {"XDG_DATA_HOME=" + clips.temp.path().string()});
  const auto status = reader.wait(30s);
  ASSERT_TRUE(status.has_value()) << "still checking";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1)
      << baht::test::describe(*status) << '\n'
      << reader.errors();
  const auto said = lines(reader.output());
  ASSERT_EQ(said.size(), 2U) << reader.output();
  EXPECT_NE(said[1].find(clips.clip("x5").string()), std::string::npos) << said[1];
}

}  // namespace

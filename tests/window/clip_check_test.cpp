// baht-reader --check-clips: where each clip comes from, and whether it would play,
// on clip folders holding anything a user's folder may.

#include "speech/clip_check.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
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
  fs::path folder = temp.path() / "baht-reader/voice";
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

// Checks `clips` as the shipped folder and expects the clips `listed` (every clip of
// the table when empty and `reason` is not) to be unplayable, each with `reason` in
// its line, and every other clip's line to say only where it comes from.
void expect_check(const ClipFolder& clips, std::vector<std::string> listed, const char* reason) {
  std::ostringstream out;
  const int status = check_clips(baht::ClipFolders(clips.folder), out);
  if (listed.empty() && *reason != '\0') {
    for (const auto& clip : baht::clip_forms) listed.emplace_back(clip.name);
  }
  const auto said = lines(out.str());
  ASSERT_EQ(said.size(), 2 + baht::clip_forms.size()) << out.str();
  EXPECT_EQ(said[0], "shipped clips: " + clips.folder.string());
  EXPECT_EQ(said[1], "own clips: none");
  for (std::size_t k = 0; k < baht::clip_forms.size(); ++k) {
    const std::string name(baht::clip_forms[k].name);
    const std::string& line = said[2 + k];
    const std::string file = clips.clip(name.c_str()).string();
    if (std::ranges::find(listed, name) != listed.end()) {
      EXPECT_TRUE(line.starts_with(name + ": ")) << line;
      EXPECT_NE(line.find(file + ": unplayable: "), std::string::npos) << line;
      EXPECT_NE(line.find(reason), std::string::npos) << line;
    } else {
      EXPECT_EQ(line, name + ": shipped " + file);
    }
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

// Each word is taken from the user's own recording when there is one, else from the
// shipped clip; a file that stands in the own folder but cannot be played is named.
TEST(CheckClips, SaysWhereEachClipComesFrom) {
  const ClipFolder shipped;
  baht::test::TempFolder root;
  const baht::ClipFolders folders(shipped.folder, root.path() / "own");
  fs::create_directories(folders.own);
  fs::copy_file(shipped.clip("x9"), folders.own / "x5.wav");
  symlink_loop(folders.own / "x7.wav");

  std::ostringstream out;
  EXPECT_EQ(check_clips(folders, out), 1);
  const auto said = lines(out.str());
  ASSERT_EQ(said.size(), 2 + baht::clip_forms.size()) << out.str();
  EXPECT_EQ(said[1], "own clips: " + folders.own.string());
  for (std::size_t k = 0; k < baht::clip_forms.size(); ++k) {
    const std::string name(baht::clip_forms[k].name);
    std::string expected = name + ": shipped " + shipped.clip(name.c_str()).string();
    if (name == "x5") expected = "x5: own " + (folders.own / "x5.wav").string();
    if (name == "x7") {
      expected += "; own recording " + (folders.own / "x7.wav").string() +
                  " not used: it cannot be opened: " + std::strerror(ELOOP);
    }
    EXPECT_EQ(said[2 + k].substr(0, expected.size()), expected);
    EXPECT_EQ(said[2 + k].size(), expected.size()) << said[2 + k];
  }
}

// The program itself, on a folder that once made it abort: it names the clip and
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
  const std::string said = reader.output();
  EXPECT_NE(said.find("; own recording " + clips.clip("x5").string() + " not used: "),
            std::string::npos)
      << said;
}

// Started with a recording of version 1.0.0 that cannot be moved, as another
// recording of its word is in the own folder now: it says so and ends with status 1,
// and both recordings stay.
TEST(CheckClips, TheProgramEndsWithStatusOneOnARecordingLeftInTheEarlierFolder) {
  using namespace std::chrono_literals;
  const ClipFolder clips;
  const fs::path earlier = clips.temp.path() / "baht-reader/clips";
  fs::create_directories(earlier);
  std::ofstream(earlier / "x5.wav") << "an older recording";
  baht::test::ChildProcess reader({BAHT_READER, "--check-clips"},
                                  {"XDG_DATA_HOME=" + clips.temp.path().string()});
  const auto status = reader.wait(30s);
  ASSERT_TRUE(status.has_value()) << "still checking";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << baht::test::describe(*status);
  EXPECT_EQ(reader.errors(), "baht-reader: Your recording " + (earlier / "x5.wav").string() +
                                 " stays where it is: " + clips.clip("x5").string() +
                                 " is another recording of that word\n");
  EXPECT_TRUE(fs::exists(earlier / "x5.wav"));
  EXPECT_NE(reader.output().find("x5: own " + clips.clip("x5").string() + "\n"), std::string::npos)
      << reader.output();
}

}  // namespace

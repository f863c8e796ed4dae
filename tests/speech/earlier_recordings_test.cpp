#include "speech/earlier_recordings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "permissions.h"
#include "speech/clips.h"
#include "test_files.h"

namespace baht {
namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A data home as version 1.0.0 left it, and an installation: the shipped clips, the
// own folder of this version, and the earlier folder with what a user kept there.
struct DataHome {
  DataHome() {
    fs::create_directories(folders.shipped);
    fs::create_directories(earlier);
    for (const Clip& clip : clip_table) {
      std::ofstream(clip_file(folders.shipped, clip)) << "shipped " << clip.name;
    }
  }
  void keep(const char* name, const std::string& bytes) const {
    std::ofstream(earlier / (std::string(name) + ".wav")) << bytes;
  }

  test::TempFolder temp;
  ClipFolders folders{temp.path() / "usr/share/baht-reader/clips",
                      temp.path() / "data/baht-reader/voice"};
  fs::path earlier = temp.path() / "data/baht-reader/clips";
};

// Every recording is in exactly one of the two folders, whole: nothing lost.
void expect_each_once(const DataHome& home, const std::map<std::string, std::string>& recordings) {
  for (const auto& [name, bytes] : recordings) {
    const fs::path before = home.earlier / name;
    const fs::path after = home.folders.own / name;
    SCOPED_TRACE(name);
    EXPECT_NE(fs::exists(before), fs::exists(after));
    EXPECT_EQ(contents(fs::exists(after) ? after : before), bytes);
  }
}

TEST(EarlierRecordings, MovesTheRecordingsAndNothingElseNeverOverAnother) {
  DataHome home;
  home.keep("x5", "my ห้า");
  home.keep("x6", "shipped x6");  // a copy of the shipped clip, not a recording
  home.keep("x7", "my old เจ็ด");
  home.keep("x8", "my แปด");
  std::ofstream(home.earlier / "notes.txt") << "not a clip";
  fs::create_directory(home.earlier / "x9.wav");  // not a file
  fs::create_directories(home.folders.own);
  std::ofstream(home.folders.own / "x7.wav") << "my new เจ็ด";  // recorded since
  std::ofstream(home.folders.own / "x8.wav") << "my แปด";      // a move cut short
  home.keep("x4", "my สี่");
  fs::create_symlink(home.earlier / "x4.wav", home.folders.own / "x4.wav");  // leads to it

  const EarlierRecordings found = move_earlier_recordings(home.folders, home.earlier);
  EXPECT_EQ(found.moved, "Moved your recordings from " + home.earlier.string() + " to " +
                             home.folders.own.string() + ": x5.wav x8.wav");
  ASSERT_EQ(found.left.size(), 2u);
  // In the clip table's order: สี่ before เจ็ด.
  EXPECT_EQ(found.left[1], "Your recording " + (home.earlier / "x7.wav").string() +
                               " stays where it is: " + (home.folders.own / "x7.wav").string() +
                               " is another recording of that word");
  EXPECT_EQ(contents(home.folders.own / "x4.wav"), "my สี่");

  EXPECT_EQ(contents(home.folders.own / "x5.wav"), "my ห้า");
  EXPECT_EQ(contents(home.folders.own / "x7.wav"), "my new เจ็ด");
  EXPECT_EQ(contents(home.folders.own / "x8.wav"), "my แปด");
  EXPECT_FALSE(fs::exists(home.folders.own / "x6.wav"));
  for (const char* stays : {"x4.wav", "x6.wav", "x7.wav", "notes.txt", "x9.wav"}) {
    EXPECT_TRUE(fs::exists(home.earlier / stays)) << stays;
  }
  EXPECT_FALSE(fs::exists(home.earlier / "x5.wav"));
  EXPECT_FALSE(fs::exists(home.earlier / "x8.wav"));
  EXPECT_EQ(contents(home.folders.shipped / "x6.wav"), "shipped x6");
}

// A clip of any version, such as one an installation of version 1.0.0 left there, is
// no recording, whatever its name and whatever this installation ships: it stays.
TEST(EarlierRecordings, AClipOfAnyVersionIsNoRecording) {
  DataHome home;
  const fs::path clips = BAHT_BUILD_TREE_CLIPS;
  fs::copy_file(clips / "x6.wav", home.earlier / "x5.wav");
  fs::copy_file(clips / "x7-connected.wav", home.earlier / "x7-connected.wav");
  home.keep("x8", "my แปด");
  const EarlierRecordings found = move_earlier_recordings(home.folders, home.earlier);
  EXPECT_EQ(found.moved, "Moved your recordings from " + home.earlier.string() + " to " +
                             home.folders.own.string() + ": x8.wav");
  EXPECT_TRUE(found.left.empty());
  EXPECT_EQ(contents(home.earlier / "x5.wav"), contents(clips / "x6.wav"));
  EXPECT_TRUE(fs::exists(home.earlier / "x7-connected.wav"));
  EXPECT_FALSE(fs::exists(home.folders.own / "x5.wav"));
  EXPECT_FALSE(fs::exists(home.folders.own / "x7-connected.wav"));
}

// Installed with the prefix ~/.local, the earlier folder is the shipped one: its
// clips are the installation's, whatever they hold.
TEST(EarlierRecordings, TheShippedFolderIsLeftAlone) {
  DataHome home;
  std::ofstream(home.earlier / "x5.wav") << "a clip of another version";
  const ClipFolders installed_in_the_data_home(home.earlier, home.folders.own);
  const EarlierRecordings found = move_earlier_recordings(installed_in_the_data_home, home.earlier);
  EXPECT_EQ(found.moved, "");
  EXPECT_TRUE(found.left.empty());
  EXPECT_EQ(contents(home.earlier / "x5.wav"), "a clip of another version");
  EXPECT_FALSE(fs::exists(home.folders.own));
}

// A move cut short (a failure, the program ended) leaves every recording whole in
// one folder or the other, and the next start moves the rest; the earlier folder
// goes once it is empty.
TEST(EarlierRecordings, AMoveCutShortLosesNothingAndTheNextStartFinishesIt) {
  DataHome home;
  const std::map<std::string, std::string> recordings{{"x1.wav", "my หนึ่ง"},
                                                      {"x2.wav", "my สอง"},
                                                      {"x3.wav", "my สาม"},
                                                      {"x4.wav", "my สี่"},
                                                      {"xbaht.wav", "my บาท"}};
  for (const auto& [name, bytes] : recordings) std::ofstream(home.earlier / name) << bytes;

  // Two moves made, then every one fails, as a full or failing disk would.
  static int moves_left;
  moves_left = 2;
  const detail::MoveFile failing = [](const fs::path& from, const fs::path& to) {
    return moves_left-- > 0 ? detail::move_without_replacing(from, to) : EIO;
  };
  const EarlierRecordings cut_short =
      detail::move_earlier_recordings(home.folders, home.earlier, failing);
  ASSERT_EQ(cut_short.left.size(), 3u);
  EXPECT_NE(cut_short.left[0].find("could not be moved to " + home.folders.own.string() +
                                   ": Input/output error"),
            std::string::npos)
      << cut_short.left[0];
  expect_each_once(home, recordings);

  const EarlierRecordings finished = move_earlier_recordings(home.folders, home.earlier);
  EXPECT_TRUE(finished.left.empty());
  expect_each_once(home, recordings);
  for (const auto& [name, bytes] : recordings) EXPECT_TRUE(fs::exists(home.folders.own / name));
  EXPECT_FALSE(fs::exists(home.earlier));
}

// The real failure of a folder that may not be written: nothing moves and nothing is
// lost, and once it may be written the next start moves them.
TEST(EarlierRecordings, AnUnwritableOwnFolderKeepsThemWhereTheyAre) {
  DataHome home;
  home.keep("x5", "my ห้า");
  fs::create_directories(home.folders.own);
  fs::permissions(home.folders.own, fs::perms::owner_read | fs::perms::owner_exec);
  {
    const test::PermissionsApply permissions;
    if (!permissions.failure().empty()) {
      fs::permissions(home.folders.own, fs::perms::owner_all);
      GTEST_SKIP() << "file permissions cannot be made to apply here: " << permissions.failure();
    }
    const EarlierRecordings found = move_earlier_recordings(home.folders, home.earlier);
    ASSERT_EQ(found.left.size(), 1u);
    EXPECT_NE(found.left[0].find("Permission denied"), std::string::npos) << found.left[0];
  }
  fs::permissions(home.folders.own, fs::perms::owner_all);
  expect_each_once(home, {{"x5.wav", "my ห้า"}});
  EXPECT_TRUE(move_earlier_recordings(home.folders, home.earlier).left.empty());
  EXPECT_EQ(contents(home.folders.own / "x5.wav"), "my ห้า");
}

}  // namespace
}  // namespace baht

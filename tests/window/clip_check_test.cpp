// baht-reader --check-clips: where each clip comes from, and whether any is missing.

#include "window/clip_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "speech/clips.h"
#include "test_files.h"

namespace {

namespace fs = std::filesystem;

TEST(CheckClips, SaysWhereEachClipComesFrom) {
  baht::test::TempFolder root;
  const baht::ClipFolders folders(root.path() / "shipped", root.path() / "own");
  fs::create_directories(folders.shipped);
  fs::create_directories(folders.own);
  for (const baht::Clip& clip : baht::clip_table) {
    std::ofstream(baht::clip_file(folders.shipped, clip)) << "shipped";
  }
  std::ofstream(folders.own / "x5.wav") << "own";

  std::ostringstream out;
  EXPECT_EQ(check_clips(folders, out), 0);
  const std::string shipped = folders.shipped.string();
  const std::string own = folders.own.string();
  std::string expected = "shipped clips: " + shipped + "\nown clips: " + own + "\n";
  for (const baht::Clip& clip : baht::clip_table) {
    const std::string name(clip.name);
    expected +=
        name + (name == "x5" ? ": own " + own : ": shipped " + shipped) + "/" + name + ".wav\n";
  }
  EXPECT_EQ(out.str(), expected);
}

TEST(CheckClips, FailsWhenAClipIsMissing) {
  baht::test::TempFolder root;
  for (const baht::Clip& clip : baht::clip_table) {
    if (clip.name != "xbaht") std::ofstream(baht::clip_file(root.path(), clip)) << "shipped";
  }
  std::ostringstream out;
  EXPECT_EQ(check_clips(baht::ClipFolders(root.path()), out), 1);
  EXPECT_NE(out.str().find("\nown clips: none\n"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("\nxbaht: missing " + (root.path() / "xbaht.wav").string() + "\n"),
            std::string::npos)
      << out.str();
}

}  // namespace

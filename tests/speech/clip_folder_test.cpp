#include "speech/clip_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "test_files.h"

namespace baht {
namespace {

namespace fs = std::filesystem;

// A user's home with a data folder, and an installation with its program.
struct Layout {
  test::TempFolder root;
  fs::path home = root.path() / "home";
  fs::path xdg = root.path() / "xdg";
  fs::path executable = root.path() / "usr/bin/baht-reader";
  fs::path user_voice = home / ".local/share/baht-reader/voice";
  fs::path xdg_voice = xdg / "baht-reader/voice";
  fs::path installed_clips = root.path() / "usr/share/baht-reader/clips";
  fs::path build_clips = root.path() / "build/share/baht-reader/clips";
};

TEST(ClipFolders, ShippedClipsComeFromTheFirstPlaceThatExists) {
  enum Place { installed, build };
  struct Case {
    const char* why;
    std::vector<Place> existing;
    Place expected;
  };
  const Case cases[] = {
      {"an installation's clips, beside its program", {installed, build}, installed},
      {"the build tree's copy is the last resort", {build}, build},
      {"with none there, the installed place", {}, installed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Layout layout;
    const fs::path places[] = {layout.installed_clips, layout.build_clips};
    for (const Place place : c.existing) fs::create_directories(places[place]);
    // A user's own folder, even a full one, never stands in for the shipped clips.
    fs::create_directories(layout.xdg_voice);

    const ClipFolders found = clip_folders(
        {layout.xdg.string(), layout.home.string(), layout.executable, layout.build_clips});
    EXPECT_EQ(found.shipped, places[c.expected]);
  }
}

// The own folder is where recordings go, so it is named whether or not it exists yet.
// The earlier one is where version 1.0.0 kept them.
TEST(ClipFolders, OwnRecordingsGoToTheDataHome) {
  Layout layout;
  fs::create_directories(layout.installed_clips);
  const fs::path local = layout.home / ".local";
  struct Case {
    const char* why;
    std::string xdg;
    std::string home;
    fs::path executable;
    fs::path own;
    fs::path earlier;
  };
  const fs::path user_earlier = layout.home / ".local/share/baht-reader/clips";
  const Case cases[] = {
      {"XDG_DATA_HOME", layout.xdg.string(), layout.home.string(), layout.executable,
       layout.xdg_voice, layout.xdg / "baht-reader/clips"},
      {"without XDG_DATA_HOME, ~/.local/share", "", layout.home.string(), layout.executable,
       layout.user_voice, user_earlier},
      {"a relative XDG_DATA_HOME counts as unset", "xdg", layout.home.string(), layout.executable,
       layout.user_voice, user_earlier},
      {"no data home at all", "", "", layout.executable, "", ""},
      // Installed with the prefix ~/.local, the program's clips are in the data home,
      // in a folder of their own: the recordings are apart from them.
      {"installed in ~/.local", "", layout.home.string(), local / "bin/baht-reader",
       layout.user_voice, user_earlier},
  };
  fs::create_directories(user_earlier);
  for (const auto& c : cases) {
    EXPECT_EQ(clip_folders({c.xdg, c.home, c.executable, ""}).own, c.own) << c.why;
    EXPECT_EQ(earlier_own_folder({c.xdg, c.home, c.executable, ""}), c.earlier) << c.why;
  }
  // An own folder that is the installed clips through a link: recording there would
  // replace them.
  fs::create_directories(layout.user_voice.parent_path());
  fs::create_directory_symlink(user_earlier, layout.user_voice);
  EXPECT_EQ(clip_folders({"", layout.home.string(), local / "bin/baht-reader", ""}).own, "");
}

TEST(ClipFolders, LeavesOutPlacesWhoseInputsAreUnknown) {
  struct Case {
    const char* why;
    ClipSearch search;
    std::vector<fs::path> folders;
  };
  const Case cases[] = {
      {"all known",
       {"/xdg", "/home/u", "/opt/br/bin/baht-reader", "/build/clips"},
       {"/opt/br/share/baht-reader/clips", "/build/clips"}},
      {"no program", {"", "", "", "/build/clips"}, {"/build/clips"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(shipped_clip_folders(c.search), c.folders) << c.why;
  }
}

// One recorded word and nineteen shipped: each clip is looked up on its own, so a
// single recording changes that word alone.
TEST(ClipSource, EachClipIsTheOwnRecordingElseTheShippedOne) {
  test::TempFolder root;
  const ClipFolders folders(root.path() / "shipped", root.path() / "own");
  fs::create_directories(folders.shipped);
  fs::create_directories(folders.own);
  for (const Clip& clip : clip_table) std::ofstream(clip_file(folders.shipped, clip)) << "shipped";
  std::ofstream(folders.own / "x5.wav") << "own";
  // Not recordings of a word: a folder by a clip's name, and a file by another name.
  fs::create_directory(folders.own / "x9.wav");
  std::ofstream(folders.own / "x6.WAV") << "own";
  // An installation missing a clip that has no recording either.
  fs::remove(folders.shipped / "x0.wav");

  ClipSources expected{};
  expected.fill(ClipSource::shipped);
  for (std::size_t k = 0; k < clip_table.size(); ++k) {
    const std::string_view name = clip_table[k].name;
    if (name == "x5") expected[k] = ClipSource::own;
    if (name == "x0") expected[k] = ClipSource::missing;
  }
  EXPECT_EQ(clip_sources(folders), expected);

  for (std::size_t k = 0; k < clip_table.size(); ++k) {
    const Clip& clip = clip_table[k];
    SCOPED_TRACE(clip.name);
    EXPECT_EQ(clip_source(folders, clip), expected[k]);
    const fs::path& from = expected[k] == ClipSource::own ? folders.own : folders.shipped;
    EXPECT_EQ(clip_path(folders, clip), clip_file(from, clip));
  }

  // With the recording gone, the word has its shipped clip again.
  fs::remove(folders.own / "x5.wav");
  EXPECT_EQ(clip_source(folders, *clip_for(words::ha)), ClipSource::shipped);
}

TEST(ClipSource, WithoutAnOwnFolderEveryClipIsShipped) {
  test::TempFolder root;
  std::ofstream(root.path() / "x5.wav") << "shipped";
  const ClipFolders folders(root.path());
  EXPECT_TRUE(folders.own.empty());
  EXPECT_EQ(clip_source(folders, *clip_for(words::ha)), ClipSource::shipped);
  EXPECT_EQ(clip_path(folders, *clip_for(words::ha)), root.path() / "x5.wav");
}

// The build tree mirrors an installation, so this test program, in the build tree's
// bin/, finds the copied clips beside it, whatever the user's folder holds.
TEST(ClipFolders, ThisProgramFindsTheBuildTreeCopyOfTheClips) {
  test::TempFolder data_home;
  ASSERT_EQ(setenv("XDG_DATA_HOME", data_home.path().c_str(), 1), 0);
  const fs::path own_voice = data_home.path() / "baht-reader/voice";
  fs::create_directories(own_voice);

  const ClipFolders found = clip_folders();
  EXPECT_EQ(found.shipped, fs::path(BAHT_BUILD_TREE_CLIPS));
  EXPECT_TRUE(fs::exists(found.shipped / "xbaht.wav")) << found.shipped;
  EXPECT_EQ(found.own, own_voice);
}

}  // namespace
}  // namespace baht

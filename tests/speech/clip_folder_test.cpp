#include "speech/clip_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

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
  fs::path user_clips = home / ".local/share/baht-reader/clips";
  fs::path xdg_clips = xdg / "baht-reader/clips";
  fs::path installed_clips = root.path() / "usr/share/baht-reader/clips";
  fs::path build_clips = root.path() / "build/share/baht-reader/clips";
};

TEST(ClipFolder, TakesTheFirstPlaceThatExists) {
  enum Place { xdg, user, installed, build, none };
  struct Case {
    const char* why;
    std::vector<Place> existing;
    bool xdg_set;
    Place expected;
  };
  const Case cases[] = {
      {"a user's own clips come first", {xdg, installed, build}, true, xdg},
      {"without XDG_DATA_HOME, the data home is ~/.local/share", {user, installed}, false, user},
      {"with XDG_DATA_HOME, ~/.local/share is not looked at", {user, installed}, true, installed},
      {"an installation's clips, beside its program", {installed, build}, true, installed},
      {"the build tree's copy is the last resort", {build}, true, build},
      {"with none there, the installed place", {}, true, installed},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    Layout layout;
    const fs::path places[] = {layout.xdg_clips, layout.user_clips, layout.installed_clips,
                               layout.build_clips};
    for (const Place place : c.existing) fs::create_directories(places[place]);
    const std::string xdg = c.xdg_set ? layout.xdg.string() : "";
    const std::string home = layout.home.string();

    EXPECT_EQ(clip_folder({xdg, home, layout.executable, layout.build_clips}), places[c.expected]);
  }
}

TEST(ClipFolder, LeavesOutPlacesWhoseInputsAreUnknown) {
  struct Case {
    const char* why;
    ClipSearch search;
    std::vector<fs::path> folders;
  };
  const Case cases[] = {
      {"all known",
       {"/xdg", "/home/u", "/opt/br/bin/baht-reader", "/build/clips"},
       {"/xdg/baht-reader/clips", "/opt/br/share/baht-reader/clips", "/build/clips"}},
      {"a relative XDG_DATA_HOME counts as unset",
       {"xdg", "/home/u", "", ""},
       {"/home/u/.local/share/baht-reader/clips"}},
      {"no home, no program", {"", "", "", "/build/clips"}, {"/build/clips"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(clip_folders(c.search), c.folders) << c.why;
  }
}

// The build tree mirrors an installation, so this test program, in the build tree's
// bin/, finds the copied clips beside it once the user's folder is out of the way.
TEST(ClipFolder, ThisProgramFindsTheBuildTreeCopyOfTheClips) {
  test::TempFolder empty_data_home;
  ASSERT_EQ(setenv("XDG_DATA_HOME", empty_data_home.path().c_str(), 1), 0);
  const fs::path found = clip_folder();
  EXPECT_EQ(found, fs::path(BAHT_BUILD_TREE_CLIPS));
  EXPECT_TRUE(fs::exists(found / "xbaht.wav")) << found;

  const fs::path own_voice = empty_data_home.path() / "baht-reader/clips";
  fs::create_directories(own_voice);
  EXPECT_EQ(clip_folder(), own_voice);
}

}  // namespace
}  // namespace baht

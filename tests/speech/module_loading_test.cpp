// The programs load their sound module only by its absolute path beside themselves,
// and only when it is a regular file, whatever the current folder and its
// neighbours hold.

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "child_process.h"
#include "test_files.h"

namespace baht::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A bound for a program that hangs, not a measure of speed.
constexpr auto hang = 10s;

struct Program {
  const char* name;
  fs::path file;
  std::vector<std::string> arguments;
  int status;         // its exit status without sound: --check-clips finds no clip playable
  std::string reads;  // what it writes on standard output all the same
};

std::vector<Program> programs() {
  std::vector<Program> found = {
      {"baht-words", BAHT_WORDS, {"--say", "21.50"}, 0, "ยี่สิบเอ็ดบาทห้าสิบสตางค์\n"}};
  if (std::string(BAHT_READER).empty()) return found;
  found.push_back({"baht-reader", BAHT_READER, {"--check-clips"}, 1, "xbaht: "});
  return found;
}

// Where the module of a program run from `folder`/bin would be.
fs::path module_beside(const fs::path& folder) {
  return folder / "lib/baht-reader/baht-sdl-sound.so";
}

// With /proc hidden the programs cannot tell where they run from. They must not
// then look for the module by a path relative to the current folder, where a hostile
// copy waits in ../lib/baht-reader: they say that sound is unavailable, and why, and
// go on.
TEST(ModuleLoading, WithoutProcNoModuleIsLoadedFromTheCurrentFolder) {
  TempFolder temp;
  const fs::path mark = temp.path() / "mark";
  fs::create_directories(module_beside(temp.path()).parent_path());
  fs::copy_file(BAHT_STAND_IN_MODULE, module_beside(temp.path()));
  fs::create_directory(temp.path() / "sub");

  // The module leaves its mark when loaded.
  ASSERT_EQ(setenv("BAHT_MODULE_MARK", mark.c_str(), 1), 0);
  void* loaded = ::dlopen(module_beside(temp.path()).c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(loaded, nullptr) << ::dlerror();
  ::dlclose(loaded);
  ASSERT_TRUE(fs::exists(mark)) << "the module leaves no mark";
  fs::remove(mark);

  ChildProcess probe({BAHT_UNSHARE, "-m", "true"}, {});
  const auto allowed = probe.wait(hang);
  if (!allowed || !WIFEXITED(*allowed) || WEXITSTATUS(*allowed) != 0) {
    GTEST_SKIP() << "mount namespaces are not allowed here: " << probe.errors();
  }
  for (const Program& program : programs()) {
    SCOPED_TRACE(program.name);
    const std::string command = "mount -t tmpfs none /proc && cd \"$0\" && exec \"$@\"";
    const std::string sub = (temp.path() / "sub").string();
    std::vector<std::string> argv = {BAHT_UNSHARE, "-m", "sh", "-c", command, sub, program.file};
    argv.insert(argv.end(), program.arguments.begin(), program.arguments.end());
    ChildProcess run(argv, {"SDL_AUDIODRIVER=dummy", "BAHT_MODULE_MARK=" + mark.string()});
    const auto status = run.wait(hang);
    ASSERT_TRUE(status.has_value()) << "still running";
#ifndef __SANITIZE_ADDRESS__
    // In the sanitizers' build LeakSanitizer, which needs /proc (for its options too),
    // fails the program as it ends.
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == program.status)
        << describe(*status) << "\n"
        << run.errors();
#endif
    EXPECT_FALSE(fs::exists(mark)) << "the module in ../lib was loaded";
    EXPECT_NE(run.output().find(program.reads), std::string::npos) << run.output();
    const std::string said = run.output() + run.errors();
    EXPECT_NE(said.find("/proc/self/exe"), std::string::npos) << said;
  }
}

// A FIFO where the module belongs is not waited on: the programs say so and go on.
TEST(ModuleLoading, AFifoAtTheModulesPlaceIsNotWaitedOn) {
  for (const Program& program : programs()) {
    SCOPED_TRACE(program.name);
    TempFolder temp;
    fs::create_directories(module_beside(temp.path()).parent_path());
    ASSERT_EQ(::mkfifo(module_beside(temp.path()).c_str(), 0644), 0);
    fs::create_directory(temp.path() / "bin");
    const fs::path alone = temp.path() / "bin" / program.file.filename();
    fs::copy_file(program.file, alone);
    fs::permissions(alone, fs::perms::owner_all);

    std::vector<std::string> argv = {alone.string()};
    argv.insert(argv.end(), program.arguments.begin(), program.arguments.end());
    ChildProcess run(argv, {"SDL_AUDIODRIVER=dummy"});
    const auto status = run.wait(hang);
    ASSERT_TRUE(status.has_value()) << "still running: waiting on the FIFO";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == program.status)
        << describe(*status) << "\n"
        << run.errors();
    EXPECT_NE(run.output().find(program.reads), std::string::npos) << run.output();
    const std::string said = run.output() + run.errors();
    EXPECT_NE(said.find("cannot load " + module_beside(temp.path()).string() +
                        ": it is not a regular file but a FIFO"),
              std::string::npos)
        << said;
  }
}

// A module in its place whose entry makes nothing: the line still says why there is
// no sound, once a run, and the readings are printed.
TEST(ModuleLoading, AModuleThatMakesNoSoundSaysSo) {
  TempFolder temp;
  const fs::path mark = temp.path() / "mark";
  fs::create_directories(module_beside(temp.path()).parent_path());
  fs::copy_file(BAHT_STAND_IN_MODULE, module_beside(temp.path()));
  fs::create_directory(temp.path() / "bin");
  const fs::path alone = temp.path() / "bin/baht-words";
  fs::copy_file(BAHT_WORDS, alone);

  ChildProcess run({alone.string(), "--say", "1", "2"}, {"BAHT_MODULE_MARK=" + mark.string()});
  const auto status = run.wait(hang);
  ASSERT_TRUE(status.has_value()) << "still running";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << describe(*status);
  EXPECT_TRUE(fs::exists(mark)) << "the module in its place was not loaded";
  EXPECT_EQ(run.output(), "หนึ่งบาท\nสองบาท\n");
  const std::string line =
      "No sound: the sound module's baht_make_sdl_sound made no sound operation\n";
  EXPECT_EQ(run.errors(), "baht-words: " + line);
}

}  // namespace
}  // namespace baht::test

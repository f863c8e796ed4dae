// baht-words --say speaks through the real player with the real clips: the capture of
// SDL's disk driver must hold the reading as one phrase, or word by word when slow.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "baht/amount.h"
#include "baht/utf8.h"
#include "baht/vocabulary.h"
#include "child_process.h"
#include "speech/clip_folder.h"
#include "speech/player.h"
#include "test_files.h"
#include "walks.h"

namespace {

namespace fs = std::filesystem;
using Samples = std::vector<std::int16_t>;

constexpr std::size_t max_gap = 22050 / 100;  // 10 ms at the clips' rate
// The device may play a buffer of silence while it starts, before the first clip.
constexpr std::size_t max_start = 22050 / 10;

// What baht-words writes to SDL's disk driver for `arguments`.
Samples speak(const std::string& arguments) {
  baht::test::TempFolder temp;
  const fs::path capture = temp.path() / "capture.raw";
  const std::string command = "SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + capture.string() +
                              " XDG_DATA_HOME=" + (temp.path() / "none").string() + " " +
                              BAHT_WORDS + " " + arguments + " >" + (temp.path() / "out").string() +
                              " 2>/dev/null";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  return baht::test::read_capture(capture);
}

Samples clip_samples(const fs::path& clip) {
  return baht::test::read_wav_samples(clip);
}

// Speaks `arguments` and checks that the capture holds the clips `names` whole, in
// order, each `gap` after the one before (10 ms to spare).
void expect_spoken(const std::string& arguments, const baht::test::Walk& names, std::size_t gap) {
  const Samples captured = speak(arguments);
  auto from = captured.begin();
  std::size_t sounding = 0;
  for (const std::string& name : names) {
    const Samples clip = clip_samples(fs::path(BAHT_CLIPS) / (name + ".wav"));
    ASSERT_FALSE(clip.empty()) << name;
    const auto found = std::search(from, captured.end(), clip.begin(), clip.end());
    ASSERT_NE(found, captured.end())
        << name << " is not whole in the capture after the clips before it";
    const auto distance = static_cast<std::size_t>(found - from);
    if (sounding == 0) {
      EXPECT_LE(distance, max_start) << "before " << name;
    } else {
      EXPECT_GE(distance + max_gap, gap) << "gap before " << name;
      EXPECT_LE(distance, gap + max_gap) << "gap before " << name;
    }
    from = found + static_cast<std::ptrdiff_t>(clip.size());
    sounding += clip.size();
  }
  EXPECT_GE(captured.size(), sounding);
}

// Slowly, each word is its clip in full, sample for sample, with the pause after it.
TEST(Say, SlowlySpeaksEveryWordInFullWithAPauseAfterIt) {
  const std::size_t pause = 22050 * baht::pause_between_slow_words.count() / 1000;
  expect_spoken("--rate slow --say 21.50", baht::test::walk_21_50, pause);
  // An amount in words is spoken as its figures are.
  expect_spoken("--rate=slow --words --say หนึ่งร้อยหนึ่ง", {"x1", "x100", "x01", "xbaht"}, pause);
}

// A whole reading is one phrase: at the pace of speech, each clip right after the one
// before, without gap or overlap, every clip but the last raised by its share of the
// drift, and the satang after a pause.
TEST(Say, SpeaksAReadingAsOnePhrase) {
  struct Case {
    std::u16string_view amount;
    double least_rate;  // syllables a second
  };
  // A reading runs at 4 syllables a second or more, unless it is so short that the
  // words said in full are most of it: บาท alone lasts 445 ms, and so a digit and
  // บาท take 0.6 s or more, and 21.50 the pause and two units in full for eight
  // syllables. These two are held to the rate these clips give them, so that no clip
  // or pause grows unnoticed; one clip per word, back to back, 21.50 ran at 3.04
  // syllables a second and 2 at 2.25.
  const Case cases[] = {{u"1234567.89", 4.0}, {u"999999999999999.99", 4.0},
                        {u"0.25", 4.0},       {u"11", 4.0},
                        {u"21.50", 3.6},      {u"2", 2.8}};
  for (const auto& [amount, least_rate] : cases) {
    const std::string typed = baht::utf8(amount);
    SCOPED_TRACE(typed);
    baht::SpokenWords words;
    std::u16string shown;
    (void)baht::readamount(amount, words, shown);
    const baht::Walk walk = baht::clip_files(words, baht::ClipFolders(BAHT_CLIPS));
    ASSERT_GE(walk.size(), 2U);

    const Samples captured = speak("--say " + typed);
    const auto first =
        std::find_if(captured.begin(), captured.end(), [](auto s) { return s != 0; });
    const auto last =
        std::find_if(captured.rbegin(), captured.rend(), [](auto s) { return s != 0; });
    ASSERT_NE(first, captured.end());
    const auto span = static_cast<double>(last.base() - first);

    // The length each step should take: the clip resampled, then its pause; the
    // first clip starts and the last ends on silence of their own fades.
    double expected = 0;
    std::size_t syllables = 0;
    for (const baht::ClipStep& step : walk) {
      const Samples clip = clip_samples(step.clip);
      expected += static_cast<double>(clip.size()) / step.pitch +
                  22050.0 * static_cast<double>(step.pause.count()) / 1000;
      syllables += step.clip.stem() == "xsatang" ? 2 : 1;  // สะ-ตางค์
    }
    const Samples first_clip = clip_samples(walk.front().clip);
    const Samples last_clip = clip_samples(walk.back().clip);
    const auto leading =
        std::find_if(first_clip.begin(), first_clip.end(), [](auto s) { return s != 0; }) -
        first_clip.begin();
    const auto trailing =
        std::find_if(last_clip.rbegin(), last_clip.rend(), [](auto s) { return s != 0; }) -
        last_clip.rbegin();
    expected -= static_cast<double>(leading + trailing);
    EXPECT_NEAR(span, expected, 22050 * 0.005) << "a gap or an overlap between clips";
    const double seconds = span / 22050;
    EXPECT_GE(static_cast<double>(syllables) / seconds, least_rate)
        << syllables << " syllables in " << seconds << " s";

    // The drift: the first word is played higher, the last at its own pitch and so
    // sample for sample.
    EXPECT_GT(walk.front().pitch, 1.05);
    EXPECT_EQ(walk.back().pitch, 1.0);
    EXPECT_NE(std::search(first, captured.end(), last_clip.begin(), last_clip.end()),
              captured.end());
    // The first clip is in the capture resampled: it matches the clip read at its
    // pitch far better than the clip as it is. It starts where its first sound does,
    // less its leading silence, resampled, which the capture may have begun inside.
    const auto start = first - std::min(static_cast<std::ptrdiff_t>(std::lround(
                                            static_cast<double>(leading) / walk.front().pitch)),
                                        first - captured.begin());
    const auto match = [&](double pitch) {
      double product = 0;
      double a = 0;
      double b = 0;
      for (std::size_t n = 0; n + 1 < static_cast<std::size_t>(first_clip.size() / pitch); ++n) {
        const double at = static_cast<double>(n) * pitch;
        const auto k = static_cast<std::size_t>(at);
        if (k + 1 >= first_clip.size() ||
            start + static_cast<std::ptrdiff_t>(n) >= captured.end()) {
          break;
        }
        const double x = first_clip[k] + (first_clip[k + 1] - first_clip[k]) * (at - k);
        const double y = *(start + static_cast<std::ptrdiff_t>(n));
        product += x * y;
        a += x * x;
        b += y * y;
      }
      return product / std::sqrt(a * b);
    };
    EXPECT_GT(match(walk.front().pitch), 0.9);
    EXPECT_LT(match(1.0), match(walk.front().pitch) - 0.2);

    // After บาท, when satang follow, the pause: the longest silence of the capture
    // lasts the pause and the silent hold of บาท's closure.
    const auto entries = words.entries();
    if (std::find(entries.begin(), entries.end() - 1, baht::words::baht) != entries.end() - 1) {
      const Samples baht_clip = clip_samples(fs::path(BAHT_CLIPS) / "xbaht.wav");
      const auto hold =
          std::find_if(baht_clip.rbegin(), baht_clip.rend(), [](auto s) { return s != 0; }) -
          baht_clip.rbegin();
      std::size_t longest = 0;
      std::size_t run = 0;
      for (auto at = first; at != last.base(); ++at) {
        run = *at == 0 ? run + 1 : 0;
        longest = std::max(longest, run);
      }
      const double pause_ms =
          static_cast<double>(longest - static_cast<std::size_t>(hold)) * 1000 / 22050;
      EXPECT_GE(pause_ms, 150);
      EXPECT_LE(pause_ms, 300);
    }
  }
}

// Runs `command` through the shell; what it wrote on standard output and error.
struct Ran {
  int status;
  std::string out;
  std::string err;
};
Ran run(const std::string& command, const fs::path& folder) {
  const fs::path out = folder / "out";
  const fs::path err = folder / "err";
  const int raw = std::system((command + " >" + out.string() + " 2>" + err.string()).c_str());
  auto slurp = [](const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

// SDL and the libraries it pulls in cost milliseconds to load: a run that speaks
// nothing must not load them.
TEST(Say, SdlIsLoadedOnlyWhenSomethingIsSpoken) {
  baht::test::TempFolder temp;
  struct Case {
    const char* arguments;
    bool loads_sdl;
  };
  // An empty amount reads as nothing, so nothing is spoken.
  const Case cases[] = {{"5", false}, {"--json 5", false}, {"--say ''", false}, {"--say 0", true}};
  for (const Case& c : cases) {
    // The dynamic loader names every library it loads.
    const Ran ran =
        run("SDL_AUDIODRIVER=dummy LD_DEBUG=libs " + std::string(BAHT_WORDS) + " " + c.arguments,
            temp.path());
    EXPECT_EQ(ran.status, 0) << c.arguments;
    EXPECT_EQ(ran.err.find("libSDL2") != std::string::npos, c.loads_sdl) << c.arguments;
  }
}

// Without the module or a device nothing can be spoken for any amount: the run says
// why once, and reads every amount.
TEST(Say, WithoutSoundTheRunSaysWhyOnceAndTheReadingsArePrinted) {
  baht::test::TempFolder temp;
  fs::create_directory(temp.path() / "bin");
  const fs::path alone = temp.path() / "bin/baht-words";
  fs::copy_file(BAHT_WORDS, alone);
  struct Case {
    const char* name;
    std::string command;
    std::string warning;
  };
  const Case cases[] = {
      {"without the sound module", alone.string(),
       "baht-words: No sound: cannot load " +
           (temp.path() / "lib/baht-reader/baht-sdl-sound.so").string()},
      {"without a sound device", "SDL_AUDIODRIVER=none-such " + std::string(BAHT_WORDS),
       "baht-words: No sound: SDL_InitSubSystem(SDL_INIT_AUDIO): Audio target 'none-such' not "
       "available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ran ran = run(c.command + " --say 1 2 3", temp.path());
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.out, "หนึ่งบาท\nสองบาท\nสามบาท\n");
    EXPECT_EQ(ran.err.find(c.warning), 0u) << ran.err;
    EXPECT_EQ(std::count(ran.err.begin(), ran.err.end(), '\n'), 1) << ran.err;
  }
}

// What the sound code has to say comes with the program's name before it, as the
// program's own messages do, so that a script's log tells who said it.
TEST(Say, EveryWarningStartsWithTheProgramsName) {
  baht::test::TempFolder temp;
  fs::create_directory(temp.path() / "bin");
  const fs::path alone = temp.path() / "bin/baht-words";
  fs::copy_file(BAHT_WORDS, alone);
  const fs::path own = temp.path() / "data/baht-reader/voice";
  fs::create_directories(own);
  std::ofstream(own / "x7.wav") << "not a WAV file";
  struct Case {
    const char* name;
    std::string command;
    std::string named;  // what the warning is about
  };
  const Case cases[] = {
      {"without the sound module", alone.string() + " --say 1", "baht-sdl-sound.so"},
      {"a clip that is no WAV file",
       "SDL_AUDIODRIVER=dummy XDG_DATA_HOME=" + (temp.path() / "data").string() + " " + BAHT_WORDS +
           " --say 7",
       "x7.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Ran ran = run(c.command, temp.path());
    EXPECT_EQ(ran.status, 0);
    EXPECT_NE(ran.err.find(c.named), std::string::npos) << ran.err;
    ASSERT_TRUE(ran.err.ends_with('\n')) << ran.err;
    for (std::size_t line = 0; line < ran.err.size(); line = ran.err.find('\n', line) + 1) {
      EXPECT_EQ(ran.err.compare(line, 12, "baht-words: "), 0) << ran.err.substr(line);
    }
  }
}

// Ctrl-C and SIGTERM end a walk under way at once, with the status their default
// action gives, however many amounts are still to be spoken. The walk is under way
// once SDL's device writes to its capture, by when SDL's audio has started.
TEST(Say, ASignalEndsTheWalkUnderWayWithItsStatus) {
  using namespace std::chrono_literals;
  for (const int signal_number : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(sigabbrev_np(signal_number));
    baht::test::TempFolder temp;
    const fs::path capture = temp.path() / "capture.raw";
    // Twenty of the longest readings: about four minutes of sound.
    std::vector<std::string> argv = {BAHT_WORDS, "--say"};
    argv.insert(argv.end(), 20, "999999999999999.99");
    baht::test::ChildProcess words(
        argv, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + capture.string(),
               "SDL_DISKAUDIODELAY", "XDG_DATA_HOME=" + (temp.path() / "none").string()});
    ASSERT_TRUE(baht::test::wait_until_written(capture, 10s)) << words.errors();

    words.send(signal_number);
    // A bound for a hang, not a measure of speed: the walks left last minutes.
    const auto status = words.wait(10s);
    ASSERT_TRUE(status.has_value()) << "still speaking after the signal";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal_number)
        << baht::test::describe(*status);
  }
}

}  // namespace

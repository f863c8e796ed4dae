#include "speech/player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "baht/amount.h"
#include "baht/utf8.h"
#include "baht/vocabulary.h"
#include "recording_sound.h"
#include "speech/clips.h"
#include "test_files.h"
#include "walks.h"

namespace baht {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Names = std::vector<std::string>;

const std::filesystem::path folder = "/clips";

SpokenWords read(std::u16string_view typed) {
  SpokenWords words;
  std::u16string shown;
  (void)readamount(typed, words, shown);
  return words;
}

// The walk's failures are the sound's own, passed on.
TEST(PlayWords, PlaysTheClipsOfAReadingInOrderThenFinishes) {
  struct Case {
    std::u16string_view typed;
    Names clips;
  };
  const Case cases[] = {
      {u"21.50", test::walk_21_50},
      {u"1.5", {"x1", "xbaht", "x5", "x10", "xsatang"}},
      {u"0.05", {"x5", "xsatang"}},
      {u"0", {"x0", "xbaht"}},  // what the window shows when it starts
      {u"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(utf8(c.typed));
    RecordingSound sound;
    sound.failures = {{SoundCause::clip_skipped, "/clips/x5.wav: it cannot be opened"}};
    EXPECT_EQ(playwords(read(c.typed), folder, sound), sound.failures);

    EXPECT_EQ(sound.names(), c.clips);
    for (const auto& clip : sound.played) {
      EXPECT_EQ(clip, folder / (clip.stem().string() + ".wav"));
    }
    EXPECT_EQ(sound.finishes, 1);
    EXPECT_EQ(sound.played_before_finish, c.clips.size());
  }
}

TEST(PlayWords, WalksEverySlotNotOnlyTheCountedOnes) {
  SpokenWords words;
  words.wordlist[0] = words::ha;
  words.wordlist[SpokenWords::slot_count - 1] = words::baht;
  words.wordcount = 0;

  RecordingSound sound;
  (void)playwords(words, folder, sound);
  EXPECT_EQ(sound.names(), (Names{"x5", "xbaht"}));
}

TEST(PlayWords, OnlyExactWordsOfTheTableSound) {
  // Texts close to words of the table: a prefix, words with something after them, and
  // ยี่ with its two marks the other way round. Only ยี่ as the vocabulary spells it
  // (sara ii, then mai ek) sounds.
  const std::u16string_view texts[] = {u"บา", u"บาท ", u"\u0e2b\u0e49\u0e32\u0e32",
                                       u"\u0e22\u0e48\u0e35", u"\u0e22\u0e35\u0e48"};
  SpokenWords words;
  for (const auto text : texts) words.append(text);

  RecordingSound sound;
  (void)playwords(words, folder, sound);
  EXPECT_EQ(sound.names(), (Names{"x20"}));
}

// A folder of stand-in clips: every form of every word, each file saying whose it is.
ClipFolders folders_with_every_form(const test::TempFolder& root) {
  const ClipFolders folders(root.path() / "shipped", root.path() / "own");
  fs::create_directories(folders.own);
  fs::create_directories(folders.shipped);
  for (const Clip& clip : clip_forms) std::ofstream(clip_file(folders.shipped, clip)) << "shipped";
  return folders;
}

// Inside a reading each word is said in its connected form, บาท before the satang and
// the last word in full; the pitch drifts down to the last word's own, and บาท is
// followed by the pause.
TEST(PlayWords, SpeaksAReadingAsOnePhrase) {
  test::TempFolder root;
  const ClipFolders folders = folders_with_every_form(root);
  struct Case {
    std::u16string_view typed;
    Names clips;
  };
  const Case cases[] = {
      {u"21.50",
       {"x20-connected", "x10-connected", "x01-connected", "xbaht", "x5-connected", "x10-connected",
        "xsatang"}},
      {u"21", {"x20-connected", "x10-connected", "x01-connected", "xbaht"}},
      {u"0.05", {"x5-connected", "xsatang"}},
      {u"0", {"x0-connected", "xbaht"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(utf8(c.typed));
    RecordingSound sound;
    (void)playwords(read(c.typed), folders, sound);
    EXPECT_EQ(sound.names(), c.clips);
    ASSERT_EQ(sound.steps.size(), c.clips.size());
    EXPECT_NEAR(sound.steps.front().pitch, std::pow(2.0, phrase_drift_semitones / 12), 1e-12);
    EXPECT_EQ(sound.steps.back().pitch, 1.0);
    for (std::size_t k = 0; k < sound.steps.size(); ++k) {
      if (k > 0) {
        EXPECT_LT(sound.steps[k].pitch, sound.steps[k - 1].pitch) << k;
      }
      const bool before_satang = c.clips[k] == "xbaht" && k + 1 < c.clips.size();
      EXPECT_EQ(sound.steps[k].pause, before_satang ? pause_after_baht : 0ms) << k;
    }
  }
}

// Slowly, for learners: every word in full, at its own pitch, with a pause after each
// but the last.
TEST(PlayWords, SpeaksSlowlyWordByWord) {
  test::TempFolder root;
  const ClipFolders folders = folders_with_every_form(root);
  RecordingSound sound;
  (void)playwords(read(u"21.50"), folders, sound, Pace::slow);
  EXPECT_EQ(sound.names(), test::walk_21_50);
  for (std::size_t k = 0; k < sound.steps.size(); ++k) {
    EXPECT_EQ(sound.steps[k].pitch, 1.0);
    EXPECT_EQ(sound.steps[k].pause, k + 1 < sound.steps.size() ? pause_between_slow_words : 0ms);
  }
}

// Each word from its own recording when there is one, the connected form too: an own
// connected form first, else the own recording of the word in full (a user who
// records only the words on their own still hears their voice in every word), else
// the shipped connected form; and a recording is heard from the next walk on.
TEST(PlayWords, PlaysEachWordsOwnRecordingElseItsShippedClip) {
  test::TempFolder root;
  const ClipFolders folders = folders_with_every_form(root);
  const SpokenWords words = read(u"21.50");

  RecordingSound before;
  (void)playwords(words, folders, before);
  std::ofstream(folders.own / "x10.wav") << "own";
  std::ofstream(folders.own / "x5-connected.wav") << "own";
  std::ofstream(folders.own / "xsatang.wav") << "own";
  RecordingSound after;
  (void)playwords(words, folders, after);

  const fs::path& own = folders.own;
  const fs::path& shipped = folders.shipped;
  EXPECT_EQ(before.played,
            (std::vector<fs::path>{shipped / "x20-connected.wav", shipped / "x10-connected.wav",
                                   shipped / "x01-connected.wav", shipped / "xbaht.wav",
                                   shipped / "x5-connected.wav", shipped / "x10-connected.wav",
                                   shipped / "xsatang.wav"}));
  EXPECT_EQ(after.played, (std::vector<fs::path>{shipped / "x20-connected.wav", own / "x10.wav",
                                                 shipped / "x01-connected.wav",
                                                 shipped / "xbaht.wav", own / "x5-connected.wav",
                                                 own / "x10.wav", own / "xsatang.wav"}));
  // Without its connected form shipped, a word is said in full.
  fs::remove(shipped / "x20-connected.wav");
  RecordingSound without;
  (void)playwords(words, folders, without);
  EXPECT_EQ(without.played.front(), shipped / "x20.wav");
}

// A walk plays the clip of every entry of the list that is a word, to the last slot:
// in a folder without connected forms, each word's citation form.
TEST(PlayWords, PlaysTheClipOfEveryEntryToTheLastSlot) {
  SpokenWords sparse;  // a word past wordcount, the case a walk by count would miss
  sparse.wordlist[SpokenWords::slot_count - 1] = words::satang;
  const SpokenWords lists[] = {
      read(u"21.50"), read(u"100000000000001.01"), read(u"0"), read(u""), read(u"-1"), sparse};
  for (const auto& words : lists) {
    RecordingSound sound;
    (void)playwords(words, folder, sound);
    EXPECT_EQ(test::walk_of(words), sound.names());
  }
}

}  // namespace
}  // namespace baht

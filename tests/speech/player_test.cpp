#include "speech/player.h"

#include <gtest/gtest.h>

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
using Names = std::vector<std::string>;

const std::filesystem::path folder = "/clips";

SpokenWords read(std::u16string_view typed) {
  SpokenWords words;
  std::u16string shown;
  (void)readamount(typed, words, shown);
  return words;
}

Names as_strings(const std::vector<std::string_view>& views) {
  return {views.begin(), views.end()};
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

// Each word from its own recording when there is one: one recorded word, nineteen
// shipped, and the recording heard from the next walk on.
TEST(PlayWords, PlaysEachWordsOwnRecordingElseItsShippedClip) {
  test::TempFolder root;
  const ClipFolders folders(root.path() / "shipped", root.path() / "own");
  fs::create_directories(folders.own);
  fs::create_directories(folders.shipped);
  for (const Clip& clip : clip_table) std::ofstream(clip_file(folders.shipped, clip)) << "shipped";
  const SpokenWords words = read(u"21.50");

  RecordingSound before;
  (void)playwords(words, folders, before);
  std::ofstream(folders.own / "x10.wav") << "own";
  RecordingSound after;
  (void)playwords(words, folders, after);

  const fs::path& own = folders.own;
  const fs::path& shipped = folders.shipped;
  EXPECT_EQ(before.played,
            (std::vector<fs::path>{shipped / "x20.wav", shipped / "x10.wav", shipped / "x01.wav",
                                   shipped / "xbaht.wav", shipped / "x5.wav", shipped / "x10.wav",
                                   shipped / "xsatang.wav"}));
  EXPECT_EQ(after.played,
            (std::vector<fs::path>{shipped / "x20.wav", own / "x10.wav", shipped / "x01.wav",
                                   shipped / "xbaht.wav", shipped / "x5.wav", own / "x10.wav",
                                   shipped / "xsatang.wav"}));
}

TEST(ClipNames, NameWhatAWalkPlays) {
  SpokenWords sparse;  // a word past wordcount, the case a walk by count would miss
  sparse.wordlist[SpokenWords::slot_count - 1] = words::satang;
  const SpokenWords lists[] = {
      read(u"21.50"), read(u"100000000000001.01"), read(u"0"), read(u""), read(u"-1"), sparse};
  for (const auto& words : lists) {
    RecordingSound sound;
    (void)playwords(words, folder, sound);
    EXPECT_EQ(as_strings(clipnames(words)), sound.names());
  }
}

}  // namespace
}  // namespace baht

#!/usr/bin/env python3
"""The table of the words, data/words.tsv, against itself and the clips.

Every list of the words is made from one row per word, so what can still disagree is
within a row: the tones the recorder shows (the tones column) against the tone numbers
the voice is given in the phonemes, which the clips are shaped to, and against the tone
marks of the romanisation the recorder shows beside them. And the clips folder must
hold exactly the clips the table names, each word's citation and connected forms.

Usage: words_table_test.py [CLIP_FOLDER]
"""
import re
import sys
import unicodedata
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(ROOT / "data"))
import words_table  # noqa: E402

CLIP_FOLDER = ROOT / "clips"

# The voice's tone numbers, as the phonemes carry them at the end of each syllable.
VOICE_TONES = {"1": "rising", "2": "low", "3": "mid", "4": "high", "5": "falling"}
# The romanisation's tone marks; a syllable without one is mid.
MARKS = {"\u0300": "low", "\u0301": "high", "\u0302": "falling", "\u030C": "rising"}


def romanised_tones(romanisation):
    tones = []
    for syllable in romanisation.split("-"):
        marks = [MARKS[c] for c in unicodedata.normalize("NFD", syllable) if c in MARKS]
        tones.append(marks[0] if len(marks) == 1 else "mid" if not marks else None)
    return tones


class WordsTable(unittest.TestCase):
    def setUp(self):
        self.rows = words_table.rows()

    def test_names_words_and_clips_are_each_once(self):
        for column in ("name", "word", "clip"):
            fields = [row[column] for row in self.rows]
            self.assertEqual(len(fields), len(set(fields)), column)
        clips = [row["clip"] for row in self.rows] + self.connected()
        self.assertEqual(len(clips), len(set(clips)), "clip and connected")
        for row in self.rows:
            self.assertRegex(row["name"], r"^[a-z_][a-z0-9_]*$")
            self.assertRegex(row["clip"], r"^x[0-9a-z]+$")
            self.assertRegex(row["connected"], r"^(x[0-9a-z]+-connected|-)$")
            # Thai letters alone: nothing in a word needs escaping anywhere.
            self.assertTrue(row["word"] and all("\u0E00" <= c <= "\u0E7F" for c in row["word"]),
                            row["name"])

    def test_the_recorder_shows_the_tones_the_clips_are_shaped_to(self):
        for row in self.rows:
            tones = row["tones"].split(", ")
            with self.subTest(word=row["name"]):
                self.assertTrue(set(tones) <= set(VOICE_TONES.values()), row["tones"])
                self.assertEqual([VOICE_TONES[d] for d in re.findall(r"[0-9]", row["phonemes"])],
                                 tones, "the phonemes' tone numbers")
                self.assertEqual(romanised_tones(row["romanisation"]), tones,
                                 "the romanisation's tone marks")

    def connected(self):
        return [row["connected"] for row in self.rows if row["connected"] != "-"]

    def test_the_clips_folder_holds_the_clips_of_the_table(self):
        self.assertEqual(sorted(path.stem for path in CLIP_FOLDER.glob("*.wav")),
                         sorted([row["clip"] for row in self.rows] + self.connected()))


if __name__ == "__main__":
    if len(sys.argv) > 1:
        CLIP_FOLDER = Path(sys.argv.pop(1))
    unittest.main()

#!/usr/bin/env python3
"""How many near-identical neighbouring periods espeak-ng's Thai voice makes itself:
the measure the clip check holds the clips to (check_clips.repeated_periods), taken
on every word of the table as the voice speaks it, trimmed, before any shaping. The
check's ceiling is the highest of these plus a margin, so that the shaping and the
lengthening add no buzz of their own.

Usage: voice_texture.py [--praat PROGRAM] [FOLDER]
  FOLDER  measure its clips instead (the committed ones, or those of a release before)
Prints each word's share and the highest.
"""
import argparse
import subprocess
import sys
import tempfile
from pathlib import Path

import check_clips

SPEEDS = {"citation": 175, "connected": 290}  # as clips/make-clips.sh speaks them


def speak(phonemes, speed, target):
    raw = target.with_suffix(".raw.wav")
    subprocess.run(["espeak-ng", "-m", "-v", "th", "-s", str(speed), "-w", str(raw),
                    f'<speak><prosody range="x-high">[[{phonemes}]] </prosody></speak>'],
                   check=True)
    subprocess.run(["sox", "-D", str(raw), str(target), "silence", "1", "0", "0.1%", "reverse",
                    "silence", "1", "0", "0.1%", "reverse"], check=True)
    raw.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--praat", default="praat")
    parser.add_argument("folder", type=Path, nargs="?")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as temp:
        folder = args.folder
        if folder is None:
            folder = Path(temp)
            for row in check_clips.words_table.rows():
                speak(row["phonemes"], SPEEDS["citation"], folder / f"{row['clip']}.wav")
                if row["connected"] != "-":
                    speak(row["phonemes"], SPEEDS["connected"], folder / f"{row['connected']}.wav")
        paths = sorted(path for path in folder.glob("*.wav") if path.stem in check_clips.CLIPS)
        frames = check_clips.read_frames(args.praat, paths)
        shares = {}
        for path in paths:
            samples, problems = check_clips.read_samples(path)
            if problems:
                print(f"{path.name}: {problems}", file=sys.stderr)
                continue
            clip = check_clips.CLIPS[path.stem]
            found = check_clips.rhymes(frames.get(path.stem, []), len(clip.tones))
            second = check_clips.second_pitch(samples, check_clips.FORMAT["rate"])
            shares[path.name] = check_clips.repeated_periods(
                second, samples, check_clips.FORMAT["rate"],
                [(r["vowel"][0], r["voice_end"]) for r in found])
        for name, share in shares.items():
            print(f"{name:24} {share:4.0%}")
        worst = max(shares, key=shares.get)
        print(f"highest: {shares[worst]:.0%} ({worst})")


if __name__ == "__main__":
    main()

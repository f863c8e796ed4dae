#!/usr/bin/env python3
"""Measures the pitch jumps at the joins between the words of readings, spoken with
the clips of a folder as the player speaks them, and fails when they are too large.

The player (speech/player.cpp, js/page/player.js) says every word of a reading in
its connected form but the last, and บาท before the satang, which it says in their
citation form and follows with a pause; it plays each word higher than the last by
its share of the phrase's drift, by resampling. At each join with no pause between,
the jump is the pitch where the voicing of the next word starts, less the pitch
where the voicing of the word before ends, in semitones, each as played. The pitch
is Praat's (frames.praat, 10 ms steps), the median of the first or last three
frames of the clip's first or last voiced run. Over the joins of all the readings
the median jump must stay within MEDIAN_MAX_ST and nine in ten within P90_MAX_ST:
a Thai phrase runs on from one word's pitch into the next, and a word that starts
again far from where the last ended is heard as a new utterance. A jump across a
voiceless onset or a stop's closure is still one: the voicing stops for a few tens
of ms, the pitch it picks up again with is what is heard as a jump.

With --clip-per-word, every word is its one clip at its own pitch, back to back, as
players spoke before the clips had connected forms.

Usage: check_joins.py [--praat PROGRAM] [--baht-words PROGRAM] [--clip-per-word]
                      [--show] FOLDER AMOUNT...
Reads the amounts with baht-words --json for the clips of their readings. Prints the
figures (--show: every join too); exits 1 when a bound is passed.
"""
import argparse
import json
import math
import os
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

from check_clips import read_frames, voiced_runs

# As the player speaks (speech/player.h).
DRIFT_ST = 1.5
PAUSED_AFTER = "xbaht"
MEDIAN_MAX_ST = 1.5
P90_MAX_ST = 3.0
EDGE_FRAMES = 3


def semitones(hz):
    return 12 * math.log2(hz)


def edges(frames):
    """The pitch (semitones from 1 Hz) where the clip's voicing starts and ends."""
    runs = voiced_runs(frames)
    first = [frame["hz"] for frame in runs[0][:EDGE_FRAMES]]
    last = [frame["hz"] for frame in runs[-1][-EDGE_FRAMES:]]
    return semitones(statistics.median(first)), semitones(statistics.median(last))


def steps(clips, folder, clip_per_word):
    """(clip, pitch shift in semitones, whether a pause follows) for each word."""
    if clip_per_word:
        return [(clip, 0.0, False) for clip in clips]
    result = []
    for k, clip in enumerate(clips):
        last = k == len(clips) - 1
        before_pause = clip == PAUSED_AFTER and not last
        connected = f"{clip}-connected"
        if not (last or before_pause) and (folder / f"{connected}.wav").is_file():
            clip = connected
        ahead = (len(clips) - 1 - k) / (len(clips) - 1) if len(clips) > 1 else 0
        result.append((clip, DRIFT_ST * ahead, before_pause))
    return result


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--praat", default="praat")
    parser.add_argument("--clip-per-word", action="store_true")
    parser.add_argument("--show", action="store_true")
    parser.add_argument("--baht-words", default="baht-words")
    parser.add_argument("folder", type=Path)
    parser.add_argument("amounts", nargs="+")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as nowhere:
        # No recordings of the user's own: the shipped clips' names.
        out = subprocess.run([args.baht_words, "--json", *args.amounts], capture_output=True,
                             text=True, check=True, env={**os.environ, "XDG_DATA_HOME": nowhere})
    readings = [json.loads(line) for line in out.stdout.splitlines()]
    names = sorted({p.stem for p in args.folder.glob("*.wav")})
    frames = read_frames(args.praat, [args.folder / f"{name}.wav" for name in names])
    pitch = {name: edges(frames[name]) for name in names}

    jumps = []
    for reading in readings:
        walk = steps(reading["clips"], args.folder, args.clip_per_word)
        for (a, shift_a, paused), (b, shift_b, _) in zip(walk, walk[1:]):
            if paused:
                continue
            jump = (pitch[b][0] + shift_b) - (pitch[a][1] + shift_a)
            jumps.append(abs(jump))
            if args.show:
                print(f"{reading['amount']:>20}  {a:>20} -> {b:<20} {jump:+5.1f} st")
    if not jumps:
        print("no joins to measure", file=sys.stderr)
        return 1
    median = statistics.median(jumps)
    p90 = statistics.quantiles(jumps, n=10)[-1]
    print(f"{len(jumps)} joins in {len(readings)} readings: median {median:.2f} st, "
          f"nine in ten within {p90:.2f} st, largest {max(jumps):.2f} st, "
          f"{sum(j >= 3 for j in jumps)} of 3 st or more")
    failures = []
    if median > MEDIAN_MAX_ST:
        failures.append(f"the median jump, {median:.2f} st, passes {MEDIAN_MAX_ST} st")
    if p90 > P90_MAX_ST:
        failures.append(f"one join in ten jumps by more than {P90_MAX_ST} st ({p90:.2f} st)")
    for failure in failures:
        print(f"FAIL {failure}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

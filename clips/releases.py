#!/usr/bin/env python3
"""Closes the gaps of digital silence that espeak-ng leaves inside a stop's release.

The voice writes an unaspirated stop as a burst, then 13 to 18 ms of exact zeros, then
the vowel: a silence no mouth makes, which also puts the onset of the voice 15 to
20 ms later than a Thai p or k has it. A run of zeros that follows a burst (less than
BURST_S of sound after silence or the start) and is followed by sound is cut out; the
silent closure of a stop, which follows a vowel, stays.

Usage: releases.py INPUT OUTPUT   (mono 16-bit PCM WAV files)
Prints the milliseconds cut.
"""
import array
import sys
import wave

BURST_S = 0.040
SHORTEST_GAP_S = 0.001


def zero_runs(samples):
    """(start, end) of every run of exact zeros."""
    runs, start = [], None
    for i, sample in enumerate(samples):
        if sample == 0 and start is None:
            start = i
        elif sample != 0 and start is not None:
            runs.append((start, i))
            start = None
    if start is not None:
        runs.append((start, len(samples)))
    return runs


def release_gaps(samples, rate):
    """The runs of zeros inside releases, to be cut."""
    gaps, sound_from = [], 0
    for start, end in zero_runs(samples):
        if end - start < SHORTEST_GAP_S * rate:
            continue
        if 0 < start - sound_from < BURST_S * rate and end < len(samples):
            gaps.append((start, end))
        sound_from = end
    return gaps


def main():
    source, target = sys.argv[1:3]
    with wave.open(source, "rb") as wav:
        params = wav.getparams()
        samples = array.array("h")
        samples.frombytes(wav.readframes(wav.getnframes()))
    gaps = release_gaps(samples, params.framerate)
    kept = array.array("h")
    at = 0
    for start, end in gaps:
        kept.extend(samples[at:start])
        at = end
    kept.extend(samples[at:])
    with wave.open(target, "wb") as wav:
        wav.setparams(params)
        wav.writeframes(kept.tobytes())
    print(round(sum(end - start for start, end in gaps) * 1000 / params.framerate))


if __name__ == "__main__":
    main()

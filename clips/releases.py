#!/usr/bin/env python3
"""Closes the gaps of digital silence that espeak-ng leaves inside a stop's release, and
takes the release of a word's first stop apart from the voice that follows it.

The voice writes an unaspirated stop as a burst, then 13 to 18 ms of exact zeros, then
the vowel: a silence no mouth makes, which also puts the onset of the voice 15 to
20 ms later than a Thai p or k has it. A run of zeros that follows a burst (less than
BURST_S of sound after silence or the start) and is followed by sound is cut out; the
silent closure of a stop, which follows a vowel, stays.

With --initial-release, the burst that starts the word is written to a file of its
own, cut to at most --longest seconds (its last millisecond faded), and left out of
OUTPUT, which then starts with the voice: the pitch shaping's overlap-add smears a
burst at the very start of a sound over its first milliseconds, so the burst is put
back in front of the shaped word instead. How long it lasts is the stop's onset time:
a Thai p begins to sound about 6 ms after its release, the voice's burst lasts 17 ms.

Usage: releases.py INPUT OUTPUT [--initial-release FILE [--longest SECONDS]]
       (mono 16-bit PCM WAV files)
Prints the milliseconds cut.
"""
import argparse
import array
import sys
import wave

BURST_S = 0.040
SHORTEST_GAP_S = 0.001
FADE_S = 0.001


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


def release_bursts(samples, rate):
    """(burst start, gap start, gap end) of every run of zeros inside a release."""
    found, sound_from = [], 0
    for start, end in zero_runs(samples):
        if end - start < SHORTEST_GAP_S * rate:
            continue
        if 0 < start - sound_from < BURST_S * rate and end < len(samples):
            found.append((sound_from, start, end))
        sound_from = end
    return found


def release_gaps(samples, rate):
    """The runs of zeros inside releases, to be cut."""
    return [(start, end) for _, start, end in release_bursts(samples, rate)]


def initial_release(samples, rate, bursts, longest):
    """The burst that starts the word, at most `longest` seconds of it, its end faded
    where it is cut; None when the word does not start with one."""
    if not bursts or bursts[0][0] != 0:
        return None
    end = bursts[0][1] if longest is None else min(bursts[0][1], round(longest * rate))
    release = samples[:end]
    if end < bursts[0][1]:
        fade = round(FADE_S * rate)
        for k in range(min(fade, end)):
            release[end - 1 - k] = int(release[end - 1 - k] * k / fade)
    return release


def write(path, params, samples):
    with wave.open(path, "wb") as wav:
        wav.setparams(params)
        wav.writeframes(samples.tobytes())


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("input")
    parser.add_argument("output")
    parser.add_argument("--initial-release")
    parser.add_argument("--longest", type=float)
    args = parser.parse_args()
    with wave.open(args.input, "rb") as wav:
        params = wav.getparams()
        samples = array.array("h")
        samples.frombytes(wav.readframes(wav.getnframes()))
    bursts = release_bursts(samples, params.framerate)
    at = 0
    if args.initial_release:
        release = initial_release(samples, params.framerate, bursts, args.longest)
        if release is None:
            sys.exit(f"releases.py: {args.input} does not start with a release")
        write(args.initial_release, params, release)
        at = bursts[0][1]
    kept = array.array("h")
    for _, start, end in bursts:
        kept.extend(samples[at:start])
        at = end
    kept.extend(samples[at:])
    write(args.output, params, kept)
    print(round(sum(end - start for _, start, end in bursts) * 1000 / params.framerate))


if __name__ == "__main__":
    main()

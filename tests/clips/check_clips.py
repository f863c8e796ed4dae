#!/usr/bin/env python3
"""Measures the word clips in a folder and fails when any does not sound right.

Every clip must be a mono 16-bit 22050 Hz PCM WAV file that never reaches full scale,
with its loudest 50 ms at -14 dBFS. Over the voiced part of each syllable's rhyme its
pitch must follow the shape of the syllable's tone (the shapes file gives each shape
as points in semitones from the voice's mid level, at fractions of the rhyme): a
correlation of at least 0.8, a movement of at least 75 % of the shape's range, and
no other tone's shape nearer. A word that ends in a stop must stay silent once the
stop has closed: Thai final stops are not released.

Pitch, intensity, harmonics-to-noise ratio and cepstral peak prominence come from
Praat (frames.praat); the rest is measured here. The voice's mid level is the level at which the mid tone's
shape fits the folder's mid-tone rhymes best, so that the check fits any voice.

Pitch resynthesis can leave artifacts, so the check also fails on a clip that starts
or ends on a click, or whose silences sit off zero (a step in the DC offset clicks
where the silence meets the sound).

Usage: check_clips.py [--shapes FILE] [--praat PROGRAM] FOLDER
Prints one line of figures per clip, then every failure; exits 1 when there is any.
"""
import argparse
import array
import bisect
import math
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import wave
from pathlib import Path

HERE = Path(__file__).resolve().parent
DEFAULT_SHAPES = HERE.parent.parent / "clips" / "tone-shapes.tsv"

sys.path.insert(0, str(HERE.parent.parent / "data"))
import words_table  # noqa: E402

# The word of every clip, the tone of each of its syllables, and whether it ends in a
# stop (p, t, k), from the table of the words.
CLIPS = {row["clip"]: (row["word"], row["tones"].split(", "),
                       re.search(r"[ptk][0-9]$", row["phonemes"]) is not None)
         for row in words_table.rows()}

FORMAT = {"channels": 1, "sample_width": 2, "rate": 22050}
FULL_SCALE = 32768
TARGET_LOUDNESS_DB = -14.0
LOUDNESS_TOLERANCE_DB = 0.25
MIN_CORRELATION = 0.8
MIN_MOVEMENT = 0.75  # of the shape's range
# The rhyme's voiced part starts where the syllable comes within this much of its
# loudest frame: a nasal or glide onset is voiced but quieter than the vowel.
RHYME_FROM_PEAK_DB = 6.0
# A stop has closed where the sound falls this far below the clip's loudness, and a
# release is any sound that comes back above it.
CLOSURE_DROP_DB = 40.0
ENERGY_WINDOW_S = 0.005
# Below this a first or last sample, or the offset of a silence, cannot click.
INAUDIBLE_DBFS = -60.0


def read_shapes(path):
    shapes = {}
    lines = path.read_text(encoding="utf-8").splitlines()
    for line in lines[1:]:
        tone, fraction, semitones = line.split("\t")
        shapes.setdefault(tone, []).append((float(fraction), float(semitones)))
    return shapes


def shape_at(points, u):
    """The shape's value at fraction u of the rhyme, linear between its points."""
    fractions = [f for f, _ in points]
    k = bisect.bisect_right(fractions, u)
    if k == 0:
        return points[0][1]
    if k == len(points):
        return points[-1][1]
    (f0, s0), (f1, s1) = points[k - 1], points[k]
    return s0 + (s1 - s0) * (u - f0) / (f1 - f0)


def shape_range(points):
    values = [s for _, s in points]
    return max(values) - min(values)


def db(value):
    return 20 * math.log10(value) if value > 0 else -math.inf


def correlation(xs, ys):
    mx, my = statistics.fmean(xs), statistics.fmean(ys)
    sxy = sum((x - mx) * (y - my) for x, y in zip(xs, ys))
    sxx = sum((x - mx) ** 2 for x in xs)
    syy = sum((y - my) ** 2 for y in ys)
    return sxy / math.sqrt(sxx * syy) if sxx > 0 and syy > 0 else 0.0


def median3(values):
    """A running median of three, so that one mistracked frame moves nothing."""
    if len(values) < 3:
        return list(values)
    inner = [sorted(values[i - 1:i + 2])[1] for i in range(1, len(values) - 1)]
    return [values[0]] + inner + [values[-1]]


def read_frames(praat, paths):
    """Praat's frames of the WAV files, by clip name. Praat reads a whole folder in
    one run, and stops at a file it cannot read, so it is given a folder of copies
    of the files that have passed the format check."""
    with tempfile.TemporaryDirectory() as folder:
        for path in paths:
            shutil.copy(path, folder)
        out = subprocess.run([praat, "--run", str(HERE / "frames.praat"), folder],
                             capture_output=True, text=True, check=True).stdout
    frames = {}
    for line in out.splitlines():
        name, t, hz, intensity, hnr, cpp = line.split("\t")
        undefined = "--undefined--"
        frames.setdefault(Path(name).stem, []).append({
            "t": float(t),
            "hz": None if hz == undefined else float(hz),
            "db": -math.inf if intensity == undefined else float(intensity),
            "hnr": None if hnr == undefined or float(hnr) <= -200 else float(hnr),
            "cpp": None if cpp == undefined else float(cpp),
        })
    return frames


def read_samples(path):
    """The samples as floats in [-1, 1), and the format problems found, if any."""
    problems = []
    try:
        with wave.open(str(path), "rb") as wav:
            found = {"channels": wav.getnchannels(), "sample_width": wav.getsampwidth(),
                     "rate": wav.getframerate()}
            data = wav.readframes(wav.getnframes())
    except (wave.Error, EOFError) as error:  # wave reads plain PCM only
        return None, ["not a readable PCM WAV file" + (f" ({error})" if str(error) else "")]
    for key, wanted in FORMAT.items():
        if found[key] != wanted:
            problems.append(f"{key} is {found[key]}, not {wanted}")
    if problems:
        return None, problems
    samples = array.array("h")
    samples.frombytes(data)
    if sys.byteorder == "big":
        samples.byteswap()
    return [s / FULL_SCALE for s in samples], []


def loudest_50ms_db(samples, rate):
    """The RMS of the loudest 50 ms, windows 10 ms apart, as the clips are levelled."""
    win, hop = int(rate * 0.05), int(rate * 0.01)
    best = 0.0
    for start in range(0, len(samples) - win + 1, hop):
        best = max(best, sum(x * x for x in samples[start:start + win]))
    return 10 * math.log10(best / win) if best > 0 else -math.inf


def energy_windows(samples, rate):
    """Consecutive 5 ms windows: start time, RMS in dBFS, and the RMS and mean (dBFS)
    of what varies and of what is constant in the window."""
    win = int(rate * ENERGY_WINDOW_S)
    windows = []
    for start in range(0, len(samples) - win + 1, win):
        part = samples[start:start + win]
        mean = statistics.fmean(part)
        power = statistics.fmean(x * x for x in part)
        windows.append((start / rate, 10 * math.log10(max(power, 1e-20)),
                        10 * math.log10(max(power - mean * mean, 1e-20)), db(abs(mean))))
    return windows


def silence_offset(samples, rate, loudness):
    """The largest DC offset of any silent window (dBFS): one where nothing varies."""
    offsets = [offset for _, _, varying, offset in energy_windows(samples, rate)
               if varying < loudness - CLOSURE_DROP_DB]
    return max(offsets, default=-math.inf)


def voiced_runs(frames):
    """Stretches of consecutive voiced frames; a syllable's voicing outlasts 30 ms, so
    anything shorter is the tracker catching noise."""
    runs, current = [], []
    for frame in frames:
        if frame["hz"] is not None:
            current.append(frame)
        elif current:
            runs.append(current)
            current = []
    if current:
        runs.append(current)
    return [run for run in runs if len(run) >= 3]


def rhymes(frames, syllables):
    """The voiced part of each syllable's rhyme: the longest voiced runs, one per
    syllable in time order, each from where it first comes near its loudest frame."""
    runs = sorted(voiced_runs(frames), key=len, reverse=True)[:syllables]
    runs.sort(key=lambda run: run[0]["t"])
    result = []
    for run in runs:
        peak = max(frame["db"] for frame in run)
        start = next(k for k, frame in enumerate(run) if frame["db"] >= peak - RHYME_FROM_PEAK_DB)
        result.append(run[start:])
    return result


def contour(rhyme, mid_hz):
    """Times as fractions of the rhyme, and pitch in semitones from the mid level."""
    t0, t1 = rhyme[0]["t"], rhyme[-1]["t"]
    fractions = [(frame["t"] - t0) / (t1 - t0) if t1 > t0 else 0.0 for frame in rhyme]
    semitones = median3([12 * math.log2(frame["hz"] / mid_hz) for frame in rhyme])
    return fractions, semitones


def mid_level(mid_rhymes, mid_shape):
    """The level (Hz) that puts the mid tone's shape nearest to the mid-tone rhymes."""
    offsets = []
    for rhyme in mid_rhymes:
        fractions, semitones = contour(rhyme, 1.0)
        offsets += [s - shape_at(mid_shape, u) for u, s in zip(fractions, semitones)]
    return 2 ** (statistics.fmean(offsets) / 12)


def release_after_closure(samples, rate, loudness, rhyme_end):
    """How long sound lasts after the stop closes, in seconds (0 when it stays
    silent); None when the sound never closes."""
    windows = energy_windows(samples, rate)
    threshold = loudness - CLOSURE_DROP_DB
    after_vowel = [w[:2] for w in windows if w[0] >= rhyme_end - 0.02]
    closure = next((k for k, (_, level) in enumerate(after_vowel) if level < threshold), None)
    if closure is None:
        return None
    sounding = [t for t, level in after_vowel[closure:] if level >= threshold]
    return sounding[-1] + ENERGY_WINDOW_S - sounding[0] if sounding else 0.0


def measure(name, samples, frames, shapes, mid_hz, rate):
    """The clip's figures and its failures."""
    word, tones, ends_in_stop = CLIPS[name]
    figures = {"duration": len(samples) / rate}
    failures = []
    peak = max(abs(x) for x in samples)
    figures["peak"] = db(peak)
    if peak * FULL_SCALE >= FULL_SCALE - 1:
        failures.append(f"clips: it reaches full scale ({figures['peak']:.2f} dBFS)")
    loudness = loudest_50ms_db(samples, rate)
    figures["loudness"] = loudness
    if abs(loudness - TARGET_LOUDNESS_DB) > LOUDNESS_TOLERANCE_DB:
        failures.append(f"loudness: loudest 50 ms at {loudness:.2f} dBFS, not "
                        f"{TARGET_LOUDNESS_DB:.0f} ± {LOUDNESS_TOLERANCE_DB}")
    figures["edges"] = max(db(abs(samples[0])), db(abs(samples[-1])))
    if figures["edges"] > INAUDIBLE_DBFS:
        failures.append(f"click: it starts or ends at {figures['edges']:.1f} dBFS")
    figures["silence offset"] = silence_offset(samples, rate, loudness)
    if figures["silence offset"] > INAUDIBLE_DBFS:
        failures.append(f"offset: a silence sits at a DC offset of "
                        f"{figures['silence offset']:.1f} dBFS")

    found = rhymes(frames, len(tones))
    if len(found) < len(tones):
        failures.append(f"pitch: {len(found)} voiced rhymes found, {len(tones)} syllables")
        return figures, failures
    figures["syllables"] = []
    for index, (tone, rhyme) in enumerate(zip(tones, found), start=1):
        fractions, semitones = contour(rhyme, mid_hz)
        target = shapes[tone]
        r = correlation(semitones, [shape_at(target, u) for u in fractions])
        movement = max(semitones) - min(semitones)
        distances = {
            other: math.sqrt(statistics.fmean((s - shape_at(points, u)) ** 2
                                              for u, s in zip(fractions, semitones)))
            for other, points in shapes.items()}
        nearest = min(distances, key=distances.get)
        hnrs = [frame["hnr"] for frame in rhyme if frame["hnr"] is not None]
        cpps = [frame["cpp"] for frame in rhyme if frame["cpp"] is not None]
        figures["syllables"].append({
            "tone": tone, "movement": movement, "correlation": r, "nearest": nearest,
            "hnr": statistics.fmean(hnrs) if hnrs else math.nan,
            "cpp": statistics.fmean(cpps) if cpps else math.nan})
        where = f"syllable {index} ({tone})" if len(tones) > 1 else tone
        if r < MIN_CORRELATION:
            failures.append(f"pitch: {where}: correlation with its shape {r:.2f} < {MIN_CORRELATION}")
        if movement < MIN_MOVEMENT * shape_range(target):
            failures.append(f"pitch: {where}: moves {movement:.1f} st, under "
                            f"{MIN_MOVEMENT:.0%} of the shape's {shape_range(target):.1f} st")
        if nearest != tone:
            failures.append(f"pitch: {where}: nearest shape is {nearest}")

    if ends_in_stop:
        release = release_after_closure(samples, rate, loudness, found[-1][-1]["t"])
        figures["release"] = release
        if release is None:
            failures.append("release: the final stop never closes")
        elif release > 0:
            failures.append(f"release: {release * 1000:.0f} ms of sound after the stop closes")
    return figures, failures


def format_figures(name, figures):
    parts = [f"{name + '.wav':14}", f"{figures['duration'] * 1000:4.0f} ms",
             f"loudness {figures['loudness']:6.2f}", f"peak {figures['peak']:6.2f}",
             f"edges {figures['edges']:6.1f}", f"silence offset {figures['silence offset']:6.1f}"]
    for s in figures.get("syllables", []):
        parts.append(f"{s['tone']}: moves {s['movement']:4.1f} st, r {s['correlation']:5.2f}, "
                     f"nearest {s['nearest']}, HNR {s['hnr']:4.1f} dB, CPP {s['cpp']:4.1f} dB")
    if figures.get("release") is not None:
        parts.append(f"release {figures['release'] * 1000:.0f} ms")
    return "  ".join(parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--shapes", type=Path, default=DEFAULT_SHAPES)
    parser.add_argument("--praat", default="praat")
    parser.add_argument("folder", type=Path)
    args = parser.parse_args()
    shapes = read_shapes(args.shapes)
    rate = FORMAT["rate"]

    failures = []
    clips = {}
    for name in CLIPS:
        path = args.folder / f"{name}.wav"
        if not path.is_file():
            failures.append(f"{name}.wav: missing")
            continue
        samples, problems = read_samples(path)
        failures += [f"{name}.wav: format: {p}" for p in problems]
        if samples is not None:
            clips[name] = samples
    frames = read_frames(args.praat, [args.folder / f"{name}.wav" for name in clips])

    mid_rhymes = [rhyme for name in clips for tone, rhyme in
                  zip(CLIPS[name][1], rhymes(frames.get(name, []), len(CLIPS[name][1])))
                  if tone == "mid"]
    if not mid_rhymes:
        print("no mid-tone rhyme to take the voice's mid level from", file=sys.stderr)
        return 1
    mid_hz = mid_level(mid_rhymes, shapes["mid"])
    print(f"voice's mid level: {mid_hz:.1f} Hz")

    for name, samples in clips.items():
        figures, problems = measure(name, samples, frames.get(name, []), shapes, mid_hz, rate)
        print(format_figures(name, figures))
        failures += [f"{name}.wav ({CLIPS[name][0]}): {p}" for p in problems]

    for failure in failures:
        print(f"FAIL {failure}")
    failing = {f.split(" ")[0].split(":")[0] for f in failures}
    print(f"{len(CLIPS) - len(failing)} of {len(CLIPS)} clips pass")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

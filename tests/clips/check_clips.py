#!/usr/bin/env python3
"""Measures the word clips in a folder and fails when any does not sound right.

The folder holds each word of the table of the words in two forms: its citation form
(the word said on its own) and its connected form (said inside a reading), each with
its own tone shapes. Every clip must be a mono 16-bit 22050 Hz PCM WAV file that
never reaches full scale, at one loudness (the K-weighted loudness of its loudest
150 ms, measured with libebur128: clips/loudness.py). Each syllable's rhyme is its
voicing from where it comes within 6 dB of its loudest frame to its end, its vowel
the part within those 6 dB; its tone's shape (the shapes file gives each shape as
points in semitones from the voice's mid level, at fractions of the rhyme) is laid
over the whole rhyme, the vowel and a nasal or glide coda. Over the rhyme the pitch
must follow that contour: a correlation of at least 0.8, a movement of at least 75 %
of the shape's range (60 % in the short connected forms), and no other tone's
contour nearer. A second pitch method, with a short window that follows the voicing
to its last period, must find the last 10 ms of voicing at the shape's last level
and no step from one frame to the next (no period left at the voice's own pitch),
and, for the contour tones, part of the final rise or fall within the loud vowel.
Every long vowel must last at least 1.6 times the longest short vowel of its form,
and a coda after it less than the shortest coda after a short vowel. A stop that
begins a syllable must start its voice within its class's range from its release (a
Thai b voiced before it), and no release may hold digital silence. Over the rhymes,
no more than REPEATED_MAX of the periods may repeat the one before: the buzz of a
stretched vowel. A word said on its own must die away at its end, not stop while
loud; a word that ends in a stop must stay silent once the stop has closed: Thai
final stops are not released.

Pitch, intensity, harmonics-to-noise ratio and cepstral peak prominence come from
Praat (frames.praat); the second pitch is a normalised cross-correlation measured
here. The voice's mid level is the level at which the mid tone's contour fits the
folder's mid-tone rhymes best, so that the check fits any voice.

Pitch resynthesis can leave artifacts, so the check also fails on a clip that starts
or ends on a click, or whose silences sit off zero (a step in the DC offset clicks
where the silence meets the sound).

Usage: check_clips.py [--shapes FILE] [--praat PROGRAM] FOLDER
Prints one line of figures per clip, then every failure; exits 1 when there is any.
Needs NumPy (Debian package python3-numpy) and libebur128 (libebur128-1).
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

import numpy

HERE = Path(__file__).resolve().parent
CLIPS_SOURCE = HERE.parent.parent / "clips"
DEFAULT_SHAPES = CLIPS_SOURCE / "tone-shapes.tsv"
sys.path.insert(0, str(CLIPS_SOURCE))
from loudness import loudness as short_term_loudness  # noqa: E402
from releases import release_gaps  # noqa: E402

sys.path.insert(0, str(HERE.parent.parent / "data"))
import words_table  # noqa: E402

# The stops that begin a syllable, by the class of their onset time; the affricate tS
# (จ) is not one of them.
ONSET_CLASSES = {"b": "voiced", "d": "voiced", "p_h": "aspirated", "t_h": "aspirated",
                 "k_h": "aspirated", "p": "unaspirated", "t": "unaspirated", "k": "unaspirated"}


class Clip:
    """What the table of the words says a clip holds: its word, its form (citation or
    connected), the tone of each syllable, whether it ends in a stop (p, t, k), the
    length of each syllable's vowel (long where its phonemes carry ':'), the class of
    each syllable's onset stop (None for another onset) and whether each syllable
    ends in a nasal or glide."""

    def __init__(self, row, form):
        syllables = re.findall(r"[^0-9]*[0-9]", row["phonemes"])
        self.word = row["word"]
        self.form = form
        self.tones = row["tones"].split(", ")
        self.ends_in_stop = re.search(r"[ptk][0-9]$", row["phonemes"]) is not None
        self.vowels = ["long" if ":" in syllable else "short" for syllable in syllables]
        self.onsets = [ONSET_CLASSES.get((re.match(r"(?:p_h|t_h|k_h|[bdptk])(?!S)", syllable)
                                          or [None])[0]) for syllable in syllables]
        self.codas = [re.search(r"[mnNjw][0-9]$", syllable) is not None for syllable in syllables]


CLIPS = {}
for _row in words_table.rows():
    CLIPS[_row["clip"]] = Clip(_row, "citation")
    if _row["connected"] != "-":
        CLIPS[_row["connected"]] = Clip(_row, "connected")

FORMAT = {"channels": 1, "sample_width": 2, "rate": 22050}
FULL_SCALE = 32768
TARGET_LUFS = -16.5  # by the loudest 150 ms (clips/loudness.py)
LOUDNESS_TOLERANCE_LU = 0.5  # every clip within 1 LU of every other
MIN_CORRELATION = 0.8
# How much of the shape's range the pitch must move. A connected form's rhyme lasts
# 100 to 150 ms, which the pitch's 10 ms frames and running median round off at both
# ends.
MIN_MOVEMENT = {"citation": 0.75, "connected": 0.6}
# The vowel is the part of a syllable's voicing within this much of its loudest
# frame: a nasal or glide onset or coda is voiced but quieter than the vowel.
LOUD_DB = 6.0
# The last END_S of voicing must hold the shape's last level within MAX_END_OFF_ST,
# and the pitch may not step by more than MAX_STEP_ST from one frame of the second
# method to the next: the steepest shape moves a tenth of a semitone a frame.
END_S = 0.010
MAX_END_OFF_ST = 1.5
MAX_STEP_ST = 1.0
# The tones defined by a movement to their end, and how much of the shape's final
# movement (from its last extreme to its end) must happen within the vowel: the
# rising tone's climb of 6 semitones, at least 4 of them there.
FINAL_MOVEMENT_IN_VOWEL = {"rising": 0.3, "high": 0.3, "falling": 0.3}
LONG_VOWEL_RATIO = 1.6  # a long vowel against the voice's longest short one
# A stop has closed where the sound falls this far below the clip's loudest 50 ms,
# and a release is any sound that comes back above it.
CLOSURE_DROP_DB = 40.0
ENERGY_WINDOW_S = 0.005
# Below this a first or last sample, or the offset of a silence, cannot click.
INAUDIBLE_DBFS = -60.0
# The second pitch method: frames 2.5 ms apart, each comparing 7.5 ms of sound with
# the same length one period later, for periods of 60 to 400 Hz; a frame is voiced
# where that correlation reaches 0.7 and the sound is within 35 dB of its loudest.
SECOND_HOP_S = 0.0025
SECOND_WINDOW_S = 0.0075
SECOND_FLOOR_HZ, SECOND_CEILING_HZ = 60, 400
SECOND_MIN_CORRELATION = 0.7
SECOND_FLOOR_DB = 35.0
# The time from a stop's release to the voice's first period, in ms, by class: a Thai
# b is voiced about 100 ms before its release, p and k begin to sound within a few tens
# of ms after it (a voice found before the release of p, t or k is the burst smeared
# over the start of the voice), ph and kh after 60 to 100 ms of breath. A release is
# found as a jump of the sound above 1.5 kHz (its first difference) of BURST_JUMP_DB
# over the 10 ms before it, within BURST_FLOOR_DB of the clip's loudest such
# millisecond.
ONSET_RANGE_MS = {"voiced": (-130, -60), "unaspirated": (0, 35), "aspirated": (40, 120)}
BURST_JUMP_DB = 10.0
BURST_FLOOR_DB = 35.0
# A period is near-identical to the one before when their correlation reaches this:
# stretching a vowel by overlap-add repeats whole periods, a buzz. The voice's own
# vowels have at most 30 % of such periods in a word (tests/clips/voice_texture.py);
# a clip may have no more than REPEATED_MAX of them over its rhymes.
REPEATED_R = 0.999
REPEATED_MAX = 0.40
# A word said on its own must die away, not stop while loud: its last 20 ms at least
# END_DROP_DB under its loudest 50 ms, unless it ends in a stop's silence.
END_S_CUT = 0.020
END_DROP_DB = 20.0


def read_shapes(path):
    """Each form's shapes, by tone: points (fraction of the rhyme, semitones)."""
    shapes = {}
    lines = path.read_text(encoding="utf-8").splitlines()
    for line in lines[1:]:
        form, tone, fraction, semitones = line.split("\t")
        shapes.setdefault(form, {}).setdefault(tone, []).append((float(fraction), float(semitones)))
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
    syllable in time order, each from where it first comes within LOUD_DB of its
    loudest frame to its last; with where its vowel, the part within LOUD_DB, starts
    and ends."""
    runs = sorted(voiced_runs(frames), key=len, reverse=True)[:syllables]
    runs.sort(key=lambda run: run[0]["t"])
    result = []
    for run in runs:
        peak = max(frame["db"] for frame in run)
        loud = [k for k, frame in enumerate(run) if frame["db"] >= peak - LOUD_DB]
        result.append({"frames": run[loud[0]:], "voice_start": run[0]["t"],
                       "vowel": (run[loud[0]]["t"], run[loud[-1]]["t"]),
                       "voice_end": run[-1]["t"], "peak": peak})
    return result


def contour_at(points, rhyme, t):
    """The pitch a tone's shape gives the rhyme at time t: the shape laid over the
    whole voiced rhyme, the vowel and its coda, its first value before it."""
    start, end = rhyme["vowel"][0], rhyme["voice_end"]
    u = (t - start) / (end - start) if end > start else 1.0
    return shape_at(points, min(1.0, max(0.0, u)))


def semitones(hz, mid_hz):
    return 12 * math.log2(hz / mid_hz)


def pitch_in_rhyme(rhyme, mid_hz):
    """The times of the rhyme's frames, and its pitch in semitones from the mid level."""
    return ([frame["t"] for frame in rhyme["frames"]],
            median3([semitones(frame["hz"], mid_hz) for frame in rhyme["frames"]]))


def mid_level(mid_rhymes, mid_shape):
    """The level (Hz) that puts the mid tone's contour nearest to the mid-tone rhymes."""
    offsets = []
    for rhyme in mid_rhymes:
        times, pitch = pitch_in_rhyme(rhyme, 1.0)
        offsets += [s - contour_at(mid_shape, rhyme, t) for t, s in zip(times, pitch)]
    return 2 ** (statistics.fmean(offsets) / 12)


def second_pitch(samples, rate):
    """The second pitch method: frames SECOND_HOP_S apart, each the time of the middle
    of the two windows it compares and the pitch in Hz, or None where unvoiced. Each
    window is compared with the one a period before it, so that the last frames of a
    voiced stretch still lie within it, and is shorter than a period of the voice, so
    that they reach its last period; the shortest lag near the best correlation wins,
    against octave errors."""
    x = numpy.asarray(samples, dtype=float)
    window = round(SECOND_WINDOW_S * rate)
    hop = round(SECOND_HOP_S * rate)
    shortest = int(rate / SECOND_CEILING_HZ)
    longest = math.ceil(rate / SECOND_FLOOR_HZ) + 1
    energy = numpy.concatenate(([0.0], numpy.cumsum(x * x)))
    starts = numpy.arange(longest, len(x) - window + 1, hop)
    if len(starts) == 0:
        return []
    powers = (energy[starts + window] - energy[starts]) / window
    floor = powers.max() * 10 ** (-SECOND_FLOOR_DB / 10)
    lags = numpy.arange(longest + 1)
    frames = []
    for start, power in zip(starts, powers):
        reference = x[start:start + window]
        # products[lag]: the window against the one `lag` samples before it.
        products = numpy.correlate(x[start - longest:start + window], reference, mode="valid")[::-1]
        earlier = energy[start - lags + window] - energy[start - lags]
        # A window that reaches back into silence, or into sound four times stronger or
        # weaker (a fade, a closing stop), correlates with nothing.
        r = numpy.where((earlier >= floor * window) & (earlier <= 4 * power * window)
                        & (4 * earlier >= power * window),
                        products / numpy.sqrt(numpy.maximum(power * window * earlier, 1e-30)), 0.0)
        best = r[shortest:longest].max()
        if best < SECOND_MIN_CORRELATION or power < floor:
            frames.append(((start + window / 2) / rate, None))
            continue
        lag = shortest + int(numpy.argmax(r[shortest:longest] >= 0.9 * best))
        while lag + 1 < longest and r[lag + 1] > r[lag]:
            lag += 1
        below, at, above = r[lag - 1], r[lag], r[lag + 1]
        bend = below - 2 * at + above
        exact = lag + (0.5 * (below - above) / bend if bend < 0 else 0.0)
        frames.append(((start + (window - exact) / 2) / rate, rate / exact))
    return frames


def second_rhyme(frames, rhyme, until):
    """The second method's voiced frames of a rhyme, (time, Hz): from where the vowel
    starts to where the voicing stops after it (unvoiced for more than 10 ms), or
    `until`. A voiced stretch of fewer than three frames is not voicing but noise."""
    start, end = rhyme["vowel"]
    runs, run, gap = [], [], 0.0
    for t, hz in frames:
        if t < start:
            continue
        if t >= until:
            break
        if hz is not None:
            run.append((t, hz))
            gap = 0.0
            continue
        if run:
            runs.append(run)
            run = []
        gap += SECOND_HOP_S
        if t > end and gap > 0.010:
            break
    runs.append(run)
    return [frame for run in runs if len(run) >= 3 for frame in run]


def final_movement(values, rising):
    """How far values move in the end: up from their lowest to the last, or down from
    their highest."""
    return values[-1] - min(values) if rising else max(values) - values[-1]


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


def measure_pitch(where, form, tone, rhyme, second, frames, shapes, mid_hz):
    """The figures of one syllable's pitch, and its failures."""
    target = shapes[tone]
    times, pitch = pitch_in_rhyme(rhyme, mid_hz)
    expected = [contour_at(target, rhyme, t) for t in times]
    r = correlation(pitch, expected)
    movement = max(pitch) - min(pitch)
    distances = {
        other: math.sqrt(statistics.fmean((s - contour_at(points, rhyme, t)) ** 2
                                          for t, s in zip(times, pitch)))
        for other, points in shapes.items()}
    nearest = min(distances, key=distances.get)
    hnrs = [frame["hnr"] for frame in rhyme["frames"] if frame["hnr"] is not None]
    cpps = [frame["cpp"] for frame in rhyme["frames"] if frame["cpp"] is not None]
    figures = {"tone": tone, "movement": movement, "correlation": r, "nearest": nearest,
               "hnr": statistics.fmean(hnrs) if hnrs else math.nan,
               "cpp": statistics.fmean(cpps) if cpps else math.nan,
               "vowel": rhyme["vowel"][1] - rhyme["vowel"][0]}
    failures = []
    if r < MIN_CORRELATION:
        failures.append(f"pitch: {where}: correlation with its shape {r:.2f} < {MIN_CORRELATION}")
    if movement < MIN_MOVEMENT[form] * shape_range(target):
        failures.append(f"pitch: {where}: moves {movement:.1f} st, under "
                        f"{MIN_MOVEMENT[form]:.0%} of the shape's {shape_range(target):.1f} st")
    if nearest != tone:
        failures.append(f"pitch: {where}: nearest shape is {nearest}")

    # The second method, to the last period: a period left at the voice's own pitch
    # sits off the shape's last level, and steps away from its neighbours.
    if len(second) < 6:
        failures.append(f"pitch end: {where}: the second pitch finds no voicing")
        return figures, failures
    # A running median of five frames, whole windows only: a frame or two mistracked
    # where the voicing stops moves nothing, a stretch of periods left unmoved does.
    raw = [semitones(hz, mid_hz) for _, hz in second]
    second_pitch_st = [statistics.median(raw[k - 2:k + 3]) for k in range(2, len(raw) - 2)]
    second_times = [t for t, _ in second[2:-2]]
    end_level = statistics.median(s for t, s in zip(second_times, second_pitch_st)
                                  if t >= second_times[-1] - END_S)
    figures["end"] = end_level - target[-1][1]
    steps = [b - a for a, b in zip(second_pitch_st, second_pitch_st[1:])]
    worst = max(range(len(steps)), key=lambda k: abs(steps[k]))
    figures["step"] = steps[worst]
    figures["voice end"] = second_times[-1] - rhyme["vowel"][1]
    if abs(figures["end"]) > MAX_END_OFF_ST:
        failures.append(f"pitch end: {where}: its last {END_S * 1000:.0f} ms of voicing sit "
                        f"{figures['end']:+.1f} st off the shape's last level")
    if abs(steps[worst]) > MAX_STEP_ST:
        failures.append(f"pitch end: {where}: the pitch steps {steps[worst]:+.1f} st at "
                        f"{second_times[worst + 1] * 1000:.0f} ms, "
                        f"{(second_times[-1] - second_times[worst + 1]) * 1000:.0f} ms before "
                        f"the voicing ends")
    if tone in FINAL_MOVEMENT_IN_VOWEL:
        loudness_at = numpy.interp(second_times, [f["t"] for f in frames], [f["db"] for f in frames])
        loud = [s for s, level in zip(second_pitch_st, loudness_at)
                if level >= rhyme["peak"] - LOUD_DB]
        values = [value for _, value in target]
        rising = values[-1] > values[0]
        wanted = FINAL_MOVEMENT_IN_VOWEL[tone] * final_movement(values, rising)
        moved = final_movement(loud, rising) if loud else 0.0
        figures["in vowel"] = moved
        if moved < wanted:
            failures.append(f"pitch in vowel: {where}: {'rises' if rising else 'falls'} "
                            f"{moved:.1f} st within {LOUD_DB:.0f} dB of its peak, under "
                            f"{wanted:.1f}")
    return figures, failures


def bursts(samples, rate):
    """The energy (dB) above about 1.5 kHz of each millisecond: the first difference of
    the sound, which a release's burst fills and a voice bar hardly reaches."""
    x = numpy.asarray(samples, dtype=float)
    high = numpy.diff(x, prepend=x[:1])
    size = rate // 1000
    count = len(high) // size
    energy = (high[:count * size].reshape(count, size) ** 2).mean(axis=1)
    return 10 * numpy.log10(numpy.maximum(energy, 1e-20))


def release_at(levels, start_ms, end_ms):
    """The first millisecond in [start_ms, end_ms) where the sound above 1.5 kHz jumps
    by BURST_JUMP_DB over the 10 ms before it (silence before the clip's start) and
    lies within BURST_FLOOR_DB of its loudest; None when there is none."""
    floor = levels.max() - BURST_FLOOR_DB
    for ms in range(max(start_ms, 0), min(end_ms, len(levels))):
        before = levels[max(ms - 10, 0):ms]
        mean_before = 10 * math.log10(numpy.mean(10 ** (before / 10))) if len(before) else -200.0
        if levels[ms] >= floor and levels[ms] >= mean_before + BURST_JUMP_DB:
            return ms
    return None


def voiced_runs_of(second):
    """The second method's voiced runs of three frames or more, as (first sample's
    time, last frame's time): each frame compares a window with the one a period
    before, so its voicing starts a period and half a window before its time."""
    runs, run = [], []
    for t, hz in second + [(math.inf, None)]:
        if hz is not None:
            run.append((t - (SECOND_WINDOW_S + 1 / hz) / 2, t))
            continue
        if len(run) >= 3:
            runs.append((run[0][0], run[-1][1]))
        run = []
    return runs


def onset_time(levels, second, search_from, vowel_start):
    """A stop's onset time in seconds (negative when the voice starts before the
    release); None when no release is found before the vowel."""
    release = release_at(levels, int(search_from * 1000), int(vowel_start * 1000))
    if release is None:
        return None
    burst = release / 1000
    runs = voiced_runs_of(second)
    before = [start for start, end in runs if start < burst and end >= burst - 0.015]
    after = [start for start, end in runs if start >= burst - 0.005 and end >= vowel_start]
    voice = before[0] if before else after[0] if after else vowel_start
    return voice - burst


def repeated_periods(second, samples, rate, spans):
    """The share of the second method's voiced frames inside `spans` whose window is
    near-identical (REPEATED_R) to the one a period before it."""
    x = numpy.asarray(samples, dtype=float)
    window = round(SECOND_WINDOW_S * rate)
    near, count = 0, 0
    for t, hz in second:
        if hz is None or not any(a <= t <= b for a, b in spans):
            continue
        lag = rate / hz
        start = round(t * rate - (window - lag) / 2)
        whole = round(lag)
        if start - whole < 0 or start + window > len(x):
            continue
        a, b = x[start:start + window], x[start - whole:start - whole + window]
        scale = math.sqrt(numpy.dot(a, a) * numpy.dot(b, b))
        count += 1
        near += scale > 0 and numpy.dot(a, b) / scale >= REPEATED_R
    return near / count if count else 0.0


def end_drop(samples, rate):
    """How far the last END_S_CUT lies under the loudest 50 ms, in dB."""
    tail = samples[-round(END_S_CUT * rate):]
    level = 10 * math.log10(max(statistics.fmean(x * x for x in tail), 1e-20))
    return loudest_50ms_db(samples, rate) - level


def measure(name, samples, frames, shapes, mid_hz, rate):
    """The clip's figures and its failures."""
    clip = CLIPS[name]
    shapes = shapes[clip.form]
    figures = {"duration": len(samples) / rate}
    failures = []
    peak = max(abs(x) for x in samples)
    figures["peak"] = db(peak)
    if peak * FULL_SCALE >= FULL_SCALE - 1:
        failures.append(f"clips: it reaches full scale ({figures['peak']:.2f} dBFS)")
    figures["lufs"] = short_term_loudness(samples, rate)
    if abs(figures["lufs"] - TARGET_LUFS) > LOUDNESS_TOLERANCE_LU:
        failures.append(f"loudness: {figures['lufs']:.2f} LUFS by its loudest 150 ms, not "
                        f"{TARGET_LUFS} ± {LOUDNESS_TOLERANCE_LU}")
    loudest = loudest_50ms_db(samples, rate)
    figures["edges"] = max(db(abs(samples[0])), db(abs(samples[-1])))
    if figures["edges"] > INAUDIBLE_DBFS:
        failures.append(f"click: it starts or ends at {figures['edges']:.1f} dBFS")
    figures["silence offset"] = silence_offset(samples, rate, loudest)
    if figures["silence offset"] > INAUDIBLE_DBFS:
        failures.append(f"offset: a silence sits at a DC offset of "
                        f"{figures['silence offset']:.1f} dBFS")
    if clip.form == "citation" and not clip.ends_in_stop:
        figures["end drop"] = end_drop(samples, rate)
        if figures["end drop"] < END_DROP_DB:
            failures.append(f"end: its last {END_S_CUT * 1000:.0f} ms lie only "
                            f"{figures['end drop']:.1f} dB under its loudest 50 ms: cut off, "
                            f"not faded")

    # Exact zeros after a burst and before the sound goes on: a gap no mouth makes
    # (releases.py closes those the voice leaves).
    gaps = release_gaps(samples, rate)
    for (start, end), before in zip(gaps, [0] + [end for _, end in gaps]):
        # A burst is loud; the last bits of a resynthesised closure are not.
        burst_from = max((k for k in range(before, start) if samples[k] == 0), default=before)
        if db(max(abs(x) for x in samples[burst_from:start])) < loudest - CLOSURE_DROP_DB:
            continue
        failures.append(f"onset: {(end - start) * 1000 / rate:.0f} ms of digital silence inside "
                        f"a release, {start * 1000 / rate:.0f} ms in")

    found = rhymes(frames, len(clip.tones))
    if len(found) < len(clip.tones):
        failures.append(f"pitch: {len(found)} voiced rhymes found, {len(clip.tones)} syllables")
        return figures, failures
    second = second_pitch(samples, rate)
    figures["syllables"] = []
    levels = bursts(samples, rate)
    for index, (tone, rhyme) in enumerate(zip(clip.tones, found)):
        until = found[index + 1]["voice_start"] if index + 1 < len(found) else math.inf
        where = f"syllable {index + 1} ({tone})" if len(clip.tones) > 1 else tone
        syllable, problems = measure_pitch(where, clip.form, tone, rhyme, second_rhyme(second, rhyme, until),
                                           frames, shapes, mid_hz)
        syllable["length"] = clip.vowels[index]
        if clip.codas[index]:
            syllable["coda"] = rhyme["voice_end"] - rhyme["vowel"][1]
        onset = clip.onsets[index]
        if onset is not None:
            search_from = found[index - 1]["voice_end"] if index > 0 else 0.0
            timing = onset_time(levels, second, search_from, rhyme["vowel"][0])
            if timing is None:
                problems.append(f"onset: {where}: no release found before its vowel")
            else:
                syllable["onset"] = timing
                low, high = ONSET_RANGE_MS[onset]
                if not low <= syllable["onset"] * 1000 <= high:
                    problems.append(f"onset: {where}: its {onset} stop's voice starts "
                                    f"{syllable['onset'] * 1000:+.0f} ms from its release, "
                                    f"outside {low:+d} to {high:+d} ms")
        figures["syllables"].append(syllable)
        failures += problems
    figures["repeated"] = repeated_periods(second, samples, rate,
                                           [(r["vowel"][0], r["voice_end"]) for r in found])
    if figures["repeated"] > REPEATED_MAX:
        failures.append(f"texture: {figures['repeated']:.0%} of its periods repeat the one "
                        f"before, over {REPEATED_MAX:.0%}: a buzz")

    if clip.ends_in_stop:
        release = release_after_closure(samples, rate, loudest, found[-1]["frames"][-1]["t"])
        figures["release"] = release
        if release is None:
            failures.append("release: the final stop never closes")
        elif release > 0:
            failures.append(f"release: {release * 1000:.0f} ms of sound after the stop closes")
    return figures, failures


def length_failures(measured):
    """Within each form, every long vowel against the longest short vowel of the
    folder's voice, and every nasal or glide coda after a long vowel against the
    shortest after a short one: in Thai a long vowel takes time from its coda."""
    failures = []
    for form in ("citation", "connected"):
        of_form = {name: figures for name, figures in measured.items()
                   if CLIPS[name].form == form}
        syllables = [(name, index, syllable) for name, figures in of_form.items()
                     for index, syllable in enumerate(figures.get("syllables", []), start=1)]
        shorts = [(s["vowel"], name) for name, _, s in syllables if s["length"] == "short"]
        short_codas = [(s["coda"], name) for name, _, s in syllables
                       if s["length"] == "short" and "coda" in s]
        for name, index, syllable in syllables:
            where = f"syllable {index}'s" if len(of_form[name]["syllables"]) > 1 else "its"
            if shorts and syllable["length"] == "long":
                longest, longest_name = max(shorts)
                if syllable["vowel"] < LONG_VOWEL_RATIO * longest:
                    failures.append(
                        f"{name}.wav ({CLIPS[name].word}): length: {where} long vowel lasts "
                        f"{syllable['vowel'] * 1000:.0f} ms, under {LONG_VOWEL_RATIO} times the "
                        f"longest short vowel ({longest * 1000:.0f} ms, {longest_name}.wav)")
            if short_codas and syllable["length"] == "long" and "coda" in syllable:
                shortest, shortest_name = min(short_codas)
                if syllable["coda"] >= shortest:
                    failures.append(
                        f"{name}.wav ({CLIPS[name].word}): coda: {where} coda after a long "
                        f"vowel lasts {syllable['coda'] * 1000:.0f} ms, not less than the "
                        f"shortest after a short vowel ({shortest * 1000:.0f} ms, "
                        f"{shortest_name}.wav)")
    return failures


def format_figures(name, figures):
    parts = [f"{name + '.wav':22}", f"{figures['duration'] * 1000:4.0f} ms",
             f"loudness {figures['lufs']:6.2f} LUFS", f"peak {figures['peak']:6.2f}",
             f"edges {figures['edges']:6.1f}", f"silence offset {figures['silence offset']:6.1f}"]
    if "end drop" in figures:
        parts.append(f"end {figures['end drop']:4.1f} dB down")
    if "repeated" in figures:
        parts.append(f"repeated periods {figures['repeated']:4.0%}")
    for s in figures.get("syllables", []):
        part = (f"{s['tone']}: {s['length']} vowel {s['vowel'] * 1000:3.0f} ms, moves "
                f"{s['movement']:4.1f} st, r {s['correlation']:5.2f}, nearest {s['nearest']}")
        if "onset" in s:
            part += f", onset time {s['onset'] * 1000:+4.0f} ms"
        if "coda" in s:
            part += f", coda {s['coda'] * 1000:3.0f} ms"
        if "end" in s:
            part += (f", ends {s['end']:+4.1f} st off, steps {s['step']:+4.1f} st, voicing to "
                     f"{s['voice end'] * 1000:3.0f} ms after the vowel")
        if "in vowel" in s:
            part += f", {s['in vowel']:3.1f} st in the vowel"
        part += f", HNR {s['hnr']:4.1f} dB, CPP {s['cpp']:4.1f} dB"
        parts.append(part)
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

    # The mid level of the words said on their own; the connected forms share it.
    mid_rhymes = [rhyme for name in clips if CLIPS[name].form == "citation" for tone, rhyme in
                  zip(CLIPS[name].tones, rhymes(frames.get(name, []), len(CLIPS[name].tones)))
                  if tone == "mid"]
    if not mid_rhymes:
        print("no mid-tone rhyme to take the voice's mid level from", file=sys.stderr)
        return 1
    mid_hz = mid_level(mid_rhymes, shapes["citation"]["mid"])
    print(f"voice's mid level: {mid_hz:.1f} Hz")

    measured = {}
    for name, samples in clips.items():
        figures, problems = measure(name, samples, frames.get(name, []), shapes, mid_hz, rate)
        measured[name] = figures
        print(format_figures(name, figures))
        failures += [f"{name}.wav ({CLIPS[name].word}): {p}" for p in problems]
    failures += length_failures(measured)

    for failure in failures:
        print(f"FAIL {failure}")
    failing = {f.split(" ")[0].split(":")[0] for f in failures}
    print(f"{len(CLIPS) - len(failing)} of {len(CLIPS)} clips pass")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

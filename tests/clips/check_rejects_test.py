#!/usr/bin/env python3
"""The clip check must reject a folder in which one clip has gone wrong.

Each case copies the clips into a fresh folder, spoils one of them in one way
(with Praat or sox), and requires the check to fail that clip for that reason and no
other clip at all.

Usage: check_rejects_test.py [--praat PROGRAM] [--sox PROGRAM] CLIP_FOLDER
"""
import argparse
import shutil
import subprocess
import sys
import tempfile
import unittest
import wave
from pathlib import Path

HERE = Path(__file__).resolve().parent
ARGS = None


def sox(*effects):
    return lambda source, target: subprocess.run(
        [ARGS.sox, "-V1", "-D", str(source), str(target), *effects], check=True)


def praat(script, *arguments):
    """Spoils with a Praat script of this folder: SCRIPT INPUT OUTPUT ARGUMENTS..."""
    # Praat takes a relative path from its script's folder, not from ours.
    return lambda source, target: subprocess.run(
        [ARGS.praat, "--run", str(HERE / script), str(source), str(target),
         *(str(argument) for argument in arguments)], check=True)


def add_release(source, target):
    """A 40 ms burst of noise after the clip's end, as an unreleased stop must not have."""
    with tempfile.TemporaryDirectory() as temp:
        burst = Path(temp) / "burst.wav"
        subprocess.run([ARGS.sox, "-D", "-n", "-r", "22050", "-b", "16", "-c", "1", str(burst),
                        "synth", "0.04", "whitenoise", "gain", "-30"], check=True)
        subprocess.run([ARGS.sox, "-D", str(source), str(burst), str(target)], check=True)


def insert_silence(at_s, length_s):
    """Exact zeros `length_s` long, `at_s` into the clip: a gap inside a release."""
    def spoil(source, target):
        with wave.open(str(source), "rb") as wav:
            params = wav.getparams()
            data = wav.readframes(wav.getnframes())
        at = round(at_s * params.framerate) * params.sampwidth
        zeros = bytes(round(length_s * params.framerate) * params.sampwidth)
        with wave.open(str(target), "wb") as wav:
            wav.setparams(params)
            wav.writeframes(data[:at] + zeros + data[at:])
    return spoil


# name, clip, how it is spoiled, the reason the check must give
CASES = [
    ("flat falling tone", "x5", praat("flatten.praat"), "pitch"),
    ("flat rising tone", "x0", praat("flatten.praat"), "pitch"),
    # The voice's own pitch in the last 20 ms of voicing, as a resynthesis that misses
    # the last periods leaves it.
    ("falling tone snapping back at its end", "x5", praat("snap-back.praat", 0.02, 122),
     "pitch end"),
    ("rising tone climbing on its coda", "x3", praat("climb-on-coda.praat"), "pitch in vowel"),
    # The old shaping's fault: the contour laid over the vowel alone, the coda flat.
    ("rising tone held flat over its coda", "x3", praat("hold-on-coda.praat", 0.6), "pitch"),
    ("b without its voicing before the release", "xbaht", sox("trim", "0.085", "fade", "t", "0.003"),
     "onset"),
    ("digital silence inside a release", "x8", insert_silence(0.008, 0.015), "onset"),
    ("a vowel stretched by repeating its periods", "x8", praat("stretch-vowel.praat", 3),
     "texture"),
    ("a long coda after a long vowel", "x2", praat("lengthen-coda.praat", 2.5), "coda"),
    ("an open vowel cut off while loud", "x5",
     sox("trim", "0", "-0.07", "fade", "t", "0", "-0", "0.01"), "end"),
    ("a connected form louder than the rest", "x9-connected", sox("gain", "1.5"), "loudness"),
    ("long vowel as short as a short one", "xbaht",
     lambda source, target: praat("shorten-vowel.praat", source.parent / "x10.wav")(source, target),
     "length"),
    ("released final stop", "x6", add_release, "release"),
    ("clipped", "x3", sox("gain", "20"), "clips"),
    ("quieter than the rest", "x2", sox("gain", "-3"), "loudness"),
    ("louder than the rest", "x20", sox("gain", "3"), "loudness"),
    ("another sample rate", "x4", sox("rate", "44100"), "format"),
    ("cut off in its header", "x9", lambda source, target: target.write_bytes(
        source.read_bytes()[:30]), "format"),
    ("starts on a click", "x3", sox("trim", "0.005"), "click"),
    ("silences off zero", "x7", sox("dcshift", "0.003", "fade", "t", "0.003", "-0", "0.010"),
     "offset"),
]


class CheckRejects(unittest.TestCase):
    def test_each_spoiled_clip_fails_for_its_reason(self):
        for name, clip, spoil, reason in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as temp:
                folder = Path(temp)
                for wav in ARGS.clips.glob("*.wav"):
                    shutil.copy(wav, folder)
                spoil(ARGS.clips / f"{clip}.wav", folder / f"{clip}.wav")
                result = subprocess.run(
                    [sys.executable, str(HERE / "check_clips.py"), "--praat", ARGS.praat,
                     str(folder)], capture_output=True, text=True)
                failures = [line for line in result.stdout.splitlines()
                            if line.startswith("FAIL ")]
                self.assertEqual(result.returncode, 1, result.stdout + result.stderr)
                self.assertTrue(any(line.startswith(f"FAIL {clip}.wav") and f": {reason}:" in line
                                    for line in failures), "\n".join(failures))
                others = [line for line in failures if not line.startswith(f"FAIL {clip}.wav")]
                self.assertEqual(others, [])


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--praat", default="praat")
    parser.add_argument("--sox", default="sox")
    parser.add_argument("clips", type=lambda folder: Path(folder).resolve())
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0], *rest])

#!/usr/bin/env python3
"""The loudness of a word clip, in LUFS, measured with libebur128 (ITU-R BS.1770's
K-weighting and mean square): that of its loudest WINDOW_MS, the windows 10 ms apart.

A word is heard by its vowel. The integrated loudness of the standard gates 400 ms
blocks, about a whole word, so that a short word with a silent stop closure in it
reads quieter than it sounds and is raised too far; the loudest 150 ms is the loud
part of the vowel alone, what a listener compares from one word to the next.

Usage: loudness.py RATE < SAMPLES   (mono 32-bit float samples in the machine's order)
Prints the loudness with two decimals. check_clips.py imports loudness().
"""
import array
import ctypes
import math
import sys

WINDOW_MS = 150
HOP_S = 0.01
MODE_M = 1 << 0  # EBUR128_MODE_M: the loudness of a window of the last samples


def _library():
    try:
        library = ctypes.CDLL("libebur128.so.1")
    except OSError:
        sys.exit("loudness.py: libebur128 is missing (Debian package libebur128-1)")
    library.ebur128_init.restype = ctypes.c_void_p
    library.ebur128_init.argtypes = [ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    library.ebur128_add_frames_double.argtypes = [
        ctypes.c_void_p, ctypes.POINTER(ctypes.c_double), ctypes.c_size_t]
    library.ebur128_loudness_window.argtypes = [ctypes.c_void_p, ctypes.c_ulong,
                                                ctypes.POINTER(ctypes.c_double)]
    library.ebur128_destroy.argtypes = [ctypes.POINTER(ctypes.c_void_p)]
    return library


def loudness(samples, rate):
    """The loudness (LUFS) of the loudest WINDOW_MS of mono samples in [-1, 1], each
    window ending a whole number of hops from the start (a sound shorter than one
    window counts as it would between silences); -inf for silence."""
    window = rate * WINDOW_MS // 1000
    if not samples:
        return -math.inf
    library = _library()
    state = ctypes.c_void_p(library.ebur128_init(1, rate, MODE_M))
    if not state:
        raise MemoryError("ebur128_init failed")
    try:
        frames = (ctypes.c_double * len(samples))(*samples)
        hop = int(rate * HOP_S)
        added = 0
        loudest = -math.inf
        result = ctypes.c_double()
        while added < len(samples):
            count = min(hop if added >= window else window, len(samples) - added)
            pointer = ctypes.cast(ctypes.byref(frames, added * ctypes.sizeof(ctypes.c_double)),
                                  ctypes.POINTER(ctypes.c_double))
            if library.ebur128_add_frames_double(state, pointer, count) != 0:
                raise RuntimeError("ebur128_add_frames_double failed")
            added += count
            if library.ebur128_loudness_window(state, WINDOW_MS, ctypes.byref(result)) != 0:
                raise RuntimeError("ebur128_loudness_window failed")
            loudest = max(loudest, result.value)
        return loudest
    finally:
        library.ebur128_destroy(ctypes.byref(state))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: loudness.py RATE < SAMPLES")
    samples = array.array("f")
    samples.frombytes(sys.stdin.buffer.read())
    value = loudness(samples, int(sys.argv[1]))
    if value == -math.inf:
        sys.exit("loudness.py: only silence")
    print(f"{value:.2f}")


if __name__ == "__main__":
    main()

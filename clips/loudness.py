#!/usr/bin/env python3
"""The loudness of a word clip, in LUFS, measured with libebur128 (ITU-R BS.1770:
K-weighting, 400 ms blocks 100 ms apart, the absolute gate at -70 LUFS and the
relative gate 10 LU below the mean).

A word lasts 200 to 600 ms, about one of the standard's 400 ms blocks, so that the
integrated loudness of the clip alone is undefined or rests on a single block. The
loudness of a clip is therefore that of the clip repeated end to end for at least
LOOP_S seconds: the word as it sounds in a run of itself, every part of it counted
alike.

Usage: loudness.py RATE < SAMPLES   (mono 32-bit float samples in the machine's order)
Prints the loudness with two decimals. check_clips.py imports loudness().
"""
import array
import ctypes
import math
import sys

LOOP_S = 20
MODE_I = (1 << 2) | (1 << 0)  # EBUR128_MODE_I: the integrated loudness


def _library():
    try:
        library = ctypes.CDLL("libebur128.so.1")
    except OSError:
        sys.exit("loudness.py: libebur128 is missing (Debian package libebur128-1)")
    library.ebur128_init.restype = ctypes.c_void_p
    library.ebur128_init.argtypes = [ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    library.ebur128_add_frames_double.argtypes = [
        ctypes.c_void_p, ctypes.POINTER(ctypes.c_double), ctypes.c_size_t]
    library.ebur128_loudness_global.argtypes = [ctypes.c_void_p,
                                                ctypes.POINTER(ctypes.c_double)]
    library.ebur128_destroy.argtypes = [ctypes.POINTER(ctypes.c_void_p)]
    return library


def loudness(samples, rate):
    """The loudness (LUFS) of mono samples in [-1, 1], repeated to LOOP_S seconds;
    -inf for silence."""
    if not samples:
        return -math.inf
    library = _library()
    state = ctypes.c_void_p(library.ebur128_init(1, rate, MODE_I))
    if not state:
        raise MemoryError("ebur128_init failed")
    try:
        frames = (ctypes.c_double * len(samples))(*samples)
        for _ in range(math.ceil(LOOP_S * rate / len(samples))):
            if library.ebur128_add_frames_double(state, frames, len(samples)) != 0:
                raise RuntimeError("ebur128_add_frames_double failed")
        result = ctypes.c_double()
        if library.ebur128_loudness_global(state, ctypes.byref(result)) != 0:
            raise RuntimeError("ebur128_loudness_global failed")
        return result.value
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

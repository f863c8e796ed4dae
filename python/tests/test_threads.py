# SPDX-License-Identifier: MIT
"""Threads reading at once: the engine has no global state, and the module lets go of
the GIL while it reads, so that each thread gets its own readings."""

from __future__ import annotations

from concurrent.futures import ThreadPoolExecutor

import bahtreader
from bahtreader import BahtError

from conftest import amounts_of_every_shape


def readings(amounts: list[str], style: str) -> list[object]:
    answers: list[object] = []
    for amount in amounts:
        try:
            reading = bahtreader.read(amount, style, strict=False)
            answers.append((reading.text, reading.amount, reading.words))
            answers.append(bahtreader.read_words(reading.text).amount if style != "english" else None)
        except BahtError as error:
            answers.append((error.reason, error.position))
    answers.append(bahtreader.read_many(amounts, style, errors="none"))
    return answers


def test_threads_read_at_once() -> None:
    amounts = amounts_of_every_shape(300)
    styles = [style.value for style in bahtreader.Style]
    expected = {style: readings(amounts, style) for style in styles}
    with ThreadPoolExecutor(max_workers=8) as pool:
        runs = [(style, pool.submit(readings, amounts, style)) for _ in range(6) for style in styles]
        for style, run in runs:
            assert run.result() == expected[style]

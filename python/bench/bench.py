#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The speed of bahtreader, side by side: one read() call, and read_many() against a
Python loop over read() on the same amounts, in alternating rounds (the best round of
each counts, so that a busy machine slows both alike).

    python3 python/bench/bench.py [--amounts N] [--rounds R]

Run it with the Python the package is installed in (a venv, or Debian's python3 with
python3-bahtreader installed).
"""

from __future__ import annotations

import argparse
import random
import time
from collections.abc import Callable
from decimal import Decimal

import bahtreader


def invoice_amounts(count: int) -> list[str]:
    """Amounts as invoices and receipts hold them: baht of one to nine digits, mostly
    with satang, a quarter of them grouped by commas."""
    pick = random.Random(30)
    amounts = []
    for _ in range(count):
        baht = pick.randrange(10 ** pick.randint(1, 9))
        figures = f"{baht:,}" if pick.random() < 0.25 else str(baht)
        if pick.random() < 0.8:
            figures += f".{pick.randrange(100):02}"
        amounts.append(figures)
    return amounts


def best_of(rounds: int, runs: list[Callable[[], object]]) -> list[float]:
    """The best time of each run over `rounds` rounds, the runs alternating."""
    best = [float("inf")] * len(runs)
    for _ in range(rounds):
        for at, run in enumerate(runs):
            started = time.perf_counter()
            run()
            best[at] = min(best[at], time.perf_counter() - started)
    return best


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--amounts", type=int, default=10_000)
    parser.add_argument("--rounds", type=int, default=15)
    options = parser.parse_args()
    texts = invoice_amounts(options.amounts)
    decimals = [Decimal(text.replace(",", "")) for text in texts]
    read, read_many = bahtreader.read, bahtreader.read_many

    def loop_texts() -> None:
        for text in texts:
            read(text)

    def loop_decimals() -> None:
        for number in decimals:
            read(number)

    single_text, single_decimal, loop, many = best_of(
        options.rounds,
        [
            loop_texts,
            loop_decimals,
            lambda: [read(text, "document").text for text in texts],
            lambda: read_many(texts, "document"),
        ],
    )
    per = 1e9 / len(texts)
    print(f"bahtreader {bahtreader.__version__}, {len(texts):,} invoice amounts, best of {options.rounds} rounds")
    print(f"read(str)                          {single_text * per:7.0f} ns a call")
    print(f"read(Decimal)                      {single_decimal * per:7.0f} ns a call")
    print(f"[read(a, 'document').text for a]   {loop * per:7.0f} ns an amount")
    print(f"read_many(amounts, 'document')     {many * per:7.0f} ns an amount")
    print(f"read_many is {loop / many:.2f}x as fast as the loop")


if __name__ == "__main__":
    main()

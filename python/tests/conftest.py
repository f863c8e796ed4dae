# SPDX-License-Identifier: MIT
"""What the tests share: the installed package, and the repository's baht-words and
fuzz corpus, which the test command names in BAHT_WORDS and BAHT_SOURCE_DIR."""

from __future__ import annotations

import json
import os
import pathlib
import random
import subprocess
from collections.abc import Iterable, Sequence

import pytest


def _from_environment(name: str) -> pathlib.Path:
    value = os.environ.get(name)
    if not value:
        pytest.skip(f"{name} is not set: run through the test command (scripts/test)")
    return pathlib.Path(value)


@pytest.fixture(scope="session")
def source_dir() -> pathlib.Path:
    return _from_environment("BAHT_SOURCE_DIR")


@pytest.fixture(scope="session")
def baht_words() -> BahtWords:
    return BahtWords(_from_environment("BAHT_WORDS"))


class BahtWords:
    """baht-words, run on many texts at once, one JSON object back for each."""

    def __init__(self, program: pathlib.Path) -> None:
        self.program = program
        usage = subprocess.run([program, "--help"], capture_output=True, text=True, check=True)
        # The default strictness may change: both are asked for by name where they can be.
        self.lenient_option = ["--lenient"] if "--lenient" in usage.stdout else []

    def strictness(self, strict: bool) -> list[str]:
        return ["--strict"] if strict else self.lenient_option

    def json(self, options: Sequence[str], texts: Iterable[str]) -> list[dict[str, object]]:
        texts = list(texts)
        # Lines of standard input for all but the texts a line cannot hold, which go
        # as arguments; "-" is standard input as an argument, but a line like any other.
        lines = [text for text in texts if "\n" not in text and "\r" not in text]
        answers = dict(zip(lines, self._run(options, lines, as_lines=True)))
        for text in texts:
            if text not in answers:
                answers[text] = self._run(options, [text], as_lines=False)[0]
        return [answers[text] for text in texts]

    def _run(self, options: Sequence[str], texts: list[str], as_lines: bool) -> list[dict[str, object]]:
        if not texts:
            return []
        command = [str(self.program), "--json", *options]
        given = "".join(text + "\n" for text in texts) if as_lines else ""
        if not as_lines:
            command += ["--", *texts]
        done = subprocess.run(command, input=given.encode(), capture_output=True, check=False)
        assert done.returncode in (0, 1), done.stderr.decode(errors="replace")
        objects = [json.loads(line) for line in done.stdout.decode().splitlines()]
        assert len(objects) == len(texts)
        return objects


@pytest.fixture(scope="session")
def corpus(source_dir: pathlib.Path) -> list[str]:
    """The texts the fuzzer starts from, as Python reads them (an ill-formed UTF-8
    sequence as U+FFFD, as the engine reads it)."""
    files = sorted((source_dir / "fuzz" / "corpus").iterdir())
    assert files, "the fuzz corpus is empty"
    return [path.read_bytes().decode("utf-8", errors="replace") for path in files]


def amounts_of_every_shape(count: int) -> list[str]:
    """Figures as people type them: grouped or not, Thai digits, signs, satang of
    one to four digits, currency marks, and a typo now and then."""
    shapes = random.Random(20250104)
    thai = str.maketrans("0123456789", "๐๑๒๓๔๕๖๗๘๙")
    texts = []
    for _ in range(count):
        baht = str(shapes.randrange(10 ** shapes.randint(1, 16)))
        if shapes.random() < 0.3:
            baht = f"{int(baht):,}"
        text = baht + ("." + str(shapes.randrange(10000)).zfill(shapes.randint(1, 4)) if shapes.random() < 0.6 else "")
        if shapes.random() < 0.2:
            text = text.translate(thai)
        text = shapes.choice(["", "", "-", "฿", "THB ", " "]) + text + shapes.choice(["", "", " บาท", "฿", "x", ",5"])
        texts.append(text)
    return texts

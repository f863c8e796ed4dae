# SPDX-License-Identifier: MIT
"""The package reads exactly what baht-words reads: on the fuzzer's corpus and on a
set of amounts of every shape, in every style, strictly and leniently, and as words."""

from __future__ import annotations

import pytest

import bahtreader
from bahtreader import BahtError, Style

from conftest import BahtWords, amounts_of_every_shape


@pytest.fixture(scope="module")
def texts(corpus: list[str]) -> list[str]:
    return corpus + amounts_of_every_shape(400)


@pytest.mark.parametrize("style", list(Style))
@pytest.mark.parametrize("strict", [True, False])
def test_readings_equal_baht_words(baht_words: BahtWords, texts: list[str], style: Style, strict: bool) -> None:
    options = ["--style", style.value, *baht_words.strictness(strict)]
    for text, expected in zip(texts, baht_words.json(options, texts)):
        try:
            reading = bahtreader.read(text, style, strict=strict)
        except BahtError as error:
            if error.reason is bahtreader.Reason.NOTHING:
                assert expected["error"] is None and expected["reading"] == "", text
            else:
                assert error.reason.value == expected["error"], text
                if expected["position"] is not None:
                    assert error.position == expected["position"], text
            continue
        assert expected["error"] is None, text
        assert reading.text == expected["reading"], text
        spoken = expected["words"]
        assert isinstance(spoken, list)
        assert list(reading.words) == [word for word in spoken if word], text
        assert list(reading.clips) == expected["clips"], text


def test_words_read_back_as_baht_words_reads_them(baht_words: BahtWords, texts: list[str]) -> None:
    # The corpus's words, and the readings of every text in each Thai style.
    words = list(texts)
    for style in [Style.SHOWN, Style.DOCUMENT, Style.SPREADSHEET]:
        words += [text for text in bahtreader.read_many(texts, style, strict=False, errors="none") if text]
    for text, expected in zip(words, baht_words.json(["--words"], words)):
        try:
            back = bahtreader.read_words(text)
        except BahtError as error:
            if error.reason is bahtreader.Reason.NOTHING:
                assert expected["error"] is None and not expected["figures"], text
            else:
                assert (error.reason.value, error.position) == (expected["error"], expected["position"]), text
            continue
        assert expected["error"] is None, text
        # Grouped as --words prints them; its JSON writes them plain.
        assert back.figures.replace(",", "") == expected["figures"], text
        assert [style.value for style in back.styles] == expected["styles"], text
        assert back.amount.is_signed() == expected["negative"], text
        assert f"{abs(back.amount):.2f}".split(".") == [expected["baht"], f"{expected['satang']:02}"], text

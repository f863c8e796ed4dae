# SPDX-License-Identifier: MIT
"""read_words(): Thai words back into the amount, with the styles that write them."""

from __future__ import annotations

from decimal import Decimal

import pytest

import bahtreader
from bahtreader import BahtError, Reason, Style

AMOUNTS = ["0", "0.05", "1", "11", "21", "101", "1000001", "21.50", "-5", "-0.004", "999999999999999.99"]
THAI_STYLES = [Style.SHOWN, Style.DOCUMENT, Style.SPREADSHEET]


@pytest.mark.parametrize("style", THAI_STYLES)
def test_every_thai_style_reads_back_as_its_amount(style: Style) -> None:
    for figures in AMOUNTS:
        try:
            reading = bahtreader.read(figures, style)
        except BahtError:
            continue  # a negative amount, in the styles that do not read one
        back = bahtreader.read_words(reading.text)
        assert back.amount == reading.amount and str(back.amount) == str(reading.amount)
        assert style in back.styles, (figures, back.styles)
        assert back.figures == reading.figures
        assert back.words == reading.words and back.clips == reading.clips


def test_the_english_style_is_not_read_back() -> None:
    with pytest.raises(BahtError) as raised:
        bahtreader.read_words(bahtreader.read("21.50", "english").text)
    assert (raised.value.reason, raised.value.position) == (Reason.UNKNOWN_WORD, 0)


@pytest.mark.parametrize(
    "words, amount, styles",
    [
        ("หนึ่งร้อยเอ็ดบาทถ้วน", "101.00", (Style.DOCUMENT,)),
        ("หนึ่งร้อยหนึ่งบาทถ้วน", "101.00", (Style.SPREADSHEET,)),
        ("ยี่สิบเอ็ดบาทห้าสิบสตางค์", "21.50", (Style.SHOWN, Style.DOCUMENT, Style.SPREADSHEET)),
        ("ล้านห้าแสนบาท", "1500000.00", ()),
        ("(พันห้าร้อย บาท ตรง)", "1500.00", ()),
        ("ลบ ห้าสิบ สตางค์", "-0.50", ()),
        ("ลบศูนย์บาทถ้วน", "-0.00", (Style.SPREADSHEET,)),
    ],
)
def test_words_people_write(words: str, amount: str, styles: tuple[Style, ...]) -> None:
    back = bahtreader.read_words(words)
    assert str(back.amount) == amount
    assert back.styles == styles
    assert back.figures == f"{Decimal(amount):,.2f}"


def test_blanks_say_nothing_and_other_types_are_refused() -> None:
    with pytest.raises(BahtError) as raised:
        bahtreader.read_words(" \t")
    assert raised.value.reason is Reason.NOTHING and raised.value.position is None
    for value in [None, b"\xe0\xb8\xab", 5, ["ห้าบาท"]]:
        with pytest.raises(TypeError, match="words are a str"):
            bahtreader.read_words(value)  # type: ignore[arg-type]

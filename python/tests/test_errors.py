# SPDX-License-Identifier: MIT
"""BahtError: one exception, its reason, its messages and its place in the str."""

from __future__ import annotations

import pickle

import pytest

import bahtreader
from bahtreader import BahtError, Reason, _core


def test_the_reasons_are_the_c_interfaces() -> None:
    assert sorted(reason.value for reason in Reason) == sorted(_core.reason_names())
    for reason in Reason:
        english, thai = reason.text(), reason.text(thai=True)
        assert english and thai and english != thai, reason


def test_an_amount_without_a_reading_is_a_value_error() -> None:
    with pytest.raises(ValueError) as raised:
        bahtreader.read("1,000,000,000,000,000")
    assert isinstance(raised.value, BahtError)
    assert raised.value.reason is Reason.TOO_LARGE
    assert str(raised.value) == "too large: 10^15 baht or more"
    assert raised.value.thai == Reason.TOO_LARGE.text(thai=True) == "จำนวนเงินมากเกินไป: ตั้งแต่ 10^15 บาทขึ้นไป"
    assert (raised.value.position, raised.value.length, raised.value.index) == (None, None, None)


# Positions count the code points of the Python string: a Thai digit, an emoji or a
# mark each counts one, however many bytes it takes in UTF-8 or units in UTF-16.
@pytest.mark.parametrize(
    "typed, reason, position, message",
    [
        ("๑๒😀", Reason.NOT_WHOLE, 2, "not an amount after '๑๒': '😀'"),
        ("😀๑๒abc", Reason.NO_START, 0, "does not start with an amount: '😀' at 0"),
        ("฿ 😀12", Reason.NO_START, 2, "does not start with an amount: '😀' at 2"),
        ("๑,๒๕๐.๕๐ 😀", Reason.NOT_WHOLE, 9, "not an amount after '๑,๒๕๐.๕๐ ': '😀'"),
        ("1" * 50 + "x", Reason.NOT_WHOLE, 50, f"not an amount after {'1' * 32 + '…'!r}: 'x'"),
    ],
)
def test_the_place_of_an_error_in_figures(typed: str, reason: Reason, position: int, message: str) -> None:
    with pytest.raises(BahtError) as raised:
        bahtreader.read(typed)
    error = raised.value
    assert (error.reason, error.position, error.text) == (reason, position, typed)
    assert str(error) == message
    assert error.thai.startswith(reason.text(thai=True))


@pytest.mark.parametrize(
    "words, reason, word",
    [
        ("ห้า😀บาท", Reason.UNKNOWN_WORD, "😀"),
        ("😀 สิบสองบาท", Reason.UNKNOWN_WORD, "😀"),
        ("สองสิบบาท", Reason.OUT_OF_PLACE, "สิบ"),
        ("๑๒ บาท", Reason.FIGURES, "๑"),
        ("😀", Reason.UNKNOWN_WORD, "😀"),
        ("หนึ่งบาทถ้วนสอง", Reason.AFTER_THE_END, "สอง"),
    ],
)
def test_the_place_of_an_error_in_words(words: str, reason: Reason, word: str) -> None:
    with pytest.raises(BahtError) as raised:
        bahtreader.read_words(words)
    error = raised.value
    assert error.reason is reason
    assert error.position == words.index(word)
    assert error.length is not None
    assert words[error.position : error.position + error.length] == word
    assert str(error) == f"{reason.text()}: {word!r} at {error.position}"
    assert error.thai == f"{reason.text(thai=True)}: {word!r} ที่ตำแหน่ง {error.position}"


def test_words_that_end_too_soon_are_placed_at_their_end() -> None:
    with pytest.raises(BahtError) as raised:
        bahtreader.read_words("ห้าบาทห้าสิบ")
    assert raised.value.reason is Reason.UNFINISHED
    assert (raised.value.position, raised.value.length) == (len("ห้าบาทห้าสิบ"), 0)
    assert str(raised.value) == f"{Reason.UNFINISHED.text()}: at 12"


def test_a_lone_surrogate_counts_one_code_point() -> None:
    # A str that UTF-8 cannot hold is read with U+FFFD in place of each surrogate.
    with pytest.raises(BahtError) as raised:
        bahtreader.read("12\udc80x")
    assert raised.value.position == 2
    with pytest.raises(BahtError) as raised:
        bahtreader.read_words("ห้า\ud800บาท")
    assert (raised.value.reason, raised.value.position) == (Reason.UNKNOWN_WORD, 3)


def test_an_error_survives_pickling() -> None:
    with pytest.raises(BahtError) as raised:
        bahtreader.read("12abc")
    copy = pickle.loads(pickle.dumps(raised.value))
    assert (copy.reason, copy.text, copy.position, str(copy)) == (
        Reason.NOT_WHOLE,
        "12abc",
        2,
        str(raised.value),
    )

# SPDX-License-Identifier: MIT
"""check(): figures against words."""

from __future__ import annotations

from decimal import Decimal

import pytest

import bahtreader
from bahtreader import Reason


@pytest.mark.parametrize(
    "figures, words, same",
    [
        ("101", "หนึ่งร้อยเอ็ดบาทถ้วน", True),
        ("1,001.00", "หนึ่งพันเอ็ดบาท", True),
        ("101", "หนึ่งพันเอ็ดบาท", False),
        ("21.50", "ยี่สิบเอ็ดบาท", False),
        (101, "หนึ่งร้อยหนึ่งบาทถ้วน", True),
        (Decimal("21.495"), "ยี่สิบเอ็ดบาทห้าสิบสตางค์", True),
        (21.495, "ยี่สิบเอ็ดบาทห้าสิบสตางค์", True),
        ("-5", "ลบห้าบาทถ้วน", True),
        (-5, "ห้าบาทถ้วน", False),
        ("0", "ลบศูนย์บาทถ้วน", True),  # zero, whatever its sign
    ],
)
def test_figures_against_words(figures: bahtreader.Amount, words: str, same: bool) -> None:
    check = bahtreader.check(figures, words)
    assert check.same is same and bool(check) is same
    assert check.figures is not None and check.words is not None
    assert (check.figures_error, check.words_error) == (None, None)


def test_what_a_check_says() -> None:
    assert str(bahtreader.check("101", "หนึ่งพันเอ็ดบาท")) == "the words say 1,001.00, the figures 101.00"
    assert str(bahtreader.check("101", "ร้อยเอ็ดบาท")) == "the words and the figures say 101.00"


def test_a_side_without_an_amount_is_held_not_raised() -> None:
    check = bahtreader.check("12abc", "สิบสองบาท")
    assert not check and check.figures is None and check.words == Decimal("12.00")
    assert check.figures_error is not None
    assert (check.figures_error.reason, check.figures_error.position) == (Reason.NOT_WHOLE, 2)
    assert str(check) == "the figures have no reading: not an amount after '12': 'abc'"
    assert bahtreader.check("12abc", "สิบสองบาท", strict=False)

    check = bahtreader.check(float("nan"), "สิบสองบาท")
    assert check.figures_error is not None and check.figures_error.reason is Reason.NOT_A_NUMBER

    check = bahtreader.check("2,500", "สองพันห้าร้อยบาทถ้วนครับ")
    assert check.figures == Decimal("2500.00") and check.words is None
    assert check.words_error is not None and check.words_error.reason is Reason.AFTER_THE_END
    assert str(check) == "the words say no amount: text after the amount's last unit: 'ครับ' at 20"


def test_the_words_must_be_a_str() -> None:
    with pytest.raises(TypeError):
        bahtreader.check("1", None)  # type: ignore[arg-type]
    with pytest.raises(TypeError):
        bahtreader.check(None, "หนึ่งบาท")  # type: ignore[arg-type]

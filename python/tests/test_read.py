# SPDX-License-Identifier: MIT
"""read(): each type of amount, the float and Decimal rules, styles, strictness, and
what a Reading holds."""

from __future__ import annotations

import fractions
from decimal import Decimal

import pytest

import bahtreader
from bahtreader import BahtError, Reason, Style


@pytest.mark.parametrize(
    "amount",
    ["21.50", 21.5, Decimal("21.50"), Decimal("21.5"), Decimal("2150E-2"), "฿ 21.50", "๒๑.๕๐"],
)
def test_every_type_reads_the_same_amount(amount: bahtreader.Amount) -> None:
    assert bahtreader.read(amount).text == "ยี่สิบเอ็ดบาทห้าสิบสตางค์"


@pytest.mark.parametrize(
    "whole, figures",
    [
        (0, "0"),
        (21, "21"),
        (999_999_999_999_999, "999999999999999"),
        (1_000_001_000_000, "1000001000000"),
        (-5, "-5"),
        (-999_999_999_999_999, "-999999999999999"),
    ],
)
def test_an_int_is_read_exactly(whole: int, figures: str) -> None:
    assert bahtreader.read(whole, "spreadsheet") == bahtreader.read(figures, "spreadsheet")


@pytest.mark.parametrize("whole", [10**15, -(10**15), 2**63, -(2**63) - 1, 10**5000], ids=["1e15", "-1e15", "2^63", "-2^63-1", "1e5000"])
def test_an_int_of_fifteen_digits_or_more_is_too_large(whole: int) -> None:
    with pytest.raises(BahtError) as raised:
        bahtreader.read(whole, "spreadsheet")
    assert raised.value.reason is Reason.TOO_LARGE


# A float is read as the shortest decimal that gives it back, without an exponent,
# then rounded to the satang half up, as a spreadsheet shows its cell.
@pytest.mark.parametrize(
    "number, amount",
    [
        (1e-05, "0.00"),
        (5e-324, "0.00"),
        (0.1 + 0.2, "0.30"),
        (1.005, "1.01"),
        (2.675, "2.68"),
        (0.125, "0.13"),
        (123456.785, "123456.79"),
        (1e14, "100000000000000.00"),
        (999999999999999.9, "999999999999999.90"),
        (-2.5, "-2.50"),
        (-0.0, "0.00"),
        (-0.004, "-0.00"),
    ],
)
def test_a_float_reads_as_its_shortest_decimal(number: float, amount: str) -> None:
    assert str(bahtreader.read(number, "spreadsheet").amount) == amount


@pytest.mark.parametrize(
    "number, reason",
    [
        (float("nan"), Reason.NOT_A_NUMBER),
        (float("inf"), Reason.INFINITE),
        (float("-inf"), Reason.INFINITE),
        (1e15, Reason.TOO_LARGE),
        (999999999999999.99, Reason.TOO_LARGE),  # the double is 10^15
        (1.7976931348623157e308, Reason.TOO_LARGE),
    ],
)
def test_a_float_without_a_reading(number: float, reason: Reason) -> None:
    with pytest.raises(BahtError) as raised:
        bahtreader.read(number, "spreadsheet")
    assert raised.value.reason is reason
    assert raised.value.position is None and raised.value.text is None


# A Decimal reads as its figures do, however many places it has: rounded as the
# engine rounds them.
@pytest.mark.parametrize(
    "figures",
    [
        "1.125",
        "1.1249",
        "2.675",
        "0.005",
        "0.0049",
        "-1.125",
        "-0.004",
        "123456789012345.675",
        "1.124999999999999999999999999999999",
        "1.125000000000000000000000000000001",
        "-0.000000000000000000000000000000001",
        "0.000000000000000000000000000000001",
        "999999999999999.994",
        "999999999999999.995",
    ],
)
def test_a_decimal_reads_as_its_figures(figures: str) -> None:
    for style in Style:
        try:
            expected: object = bahtreader.read(figures, style)
        except BahtError as error:
            expected = error.reason
        try:
            got: object = bahtreader.read(Decimal(figures), style)
        except BahtError as error:
            got = error.reason
        assert got == expected, (figures, style)


@pytest.mark.parametrize(
    "number, reason",
    [
        (Decimal("1E+3"), None),
        (Decimal("1E+14"), None),
        (Decimal("1E+15"), Reason.TOO_LARGE),
        (Decimal("-1E+999999999"), Reason.TOO_LARGE),
        (Decimal("-1E-999999999"), None),
        (Decimal("NaN"), Reason.NOT_A_NUMBER),
        (Decimal("-sNaN"), Reason.NOT_A_NUMBER),
        (Decimal("-Infinity"), Reason.INFINITE),
    ],
)
def test_a_decimal_of_any_exponent(number: Decimal, reason: Reason | None) -> None:
    if reason is None:
        assert bahtreader.read(number, "spreadsheet").amount == number.quantize(Decimal("0.01"))
    else:
        with pytest.raises(BahtError) as raised:
            bahtreader.read(number, "spreadsheet")
        assert raised.value.reason is reason


@pytest.mark.parametrize(
    "value", [None, b"21.50", bytearray(b"1"), ["21.50"], True, False, 1j, fractions.Fraction(1, 2), object()]
)
def test_other_types_are_refused(value: object) -> None:
    with pytest.raises(TypeError, match="an amount is a str, an int, a float or a Decimal"):
        bahtreader.read(value)  # type: ignore[arg-type]


def test_the_style_is_a_style_or_its_name() -> None:
    for style in Style:
        assert bahtreader.read("101", style) == bahtreader.read("101", style.value)
        assert bahtreader.read("101", style).style is style
    assert bahtreader.read("101").style is Style.SHOWN
    assert bahtreader.read("101", "document").text == "หนึ่งร้อยเอ็ดบาทถ้วน"
    assert bahtreader.read("101", Style.SPREADSHEET).text == "หนึ่งร้อยหนึ่งบาทถ้วน"
    assert bahtreader.read("101", Style.ENGLISH).text == "One Hundred One Baht Only"
    with pytest.raises(ValueError, match="unknown style 'Document'"):
        bahtreader.read("1", "Document")
    with pytest.raises(TypeError, match="style must be a Style or its name"):
        bahtreader.read("1", 1)  # type: ignore[arg-type]


@pytest.mark.parametrize(
    "typed, position, lenient",
    [
        ("12abc", 2, "สิบสองบาท"),
        ("1,5", 1, "สิบห้าบาท"),
        ("1.2.3", 3, "หนึ่งบาทยี่สิบสตางค์"),
        ("1O0", 1, "หนึ่งบาท"),
        ("๑๒😀", 2, "สิบสองบาท"),
    ],
)
def test_strict_by_default_lenient_on_request(typed: str, position: int, lenient: str) -> None:
    with pytest.raises(BahtError) as raised:
        bahtreader.read(typed)
    assert raised.value.reason is Reason.NOT_WHOLE
    assert raised.value.position == position
    assert bahtreader.read(typed, strict=False).text == lenient
    with pytest.raises(TypeError):
        bahtreader.read(typed, strict=0)  # type: ignore[arg-type]


def test_a_reading_holds_the_amount_its_words_and_clips() -> None:
    reading = bahtreader.read("1,250.50", "english")
    assert reading.text == str(reading) == "One Thousand Two Hundred Fifty Baht and Fifty Satang"
    assert reading.amount == Decimal("1250.50") and str(reading.amount) == "1250.50"
    assert reading.figures == "1,250.50"
    # The words spoken are the Thai reading's in every style, one clip for each.
    assert reading.words == ("หนึ่ง", "พัน", "สอง", "ร้อย", "ห้า", "สิบ", "บาท", "ห้า", "สิบ", "สตางค์")
    assert reading.clips == ("x1", "x1000", "x2", "x100", "x5", "x10", "xbaht", "x5", "x10", "xsatang")
    assert bahtreader.read("1,250.50").words == reading.words
    assert repr(bahtreader.read("21")) == "Reading('ยี่สิบเอ็ดบาท', amount=Decimal('21.00'), style=<Style.SHOWN: 'shown'>)"


def test_a_negative_amount_reads_only_where_the_style_reads_it_and_is_not_spoken() -> None:
    with pytest.raises(BahtError) as raised:
        bahtreader.read("-5")
    assert raised.value.reason is Reason.INVALID
    reading = bahtreader.read("-5", "spreadsheet")
    assert (reading.text, reading.amount, reading.figures) == ("ลบห้าบาทถ้วน", Decimal("-5.00"), "-5.00")
    assert reading.words == reading.clips == ()
    zero = bahtreader.read("-0.004", "spreadsheet")
    assert zero.text == "ลบศูนย์บาทถ้วน" and zero.amount.is_signed() and zero.words == ("ศูนย์", "บาท")


def test_readings_compare_by_text_style_and_amount() -> None:
    assert bahtreader.read("21.5") == bahtreader.read(Decimal("21.50"))
    assert hash(bahtreader.read("21.5")) == hash(bahtreader.read(21.5))
    assert bahtreader.read("21.5") != bahtreader.read("21.5", "document")
    assert bahtreader.read("0", "spreadsheet") != bahtreader.read("-0.004", "spreadsheet")
    assert bahtreader.read("1") != "หนึ่งบาท"

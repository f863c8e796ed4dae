# SPDX-License-Identifier: MIT
"""read_many(): the texts of many amounts at once, from any iterable."""

from __future__ import annotations

from collections.abc import Iterator
from decimal import Decimal

import pytest

import bahtreader
from bahtreader import BahtError, Reason

MIXED: list[bahtreader.Amount] = ["21.50", 1000, Decimal("0.125"), 1e-05, "-5", "฿ ๑,๒๕๐", 2.675]


def one_by_one(amounts: list[bahtreader.Amount], style: str, strict: bool) -> list[str | None]:
    texts: list[str | None] = []
    for amount in amounts:
        try:
            texts.append(bahtreader.read(amount, style, strict=strict).text)
        except BahtError:
            texts.append(None)
    return texts


@pytest.mark.parametrize("style", [style.value for style in bahtreader.Style])
@pytest.mark.parametrize("strict", [True, False])
def test_many_read_as_each_alone(style: str, strict: bool) -> None:
    amounts = MIXED + ["12abc", "", "abc", float("nan"), 10**20]
    expected = one_by_one(amounts, style, strict)
    assert bahtreader.read_many(amounts, style, strict=strict, errors="none") == expected


class Column:
    """An iterable and nothing more, as a pandas Series is to this function."""

    def __init__(self, values: list[bahtreader.Amount]) -> None:
        self.values = values

    def __iter__(self) -> Iterator[bahtreader.Amount]:
        return iter(self.values)


def test_any_iterable() -> None:
    expected = one_by_one(MIXED, "document", strict=True)
    assert bahtreader.read_many(tuple(MIXED), "document", errors="none") == expected
    assert bahtreader.read_many((amount for amount in MIXED), "document", errors="none") == expected
    assert bahtreader.read_many(Column(MIXED), "document", errors="none") == expected
    assert bahtreader.read_many([]) == []


def test_numpy_arrays() -> None:
    numpy = pytest.importorskip("numpy")
    objects = numpy.array(MIXED, dtype=object)
    assert bahtreader.read_many(objects, "spreadsheet") == bahtreader.read_many(MIXED, "spreadsheet")
    assert bahtreader.read_many(numpy.array([1, -2, 10**15], dtype=numpy.int64), "spreadsheet", errors="none") == [
        "หนึ่งบาทถ้วน",
        "ลบสองบาทถ้วน",
        None,
    ]
    assert bahtreader.read_many(numpy.array([0.1 + 0.2, 1.005]), "document") == [
        "สามสิบสตางค์",
        "หนึ่งบาทหนึ่งสตางค์",
    ]


def test_a_pandas_series() -> None:
    pandas = pytest.importorskip("pandas")
    column = pandas.Series(["1,250.50", "99", "12abc"])
    assert bahtreader.read_many(column, "document", errors="none") == [
        "หนึ่งพันสองร้อยห้าสิบบาทห้าสิบสตางค์",
        "เก้าสิบเก้าบาทถ้วน",
        None,
    ]


def test_the_first_amount_without_a_reading_raises_with_its_index() -> None:
    # Past the first few hundred, which are read in one go before the next.
    amounts: list[bahtreader.Amount] = ["1"] * 700
    amounts[600] = "๑๒😀"
    amounts[650] = "abc"
    with pytest.raises(BahtError) as raised:
        bahtreader.read_many(amounts)
    error = raised.value
    assert (error.reason, error.index, error.position, error.text) == (Reason.NOT_WHOLE, 600, 2, "๑๒😀")
    assert str(error) == "item 600: not an amount after '๑๒': '😀'"
    assert error.thai.startswith("รายการที่ 600: ")
    texts = bahtreader.read_many(amounts, errors="none")
    assert len(texts) == 700 and texts[600] is None and texts[650] is None and texts[699] == "หนึ่งบาท"


def test_a_value_of_another_type_is_refused_whatever_errors_says() -> None:
    for errors in ["raise", "none"]:
        with pytest.raises(TypeError, match="item 2: an amount is a str"):
            bahtreader.read_many(["1", "2", None, "4"], errors=errors)  # type: ignore[call-overload]
    with pytest.raises(TypeError):
        bahtreader.read_many(5)  # type: ignore[call-overload]
    with pytest.raises(ValueError, match="errors must be 'raise' or 'none'"):
        bahtreader.read_many(["1"], errors="ignore")  # type: ignore[call-overload]

# SPDX-License-Identifier: MIT
"""The values the extension module hands out and takes: the styles, the reasons an
amount has no reading, the one exception, and the figures of a Decimal."""

from __future__ import annotations

import dataclasses
import decimal
import enum
from typing import SupportsIndex, TypeAlias, Union

Amount: TypeAlias = Union[str, int, float, decimal.Decimal, SupportsIndex]
"""What read() takes as an amount: figures as a str, or a number (an int, a float, a
Decimal, or an integer of another type, such as NumPy's, by its __index__)."""


class Style(str, enum.Enum):
    """How a reading is written. A style changes only the text: the words spoken,
    and so the clips, are the reading as shown in every style.

    Each member equals its name, the one ``baht-words --style`` takes, so that
    ``"document"`` may stand for ``Style.DOCUMENT`` wherever a style is asked for.
    """

    SHOWN = "shown"
    """As the window shows it: หนึ่งร้อยเอ็ดบาท; no reading of a negative amount."""
    DOCUMENT = "document"
    """With ถ้วน after a whole number of baht, as cheques and invoices write it."""
    SPREADSHEET = "spreadsheet"
    """As spreadsheets' BAHTTEXT writes it: หนึ่งร้อยหนึ่งบาทถ้วน, and ลบ before a
    negative amount."""
    ENGLISH = "english"
    """In English words: One Hundred One Baht Only, and Minus before a negative
    amount. Written, never spoken: the words and clips stay the Thai reading's."""

    def __str__(self) -> str:
        return self.value


class Reason(str, enum.Enum):
    """Why an amount has no reading, or a text of words says no amount. Each value is
    the name that ``baht-words --json`` gives as ``error``."""

    NOTHING = "nothing"
    """Nothing to read: the empty text, or blanks alone."""
    INVALID = "invalid"
    """Negative (in a style that reads no negative amount), or a fraction of a baht
    in the baht part (15e-1)."""
    NO_START = "no_start"
    """What the text starts with cannot start an amount: abc, $5, (5.00)."""
    NO_DIGIT = "no_digit"
    """Figures without a digit: -, ., &H."""
    TOO_LARGE = "too_large"
    """10^15 baht or more."""
    NOT_WHOLE = "not_whole"
    """Read strictly, more than an amount: 12abc, 1,5, 1.2.3."""
    NOT_A_NUMBER = "not_a_number"
    """A float or Decimal that is NaN."""
    INFINITE = "infinite"
    """A float or Decimal that is infinite."""
    FIGURES = "figures"
    """Words with a digit in them, Thai or Arabic: figures, not words."""
    UNKNOWN_WORD = "unknown_word"
    """Text that is none of the words of an amount (English words too)."""
    OUT_OF_PLACE = "out_of_place"
    """A word that cannot follow the ones before it: สองสิบ, สิบร้อย."""
    UNFINISHED = "unfinished"
    """The words end before the amount does: ลบ, ห้าบาทห้าสิบ."""
    SATANG_TOO_LARGE = "satang_too_large"
    """100 satang or more."""
    SATANG_BEFORE_BAHT = "satang_before_baht"
    """Satang words before the baht."""
    AFTER_THE_END = "after_the_end"
    """Text after the amount's last unit: หนึ่งบาทถ้วนสอง."""

    def __str__(self) -> str:
        return self.value

    def text(self, thai: bool = False) -> str:
        """What the reason means, in English or, with ``thai=True``, in Thai."""
        # Imported here: the extension module imports this one as it starts.
        from . import _core

        return _core.reason_text(self.value, thai)


# A part of the text quoted in a message: long texts by their start.
_QUOTED_LENGTH = 40


def _quoted(part: str) -> str:
    if len(part) > _QUOTED_LENGTH:
        part = part[: _QUOTED_LENGTH - 8] + "…"
    return repr(part)


class BahtError(ValueError):
    """An amount without a reading, or a text of words that says no amount.

    ``reason`` says why (a :class:`Reason`); ``str(error)`` says it in English and
    ``error.thai`` in Thai. Where the text stops being read, ``position`` is the
    number of code points of the Python string before that point (``text[position:]``
    is the rest), and ``length`` the length of the word that does not fit (text of
    words) or of the character that cannot start an amount; both are ``None`` for an
    error without a place, and for a number. ``text`` is the text read, or ``None``
    for a number. ``index`` is, for :func:`read_many`, the index of the amount in the
    iterable, and ``None`` otherwise.
    """

    reason: Reason
    text: str | None
    position: int | None
    length: int | None
    index: int | None

    def __init__(
        self,
        reason: Reason,
        text: str | None = None,
        position: int | None = None,
        length: int | None = None,
        index: int | None = None,
    ) -> None:
        self.reason = Reason(reason)
        self.text = text
        self.position = position
        self.length = length
        self.index = index
        super().__init__(self._message(thai=False))

    @property
    def thai(self) -> str:
        """The message in Thai."""
        return self._message(thai=True)

    def _message(self, thai: bool) -> str:
        message = self.reason.text(thai)
        if self.text is not None and self.position is not None:
            at = self.position
            if self.reason is Reason.NOT_WHOLE:
                after = "หลัง" if thai else "after"
                message += f" {after} {_quoted(self.text[:at])}: {_quoted(self.text[at:])}"
            else:
                place = f"ที่ตำแหน่ง {at}" if thai else f"at {at}"
                part = self.text[at : at + (self.length or 0)]
                message += f": {_quoted(part)} {place}" if part else f": {place}"
        if self.index is not None:
            message = (f"รายการที่ {self.index}: " if thai else f"item {self.index}: ") + message
        return message

    def __reduce__(self) -> tuple[object, ...]:
        return (type(self), (self.reason, self.text, self.position, self.length, self.index))


@dataclasses.dataclass(frozen=True)
class Check:
    """Figures against words, as :func:`check` found them: true when both say the
    same amount.

    ``figures`` and ``words`` are the amounts each side says, as Decimals, or ``None``
    for a side without one, whose BahtError is then ``figures_error`` or
    ``words_error``. ``str(check)`` says what was found, as ``baht-words --check``
    does: "the words say 1,001.00, the figures 101.00".
    """

    same: bool
    figures: decimal.Decimal | None
    words: decimal.Decimal | None
    figures_error: BahtError | None
    words_error: BahtError | None

    def __bool__(self) -> bool:
        return self.same

    def __str__(self) -> str:
        if self.figures_error is not None:
            return f"the figures have no reading: {self.figures_error}"
        if self.words_error is not None:
            return f"the words say no amount: {self.words_error}"
        if self.same:
            return f"the words and the figures say {self.figures:,.2f}"
        return f"the words say {self.words:,.2f}, the figures {self.figures:,.2f}"


# Decimals of more places than this are rounded to it first, half of the last place
# kept as a nonzero digit (ROUND_05UP), which rounds to the satang as the whole
# would: 1.12499… stays below the half satang, and -1E-999999 stays a negative amount
# that rounds to zero, without writing out a million zeros.
_PLACES_KEPT = decimal.Decimal("1E-20")
# A value of 10^15 or more either way is too large: it is read as 10^15 with its sign,
# whatever its exponent, rather than written out digit by digit.
_TOO_LARGE = decimal.Decimal("1E+15")
_DECIMAL_CONTEXT = decimal.Context(prec=60)


def _decimal_figures(value: decimal.Decimal) -> str | float:
    """The figures of a finite Decimal without an exponent (1E+3 is 1000), as the
    engine reads them; for NaN or an infinity, the float it stands for."""
    if not value.is_finite():
        return float("nan") if value.is_nan() else float(value)
    if value and value.adjusted() >= _TOO_LARGE.adjusted():
        value = _TOO_LARGE.copy_sign(value)
    elif value.as_tuple().exponent < _PLACES_KEPT.as_tuple().exponent:
        value = value.quantize(_PLACES_KEPT, decimal.ROUND_05UP, _DECIMAL_CONTEXT)
    return format(value, "f")

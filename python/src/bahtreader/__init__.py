# SPDX-License-Identifier: MIT
"""Reads amounts of money in Thai words, exactly, and Thai words back into figures.

>>> import bahtreader
>>> bahtreader.read("1,250.50").text
'หนึ่งพันสองร้อยห้าสิบบาทห้าสิบสตางค์'
>>> bahtreader.read(1000, "document").text
'หนึ่งพันบาทถ้วน'
>>> bahtreader.read_words("หนึ่งร้อยเอ็ดบาทถ้วน").amount
Decimal('101.00')

- read(amount, style, strict=True): an amount in figures (str, int, Decimal or
  float) into a Reading: its text in a Style, the amount, the words it is spoken in
  and their clips;
- read_many(amounts, style, strict=True, errors='raise'): the texts of many at once;
- read_words(text): Thai words back into a WordsReading: the amount, its figures and
  the styles that write the text;
- check(figures, words, strict=True): whether figures and words say the same amount;
- BahtError: an amount without a reading, with its Reason and where in the text.

The reading engine is Baht Reader's, the one its window and baht-words read with:
this package reads exactly what baht-words reads.
"""

from . import _core
from ._core import Reading, WordsReading, check, read, read_many, read_words
from ._types import Amount, BahtError, Check, Reason, Style

__version__: str = _core.version

__all__ = [
    "Amount",
    "BahtError",
    "Check",
    "Reading",
    "Reason",
    "Style",
    "WordsReading",
    "check",
    "read",
    "read_many",
    "read_words",
]

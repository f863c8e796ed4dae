#!/usr/bin/env python3
"""Checks baht-words --json against a reading made here from scratch.

Amounts are generated from known values (baht, satang) and then written the many
ways people type them: digit-grouping commas and spaces, blanks, Thai digits, extra
satang digits, currency marks, a byte-order mark, a minus sign, CRLF line ends. Each
expected reading is built from the value alone, group of six digits by group (of
three for the English words), so it shares nothing with the program but the words.
Every amount is read in each of the styles; the words and clips must be the Thai
reading's in all of them, and the figures the amount read. The amounts are read as
baht-words reads them by default, strictly, where those typed with more than an
amount (1.., 1.2.3, 2e3, a point without digits after it) have no reading, and with
--lenient as the window reads them.

Usage: independent_reading.py BAHT_WORDS [COUNT]
"""
import json
import random
import subprocess
import sys

DIGITS = ["ศูนย์", "หนึ่ง", "สอง", "สาม", "สี่", "ห้า", "หก", "เจ็ด", "แปด", "เก้า"]
PLACES = {1: "", 2: "สิบ", 3: "ร้อย", 4: "พัน", 5: "หมื่น", 6: "แสน"}
ET, YI, LAN, BAHT, SATANG = "เอ็ด", "ยี่", "ล้าน", "บาท", "สตางค์"
EXACTLY, MINUS = "ถ้วน", "ลบ"
THAI_DIGITS = "๐๑๒๓๔๕๖๗๘๙"
CLIPS = {"ศูนย์": "x0", "หนึ่ง": "x1", "สอง": "x2", "สาม": "x3", "สี่": "x4", "ห้า": "x5",
         "หก": "x6", "เจ็ด": "x7", "แปด": "x8", "เก้า": "x9", ET: "x01", YI: "x20",
         "สิบ": "x10", "ร้อย": "x100", "พัน": "x1000", "หมื่น": "x10000", "แสน": "x100000",
         LAN: "x1000000", BAHT: "xbaht", SATANG: "xsatang"}
STYLES = ["shown", "document", "spreadsheet", "english"]
# The styles that read a negative amount.
READ_NEGATIVE = ["spreadsheet", "english"]
ENGLISH_SMALL = ["Zero", "One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine",
                 "Ten", "Eleven", "Twelve", "Thirteen", "Fourteen", "Fifteen", "Sixteen",
                 "Seventeen", "Eighteen", "Nineteen"]
ENGLISH_TENS = ["", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty",
                "Ninety"]
ENGLISH_SCALES = ["", "Thousand", "Million", "Billion", "Trillion"]
# Characters that group digits in amounts as written, and the currency marks around them.
SEPARATORS = [",", ",", "\u00a0", "\u202f", "\u2009", " "]
BEFORE = ["", "", "", "฿", "฿ ", "THB ", "thb", "\ufeff"]
AFTER = ["", "", "", "฿", " ฿", " บาท"]


def number_words(value, spreadsheet=False):
    """The spoken entries of a whole number, empty place words of the units included.

    As spoken, a last one of a group is เอ็ด unless it is the number's first digit; in
    the spreadsheet style's text it is เอ็ด only after a ten of the same group."""
    text = str(value)
    if value == 0:
        return []
    groups = []
    while text:
        groups.insert(0, text[-6:])
        text = text[:-6]
    entries = []
    first_digit = True
    for index, group in enumerate(groups):
        closes_with = "" if index == len(groups) - 1 else LAN
        for offset, char in enumerate(group):
            place = len(group) - offset
            digit = int(char)
            place_word = PLACES[place] if place > 1 else closes_with
            if digit == 0:
                if place == 1 and closes_with:
                    entries.append(closes_with)
            else:
                if place == 2 and digit == 1:
                    word = ""
                elif place == 2 and digit == 2:
                    word = YI
                elif place == 1 and digit == 1 and spreadsheet:
                    word = ET if len(group) > 1 and group[-2] != "0" else DIGITS[1]
                elif place == 1 and digit == 1 and not first_digit:
                    word = ET
                else:
                    word = DIGITS[digit]
                entries += [word, place_word]
            first_digit = False
    return entries


def english_group(value):
    """The English words of 1 to 999: Seven Hundred Seventy-Seven."""
    words = []
    if value >= 100:
        words += [ENGLISH_SMALL[value // 100], "Hundred"]
        value %= 100
    if value >= 20:
        ones = value % 10
        words.append(ENGLISH_TENS[value // 10] + ("-" + ENGLISH_SMALL[ones] if ones else ""))
    elif value:
        words.append(ENGLISH_SMALL[value])
    return words


def english_words(baht, satang, minus):
    """An amount in English words, as bilingual documents write it."""
    words = ["Minus"] if minus else []
    if baht or not satang:
        groups = []
        while baht:
            groups.insert(0, baht % 1000)
            baht //= 1000
        for index, group in enumerate(groups):
            scale = ENGLISH_SCALES[len(groups) - 1 - index]
            if group:
                words += english_group(group) + ([scale] if scale else [])
        words += ([] if groups else ["Zero"]) + ["Baht"]
    if satang:
        words += (["and"] if words and words[-1] == "Baht" else []) + english_group(satang)
        words.append("Satang")
    else:
        words.append("Only")
    return " ".join(words)


def amount_words(baht, satang, spreadsheet=False):
    """The entries of an amount of `baht` and `satang` (0 to 100) that has a reading."""
    if satang == 100:
        baht, satang = baht + 1, 0
    entries = []
    if baht:
        entries += number_words(baht, spreadsheet) + [BAHT]
    elif satang == 0:
        entries += [DIGITS[0], BAHT]
    if satang:
        entries += number_words(satang, spreadsheet) + [SATANG]
    return entries


class Amount:
    """What a typed text stands for: a value, or an error, or nothing at all."""

    def __init__(self, baht=0, satang=0, minus=False, nonzero=False, error=None, nothing=False,
                 whole=True):
        self.baht, self.satang = (baht + 1, 0) if satang == 100 else (baht, satang)
        self.minus = minus  # typed with a minus sign
        self.nonzero = nonzero  # some digit typed is not 0, even one the rounding drops
        self.error = error
        self.nothing = nothing
        self.whole = whole  # all of the text is the amount, as strict reading takes one

    def expected(self, style, strict=True):
        """(text, spoken entries, figures, error name) in `style`."""
        if self.nothing:
            return "", [], None, None
        if self.error in ("no_digit", "no_start"):
            return "", [], None, self.error
        if strict and not self.whole:
            return "", [], None, "not_whole"
        if self.error:
            return "", [], None, self.error
        negative = self.minus and (self.baht or self.satang)
        reads_negative = style in READ_NEGATIVE
        if self.baht >= 10**15:
            return "", [], None, "invalid" if negative and not reads_negative else "too_large"
        spoken = amount_words(self.baht, self.satang)
        if negative and not reads_negative:
            return "", [], None, "invalid"
        # The amount read, in figures without grouping: the minus only where the style
        # reads one, before any digit typed that is not 0.
        minus = "-" if reads_negative and self.minus and self.nonzero else ""
        figures = f"{minus}{self.baht}.{self.satang:02d}"
        if style == "english":
            text = english_words(self.baht, self.satang, self.minus and self.nonzero)
            return text, [] if negative else spoken, figures, None
        written = amount_words(self.baht, self.satang, spreadsheet=style == "spreadsheet")
        text = "".join(written)
        if style != "shown" and written[-1] == BAHT:
            text += EXACTLY
        if style == "spreadsheet" and self.minus and self.nonzero:
            text = MINUS + text
        return text, [] if negative else spoken, figures, None


def rounded_satang(digits):
    """Hundredths of a baht, the third digit rounding half up."""
    padded = (digits + "000")[:3]
    return int(padded[:2]) + (1 if int(padded[2]) >= 5 else 0)


def group_digits(text, separator):
    head = len(text) % 3 or 3
    parts = [text[:head]] + [text[head + i:head + i + 3] for i in range(0, len(text) - head, 3)]
    return separator.join(parts)


def typed_form(rng):
    """Yields (typed text, Amount)."""
    digits = rng.randint(1, 16)
    baht = rng.randrange(10 ** (digits - 1) if digits > 1 else 0, 10**digits)
    if rng.random() < 0.2:
        baht = rng.choice([0, 1, 11, 21, 101, 111, 1001, 1000001, 10000001, 11000000, 21000001,
                           100000000000, 1000000000001, 1000001000000, 10**15 - 1, 10**15])
    satang_digits = rng.choice(["", "", "5", "05", "50", "99", "995", "994", "1249", "00",
                                "01", "11", "21", "004", "0001"])
    baht_text = str(baht)
    form = rng.randrange(6)
    if form == 1:
        baht_text = group_digits(baht_text, rng.choice(SEPARATORS))
    elif form == 2:
        baht_text = "".join(THAI_DIGITS[int(c)] for c in baht_text)
    elif form == 3:
        baht_text = " " + baht_text + " "
    elif form == 4:
        baht_text = "0" * rng.randint(1, 5) + baht_text
    elif form == 5 and baht == 0:
        baht_text = ""
    point = "." if satang_digits or rng.random() < 0.1 else ""
    if not baht_text and not satang_digits:
        # No digit at all: nothing typed, or a point alone.
        return point, Amount(error="no_digit") if point else Amount(nothing=True)
    minus = rng.random() < 0.1
    typed = (rng.choice(BEFORE) + ("-" if minus else "") + baht_text + point + satang_digits
             + rng.choice(AFTER))
    nonzero = baht != 0 or any(c != "0" for c in satang_digits)
    # A point must have digits after it, and stand right after the digits before it.
    whole = not point or (bool(satang_digits) and form != 3)
    return typed, Amount(baht, rounded_satang(satang_digits), minus, nonzero, whole=whole)


def amount(baht, satang=0, minus=False, whole=True):
    return Amount(baht, satang, minus, nonzero=baht != 0 or satang != 0, whole=whole)


NO_DIGIT = Amount(error="no_digit")
NO_START = Amount(error="no_start")  # what it starts with cannot start a number
AWKWARD = [
    ("", Amount(nothing=True)),
    ("   ", Amount(nothing=True)),
    (" , \ufeff\u00a0", Amount(nothing=True)),
    (".", NO_DIGIT),
    ("abc", NO_START),
    ("file.txt", NO_START),
    ("-h", NO_DIGIT),
    ("-", NO_DIGIT),
    ("-.", NO_DIGIT),
    ("&H", NO_DIGIT),
    ("e5", NO_START),
    ("abc12", NO_START),
    ("ๅ/", NO_START),
    ("฿", NO_DIGIT),
    ("THB", NO_DIGIT),
    ("(5.00)", NO_START),
    ("$5", NO_START),
    ("1\u2060000", amount(1000)),
    ("-0", amount(0, minus=True)),
    (".0", amount(0)),
    (".00", amount(0)),
    (".004", Amount(0, 0, nonzero=True)),
    ("-0.004", Amount(0, 0, minus=True, nonzero=True)),
    ("1..", Amount(1, nonzero=True, whole=False)),
    ("1.2.3", Amount(1, 20, nonzero=True, whole=False)),
    ("12,345", amount(12345)),
    ("1 000 000", amount(10**6)),
    ("12abc", amount(12, whole=False)),
    ("1O0", amount(1, whole=False)),
    ("0x10", amount(0, whole=False)),
    ("1,5", amount(15, whole=False)),
    (",5", amount(5, whole=False)),
    ("1,0000", amount(10000, whole=False)),
    ("5 THB", amount(5, whole=False)),
    ("๒๑.๕๐", amount(21, 50)),
    ("฿21.50", amount(21, 50)),
    ("฿100", amount(100)),
    ("THB 21.50", amount(21, 50)),
    ("\ufeff21.50", amount(21, 50)),
    ("1\u00a0250", amount(1250)),
    ("-5", amount(5, minus=True)),
    ("15e-1", Amount(error="invalid", whole=False)),
    ("1e15", Amount(10**15, nonzero=True, whole=False)),
    ("1e400", Amount(error="too_large", whole=False)),
    ("9" * 16, amount(10**16 - 1)),
    ('"quoted"\t\\', NO_START),
    ("\x01\x1f", NO_START),
]


def check_style(program, style, cases, strict):
    lines = [typed.encode("utf-8") for typed, _ in cases]
    stdin = b"".join(line + (b"\r\n" if i % 7 == 0 else b"\n") for i, line in enumerate(lines))
    result = subprocess.run([program, "--json", f"--style={style}"] + (["--lenient"] * (not strict)),
                            input=stdin, capture_output=True, check=False)
    outputs = result.stdout.decode("utf-8").splitlines()
    if not strict:
        style += " leniently"
    if len(outputs) != len(cases):
        print(f"{style}: expected {len(cases)} lines, got {len(outputs)}")
        return len(cases)
    failures = 0
    any_error = False
    for (typed, expected), line in zip(cases, outputs):
        text, words, figures, error = expected.expected(style.split()[0], strict)
        any_error |= error is not None
        want = {"reading": text, "words": words, "clips": [CLIPS[word] for word in words if word],
                "figures": figures, "error": error}
        got = json.loads(line)
        have = {key: got.get(key) for key in want}
        if have != want:
            failures += 1
            if failures <= 10:
                print(f"{style} {typed!r}: expected {want}, got {have}")
    if result.returncode != (1 if any_error else 0):
        print(f"{style}: exit status {result.returncode}")
        failures += 1
    return failures


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 20000
    rng = random.Random(2026)
    cases = list(AWKWARD) + [typed_form(rng) for _ in range(count)]
    failures = sum(check_style(program, style, cases, strict) for style in STYLES
                   for strict in (False, True))
    checks = len(cases) * len(STYLES) * 2
    print(f"{checks - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

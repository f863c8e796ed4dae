#!/usr/bin/env python3
"""Checks baht-words --json against a reading made here from scratch.

Amounts are generated from known values (baht, satang) and then written the many
ways people type them: digit-grouping commas, blanks, Thai digits, extra satang
digits, CRLF line ends. Each expected reading is built from the value alone, group of
six digits by group, so it shares nothing with the program but the words.

Usage: independent_reading.py BAHT_WORDS [COUNT]
"""
import json
import random
import subprocess
import sys

DIGITS = ["ศูนย์", "หนึ่ง", "สอง", "สาม", "สี่", "ห้า", "หก", "เจ็ด", "แปด", "เก้า"]
PLACES = {1: "", 2: "สิบ", 3: "ร้อย", 4: "พัน", 5: "หมื่น", 6: "แสน"}
ET, YI, LAN, BAHT, SATANG = "เอ็ด", "ยี่", "ล้าน", "บาท", "สตางค์"
THAI_DIGITS = "๐๑๒๓๔๕๖๗๘๙"
CLIPS = {"ศูนย์": "x0", "หนึ่ง": "x1", "สอง": "x2", "สาม": "x3", "สี่": "x4", "ห้า": "x5",
         "หก": "x6", "เจ็ด": "x7", "แปด": "x8", "เก้า": "x9", ET: "x01", YI: "x20",
         "สิบ": "x10", "ร้อย": "x100", "พัน": "x1000", "หมื่น": "x10000", "แสน": "x100000",
         LAN: "x1000000", BAHT: "xbaht", SATANG: "xsatang"}


def number_words(value):
    """The spoken entries of a whole number, empty place words of the units included."""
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
                elif place == 1 and digit == 1 and len(str(value)) > 1 and not first_digit:
                    word = ET
                else:
                    word = DIGITS[digit]
                entries += [word, place_word]
            first_digit = False
    return entries


def amount_words(baht, satang, baht_typed):
    if satang == 100:
        baht, satang = baht + 1, 0
    if baht >= 10**15:
        return None
    entries = []
    if baht:
        entries += number_words(baht) + [BAHT]
    elif satang == 0 and baht_typed:
        entries += [DIGITS[0], BAHT]
    if satang:
        entries += number_words(satang) + [SATANG]
    return entries


def group_with_commas(text):
    head = len(text) % 3 or 3
    parts = [text[:head]] + [text[head + i:head + i + 3] for i in range(0, len(text) - head, 3)]
    return ",".join(parts)


def typed_forms(rng):
    """Yields (typed text, expected entries or None, expected error)."""
    digits = rng.randint(1, 15)
    baht = rng.randrange(10 ** (digits - 1) if digits > 1 else 0, 10**digits)
    satang_digits = rng.choice(["", "", "5", "05", "50", "99", "995", "994", "1249", "00"])
    satang = 0
    if satang_digits:
        padded = (satang_digits + "00")[:3]
        satang = int(padded[:2]) + (1 if int(padded[2]) >= 5 else 0)
    baht_text = str(baht)
    style = rng.randrange(6)
    if style == 1:
        baht_text = group_with_commas(baht_text)
    elif style == 2:
        baht_text = "".join(THAI_DIGITS[int(c)] for c in baht_text)
    elif style == 3:
        baht_text = " " + baht_text + " "
    elif style == 4:
        baht_text = "0" * rng.randint(1, 5) + baht_text
    elif style == 5 and baht == 0:
        baht_text = ""
    typed = baht_text + ("." + satang_digits if satang_digits or rng.random() < 0.1 else "")
    expected = amount_words(baht, satang, bool(baht_text))
    return typed, expected, None if expected is not None else "too_large"


AWKWARD = [
    ("", [], None),
    (".", [], None),
    ("abc", [DIGITS[0], BAHT], None),
    ("-0", [DIGITS[0], BAHT], None),
    ("1..", ["หนึ่ง", "", BAHT], None),
    ("1.2.3", ["หนึ่ง", "", BAHT, YI, "สิบ", SATANG], None),
    ("12,345", number_words(12345) + [BAHT], None),
    ("๒๑.๕๐", [YI, "สิบ", ET, "", BAHT, "ห้า", "สิบ", SATANG], None),
    ("-5", [], "invalid"),
    ("15e-1", [], "invalid"),
    ("1e15", [], "too_large"),
    ("1e400", [], "too_large"),
    ("9" * 16, [], "too_large"),
    ('"quoted"\t\\', [DIGITS[0], BAHT], None),
    ("\x01\x1f", [DIGITS[0], BAHT], None),
    ("5\udcff", ["ห้า", "", BAHT], None),  # a byte that is not UTF-8, after 5
]


def main():
    program = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 20000
    rng = random.Random(2026)
    cases = list(AWKWARD) + [typed_forms(rng) for _ in range(count)]
    lines = [typed.encode("utf-8", "surrogateescape") for typed, _, _ in cases]
    stdin = b"".join(line + (b"\r\n" if i % 7 == 0 else b"\n") for i, line in enumerate(lines))
    result = subprocess.run([program, "--json"], input=stdin, capture_output=True, check=False)
    outputs = result.stdout.decode("utf-8").splitlines()
    failures = 0
    if len(outputs) != len(cases):
        print(f"expected {len(cases)} lines, got {len(outputs)}")
        return 1
    for (typed, expected, error), line in zip(cases, outputs):
        got = json.loads(line)
        want_words = expected if expected is not None else []
        want = {"reading": "".join(want_words) if error is None else "", "words": want_words,
                "clips": [CLIPS[word] for word in want_words if word], "error": error}
        have = {key: got.get(key) for key in want}
        if have != want:
            failures += 1
            if failures <= 10:
                print(f"{typed!r}: expected {want}, got {have}")
    any_error = any(error for _, _, error in cases)
    if result.returncode != (1 if any_error else 0):
        print(f"exit status {result.returncode}")
        failures += 1
    print(f"{len(cases) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())

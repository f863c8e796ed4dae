#!/usr/bin/python3
"""The extension's functions in a real headless Calc, against baht-words.

The .oxt is installed with unopkg into a fresh profile; a new sheet gets a table of
cases (numbers, texts, negatives, ties at half a satang, 14 and 15 digits, 1e-05,
empty cells, errors, booleans, words in every style, words that do not read), each
function's formulas beside them, singly and as array formulas; every result is
compared with what baht-words (--strict, --words, --check) says of the same value,
a number as the shortest decimal that gives it back. Then a few thousand random
amounts in every style, BAHTTEXT beside BAHTWORDS below 10^13, the document saved as
.ods, reopened and recalculated, and the Function Wizard's texts, in English and
under a Thai interface.

Usage: functions_test.py --baht-words PATH --oxt PATH --work DIR --c-library PATH
"""
import argparse
import ctypes
import importlib.machinery
import importlib.util
import json
import os
import random
import re
import subprocess
import sys
import unittest
from decimal import Decimal

import office

OPTIONS = None
STYLES = ["spreadsheet", "document", "shown", "english"]
VALUE_ERROR = "#VALUE!"
THAI = re.compile("[\u0e00-\u0e7f]")


def shortest_decimal(number):
    """The shortest decimal that gives `number` back, without an exponent."""
    return format(Decimal(repr(number)), "f")


def compare_bahttext():
    """scripts/compare-bahttext, for its set of amounts below 10^13."""
    path = os.path.join(os.path.dirname(__file__), "..", "..", "scripts", "compare-bahttext")
    loader = importlib.machinery.SourceFileLoader("compare_bahttext", path)
    spec = importlib.util.spec_from_loader(loader.name, loader)
    module = importlib.util.module_from_spec(spec)
    loader.exec_module(module)
    return module


# --- What baht-words says ---------------------------------------------------------

DIAGNOSTIC = re.compile(r'^baht-words: "(?:[^"\\]|\\.)*"(?:\.\.\. \(\d+ bytes\))?: (.*)$')


def baht_words(options, amounts):
    """baht-words OPTIONS --json, one amount a line: each amount's JSON object, and the
    reason of each that has none, from its diagnostic."""
    assert not any("\n" in amount for amount in amounts)
    done = subprocess.run([OPTIONS.baht_words, *options, "--json"],
                          input="".join(amount + "\n" for amount in amounts),
                          capture_output=True, text=True, timeout=120, check=False)
    answers = [json.loads(line) for line in done.stdout.splitlines()]
    assert len(answers) == len(amounts), done.stderr
    reasons = iter(DIAGNOSTIC.match(line).group(1) for line in done.stderr.splitlines())
    for answer in answers:
        answer["reason"] = next(reasons) if answer["error"] else ""
    return answers


def readings(style, amounts):
    """Each amount's reading read strictly in `style`, or #VALUE!, and its reason."""
    answers = baht_words(["--strict", f"--style={style}"], amounts)
    return [(a["reading"] if a["error"] is None else VALUE_ERROR, a["reason"]) for a in answers]


def words_back(texts):
    """Each text read as words: its amount as a number, the empty text for blanks, or
    #VALUE!; and the reason."""
    answers = baht_words(["--words"], texts)
    values = []
    for answer in answers:
        if answer["error"] is not None:
            values.append((VALUE_ERROR, answer["reason"]))
        elif not answer["figures"]:
            values.append(("", ""))
        else:
            values.append((float(answer["figures"].replace(",", "")), ""))
    return values


def agreements(pairs):
    """Whether each pair of figures and words agrees, by baht-words --check --strict."""
    lines = "".join(f"{figures}\t{words}\n" for figures, words in pairs)
    done = subprocess.run([OPTIONS.baht_words, "--check", "--strict"], input=lines,
                          capture_output=True, text=True, timeout=120, check=False)
    disagree = {int(m.group(1)) for m in re.finditer(r"^line (\d+):", done.stdout, re.M)}
    return [line not in disagree for line in range(1, len(pairs) + 1)]


# --- The cases ---------------------------------------------------------------------

class Case:
    """A cell: a number, a text, a formula or nothing. `number` is what Calc passes the
    functions for it (a boolean is 1 or 0, an empty cell 0); `error` the error it holds."""

    def __init__(self, what, number=None, text=None, formula=None, error=None, empty=False):
        self.what, self.number, self.text = what, number, text
        self.formula, self.error, self.empty = formula, error, empty

    def put(self, cell):
        if self.formula is not None:
            cell.setFormula(self.formula)
        elif self.text is not None:
            cell.setString(self.text)
        elif not self.empty:
            cell.setValue(self.number)

    def figures(self):
        """What baht-words is given for it."""
        return shortest_decimal(self.number) if self.number is not None else self.text


def cases():
    numbers = [
        ("zero", 0.0), ("a whole number", 5.0), ("baht and satang", 21.5),
        ("one after a hundred", 101.0), ("one after a million", 1000001.0),
        ("satang alone", 0.05), ("a half satang, exact", 0.125), ("a half satang, 1.005", 1.005),
        ("a half satang, 2.675", 2.675), ("half a satang", 0.005),
        ("just below half a satang", 0.0049), ("1e-05", 1e-05), ("the smallest double", 5e-324),
        ("negative", -5.0), ("negative with satang", -21.5), ("negative, rounding to zero", -0.004),
        ("negative zero", -0.0), ("13 digits", 1234567890123.45), ("14 digits", 59866495144984.8),
        ("15 digits", 123456789012345.0), ("15 digits, with satang", 99999999999999.9),
        ("a half satang past 13 digits", 37105129837.255), ("the largest below 10^15",
                                                             999999999999999.9),
        ("10^15", 1e15), ("minus 10^15", -1e15), ("a large double", 1e300),
    ]
    texts = [
        ("a text of figures", "1,250.50"), ("with a baht sign", "฿ 21.50"),
        ("with baht after", "21.50 บาท"), ("Thai digits", "๒๑.๕๐"), ("negative text", "-5"),
        ("more than an amount", "12abc"), ("two points", "1.2.3"), ("a comma for a point", "1,5"),
        ("no start", "abc"), ("parentheses", "(5.00)"), ("a dollar", "$5"),
        ("no digit", "-"), ("blanks", "   "),
        ("a long text", "555" + "x" * 50000),
        ("words, shown", "หนึ่งร้อยเอ็ดบาท"), ("words, document", "หนึ่งร้อยเอ็ดบาทถ้วน"),
        ("words, spreadsheet", "หนึ่งร้อยหนึ่งบาทถ้วน"), ("words, negative", "ลบห้าสิบสตางค์"),
        ("words, by hand", "ล้านห้าแสนบาท"), ("words in parentheses", "(หนึ่งพันบาทถ้วน)"),
        ("words, fifteen digits",
         "เก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้านเก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าล้าน"
         "เก้าแสนเก้าหมื่นเก้าพันเก้าร้อยเก้าสิบเก้าบาทเก้าสิบเก้าสตางค์"),
        ("words out of place", "สองสิบ"), ("not a word", "หนึ่งรอยบาท"), ("unfinished", "ยี่"),
        ("100 satang", "หนึ่งร้อยสตางค์"), ("after the end", "หนึ่งบาทถ้วนครับ"),
        ("English words", "Five Baht Only"), ("too large in words", "หนึ่งพันล้านล้านบาท"),
    ]
    table = [Case(what, number=number) for what, number in numbers]
    table += [Case(what, text=text) for what, text in texts]
    table += [
        Case("an empty cell", number=0.0, empty=True),
        Case("TRUE", number=1.0, formula="=TRUE()"), Case("FALSE", number=0.0, formula="=FALSE()"),
        Case("a formula's empty text", text="", formula='=""'),
        Case("a formula's text", text="21.50", formula='="21.50"'),
        Case("an error", formula="=1/0", error="#DIV/0!"),
        Case("not available", formula="=NA()", error="#N/A"),
    ]
    return table


# The statuses and languages of baht/baht.h that the tests name.
BAHT_TOO_LARGE, BAHT_NOT_WHOLE, BAHT_FIGURES, BAHT_OUT_OF_PLACE = 3, 5, 8, 10
ENGLISH, THAI_LANGUAGE = 0, 1


def c_reason(status, language):
    """The C interface's text for a status, from the engine's own shared library."""
    reason_text = ctypes.CDLL(OPTIONS.c_library).baht_reason_text
    reason_text.restype = ctypes.c_char_p
    return reason_text(status, language).decode()


class EnglishCalc(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.calc = office.Office(office.work_folder(os.path.join(OPTIONS.work, "english")))
        office.install_per_user(cls.calc, OPTIONS.oxt)
        cls.calc.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.calc.__exit__(None, None, None)

    def sheet(self):
        document = self.calc.new_sheet()
        document.enableAutomaticCalculation(False)
        self.addCleanup(document.close, True)
        return document, document.Sheets.getByIndex(0)

    # The table of cases, each function beside each case.

    def expected_words(self, table):
        """For each style (None: left out), each case's BAHTWORDS and BAHTREASON."""
        readable_cases = [c for c in table if c.error is None]
        # A number of 10^15 or more either way is too large for the C interface, in a
        # style that reads no negative amount too, where the text -10^15 is negative.
        too_large = (VALUE_ERROR, c_reason(BAHT_TOO_LARGE, ENGLISH))
        expected = {}
        for style in [None] + STYLES:
            answers = iter(readings(style or "spreadsheet", [c.figures() for c in readable_cases]))
            expected[style] = [(c.error, c.error) if c.error else
                               (next(answers), too_large)[c.number is not None and
                                                          abs(c.number) >= 1e15]
                               for c in table]
        return expected

    def expected_words_back(self, table):
        """Each case's BAHTVALUE and BAHTREASON(…; "words"). A number is no words: its
        reason is the C interface's, without the position a text would have."""
        texts = iter(words_back([c.text for c in table if c.text is not None]))
        number_reason = c_reason(BAHT_FIGURES, ENGLISH)
        return [(c.error, c.error) if c.error else
                next(texts) if c.text is not None else (VALUE_ERROR, number_reason)
                for c in table]

    def test_each_function_reads_each_case_as_baht_words_does(self):
        table = cases()
        document, sheet = self.sheet()
        formulas = []
        for row, case in enumerate(table):
            case.put(sheet.getCellByPosition(0, row))
            cell = f"A{row + 1}"
            formulas.append([f"=BAHTWORDS({cell})"] + [f'=BAHTWORDS({cell};"{s}")' for s in STYLES] +
                            [f"=BAHTREASON({cell})"] + [f'=BAHTREASON({cell};"{s}")' for s in STYLES] +
                            [f"=BAHTVALUE({cell})", f'=BAHTREASON({cell};"words")'])
        width = len(formulas[0])
        sheet.getCellRangeByPosition(1, 0, width, len(table) - 1).setFormulaArray(
            tuple(tuple(row) for row in formulas))
        document.calculateAll()

        words = self.expected_words(table)
        back = self.expected_words_back(table)
        for row, case in enumerate(table):
            for index, style in enumerate([None] + STYLES):
                got = sheet.getCellByPosition(1 + index, row).getString()
                reason = sheet.getCellByPosition(6 + index, row).getString()
                reading, why = words[style][row]
                with self.subTest(case=case.what, style=style):
                    self.assertEqual(got, reading)
                    self.assert_reason(reason, why)
            with self.subTest(case=case.what, function="BAHTVALUE"):
                value, why = back[row]
                cell = sheet.getCellByPosition(11, row)
                if isinstance(value, float):
                    self.assertEqual(cell.getError(), 0)
                    self.assertEqual(cell.getValue(), value)
                else:
                    self.assertEqual(cell.getString(), value)
                self.assert_reason(sheet.getCellByPosition(12, row).getString(), why)

    def assert_reason(self, got, expected):
        """The reason baht-words gives; where it names a part by its first bytes and its
        length, the cell names it by its first characters: the reason up to the part."""
        if "... (" in expected and "bytes)" in expected:
            self.assertTrue(got.startswith(expected.split('"')[0]), (got, expected))
        else:
            self.assertEqual(got, expected)

    def test_figures_and_words_agree_as_baht_words_checks_them(self):
        table = [c for c in cases() if c.error is None and c.number is not None]
        texts = [c for c in cases() if c.error is None and c.text and c.text.strip() and
                 len(c.text) < 100]
        words = [w for w, _ in readings("document", [c.figures() for c in table])]
        pairs = [(c, w) for c, w in zip(table, words)]  # each number with its own words
        pairs += [(c, "หนึ่งร้อยเอ็ดบาท") for c in table]  # and with one amount's
        pairs += [(t, "หนึ่งร้อยเอ็ดบาท") for t in texts]  # each text with it
        pairs += [(Case("21.50 as text", text="21.50"), w.text) for w in texts]
        document, sheet = self.sheet()
        for row, (case, words_text) in enumerate(pairs):
            case.put(sheet.getCellByPosition(0, row))
            sheet.getCellByPosition(1, row).setString(words_text)
        sheet.getCellRangeByPosition(2, 0, 2, len(pairs) - 1).setFormulaArray(
            tuple((f"=BAHTCHECK(A{row + 1};B{row + 1})",) for row in range(len(pairs))))
        document.calculateAll()
        expected = agreements([(case.figures(), words_text) for case, words_text in pairs])
        self.assertIn(True, expected)
        self.assertIn(False, expected)
        for row, ((case, words_text), agree) in enumerate(zip(pairs, expected)):
            cell = sheet.getCellByPosition(2, row)
            with self.subTest(figures=case.what, words=words_text):
                self.assertEqual(cell.getError(), 0)
                self.assertEqual(cell.getValue(), 1.0 if agree else 0.0)

    def test_an_array_formula_reads_each_cell_of_a_range(self):
        table = [c for c in cases() if c.error is None]
        document, sheet = self.sheet()
        for row, case in enumerate(table):
            case.put(sheet.getCellByPosition(0, row))
        last = len(table)
        arrays = {1: f'=BAHTWORDS(A1:A{last};"english")', 2: f"=BAHTVALUE(A1:A{last})",
                  3: f'=BAHTREASON(A1:A{last};"document")', 4: f"=BAHTWORDS(A1:A{last})"}
        for column, formula in arrays.items():
            sheet.getCellRangeByPosition(column, 0, column, last - 1).setArrayFormula(formula)
        # Singly, for comparison.
        singles = {5: '=BAHTWORDS(A{row};"english")', 6: "=BAHTVALUE(A{row})",
                   7: '=BAHTREASON(A{row};"document")', 8: "=BAHTWORDS(A{row})"}
        for column, formula in singles.items():
            sheet.getCellRangeByPosition(column, 0, column, last - 1).setFormulaArray(
                tuple((formula.format(row=row + 1),) for row in range(last)))
        document.calculateAll()
        for row, case in enumerate(table):
            for column in arrays:
                array_cell = sheet.getCellByPosition(column, row)
                single_cell = sheet.getCellByPosition(column + 4, row)
                with self.subTest(case=case.what, formula=arrays[column]):
                    if case.empty:
                        # In a range an empty cell is the empty text, and gives nothing.
                        self.assertEqual(array_cell.getString(), "")
                    else:
                        self.assertEqual(array_cell.getString(), single_cell.getString())
                        self.assertEqual(array_cell.getValue(), single_cell.getValue())
                        self.assertEqual(array_cell.getError(), single_cell.getError())
        # Figures and words of the same shape, cell by cell, and one against each.
        sheet.getCellRangeByName("J1:J2").setArrayFormula(
            '=BAHTCHECK({5|21.5};{"ห้าบาทถ้วน"|"ยี่สิบเอ็ดบาท"})')
        sheet.getCellRangeByName("K1:K2").setArrayFormula('=BAHTCHECK({5|21.5};"ห้าบาท")')
        sheet.getCellRangeByName("L1:L2").setArrayFormula('=BAHTCHECK(5;{"ห้าบาท"|"หกบาท"})')
        sheet.getCellRangeByName("M1").setFormula('=BAHTCHECK({5|21.5};{"ห้าบาท";"หกบาท"})')
        document.calculateAll()
        values = [[sheet.getCellRangeByName(f"{c}{r}").getValue() for r in (1, 2)] for c in "JKL"]
        self.assertEqual(values, [[1.0, 0.0], [1.0, 0.0], [1.0, 0.0]])
        self.assertEqual(sheet.getCellRangeByName("M1").getString(), "Err:502")

    def test_arguments_it_does_not_take_are_refused(self):
        document, sheet = self.sheet()
        sheet.getCellRangeByName("A1").setValue(5)
        sheet.getCellRangeByName("A2").setFormula("=1/0")
        refused = {
            '=BAHTWORDS(5;"thai")': "Err:502", '=BAHTWORDS(5;"words")': "Err:502",
            "=BAHTWORDS(5;1)": "Err:502", '=BAHTREASON(5;"figures")': "Err:502",
            "=BAHTWORDS(5;A1)": "Err:502", "=BAHTWORDS()": "Err:502",
            # A range with an error in it reaches no add-in: Calc gives Err:504.
            "=BAHTWORDS(A1:A2)": "Err:504",
            # A style in any case, or left empty, is taken.
            '=BAHTWORDS(5;"Document")': "ห้าบาทถ้วน", '=BAHTWORDS(5;"")': "ห้าบาทถ้วน",
            '=BAHTWORDS(5;"ENGLISH")': "Five Baht Only",
        }
        for row, formula in enumerate(refused):
            sheet.getCellByPosition(1, row).setFormula(formula)
        document.calculateAll()
        for row, (formula, expected) in enumerate(refused.items()):
            with self.subTest(formula=formula):
                self.assertEqual(sheet.getCellByPosition(1, row).getString(), expected)

    # Many amounts.

    def test_random_amounts_read_in_every_style_as_baht_words_reads_them(self):
        rng = random.Random(29)
        amounts = []
        for _ in range(2500):
            digits = rng.randint(1, 15)
            decimals = rng.choice([0, 1, 2, 2, 3])
            text = str(rng.randint(10 ** (digits - 1), 10 ** digits - 1))
            if decimals:
                satang = "".join(rng.choice("0123456789") for _ in range(decimals))
                if decimals == 3 and rng.random() < 0.5:
                    satang = satang[:2] + "5"  # half a satang
                text += "." + satang
            amounts.append(float(("-" if rng.random() < 0.1 else "") + text))
        amounts += [rng.uniform(-1e15, 1e15) / 10 ** rng.randint(0, 15) for _ in range(500)]
        document, sheet = self.sheet()
        last = len(amounts)
        sheet.getCellRangeByPosition(0, 0, 0, last - 1).setDataArray(tuple((a,) for a in amounts))
        sheet.getCellRangeByPosition(1, 0, len(STYLES), last - 1).setFormulaArray(
            tuple(tuple(f'=BAHTWORDS(A{row + 1};"{s}")' for s in STYLES) for row in range(last)))
        document.calculateAll()
        got = shown_texts(sheet, (1, 0, len(STYLES), last - 1))
        for column, style in enumerate(STYLES):
            expected = [r for r, _ in readings(style, [shortest_decimal(a) for a in amounts])]
            wrong = [(a, row[column], e) for a, row, e in zip(amounts, got, expected) if row[column] != e]
            self.assertEqual(wrong[:5], [], f"{len(wrong)} of {last} in the {style} style")

    def test_the_compatible_style_writes_bahttext_s_words_below_10_13(self):
        """As scripts/compare-bahttext: where the two differ, BAHTTEXT must have written
        the reading of the double's exact value (a half satang that reaches it below the
        half), which BAHTWORDS reads as the cell shows it."""
        module = compare_bahttext()
        amounts = module.comparison_set(5000, 2029)
        document, sheet = self.sheet()
        last = len(amounts)
        sheet.getCellRangeByPosition(0, 0, 0, last - 1).setDataArray(
            tuple((float(a),) for a in amounts))
        sheet.getCellRangeByPosition(1, 0, 2, last - 1).setFormulaArray(
            tuple((f"=BAHTTEXT(A{r + 1})", f"=BAHTWORDS(A{r + 1})") for r in range(last)))
        document.calculateAll()
        rows = shown_texts(sheet, (1, 0, 2, last - 1))
        differ = [(a, theirs, ours) for a, (theirs, ours) in zip(amounts, rows) if theirs != ours]
        at_double = [r for r, _ in readings("spreadsheet", [str(Decimal(float(a))) for a, _, _ in differ])]
        failed = [d for d, exact in zip(differ, at_double) if exact != d[1]]
        self.assertEqual(failed[:5], [])
        print(f"\nBAHTTEXT beside BAHTWORDS: {last} amounts below 10^13, "
              f"{last - len(differ)} the same, {len(differ)} differing only where BAHTTEXT "
              f"reads the double's exact value", file=sys.stderr)
        self.assertLess(len(differ), last // 100)

    def test_past_10_13_bahttext_loses_satang_where_bahtwords_reads_the_cell(self):
        """Counted and printed, for the README; BAHTWORDS's words are checked against
        baht-words, which reads the same figures."""
        rng = random.Random(7)
        amounts = []
        for _ in range(3000):
            digits = rng.choice([14, 15])
            whole = str(rng.randint(10 ** (digits - 1), 10 ** digits - 1))
            satang = "".join(rng.choice("0123456789") for _ in range(15 - digits))
            amounts.append(float(whole + ("." + satang if satang else "")))
        document, sheet = self.sheet()
        last = len(amounts)
        sheet.getCellRangeByPosition(0, 0, 0, last - 1).setDataArray(tuple((a,) for a in amounts))
        sheet.getCellRangeByPosition(1, 0, 2, last - 1).setFormulaArray(
            tuple((f"=BAHTTEXT(A{r + 1})", f"=BAHTWORDS(A{r + 1})") for r in range(last)))
        document.calculateAll()
        rows = shown_texts(sheet, (1, 0, 2, last - 1))
        expected = [r for r, _ in readings("spreadsheet", [shortest_decimal(a) for a in amounts])]
        self.assertEqual([ours for _, ours in rows], expected)
        differ = sum(theirs != ours for theirs, ours in rows)
        print(f"\nBAHTTEXT: {differ} of {last} amounts of 14 and 15 significant digits in other "
              f"words than BAHTWORDS, which reads them as their cells show them", file=sys.stderr)

    # Documents.

    def test_a_saved_document_shows_its_values_and_recalculates_them(self):
        # Calc saves a number to 15 significant digits: 999999999999999.9 comes back as
        # 10^15, too large, and is left out.
        table = [c for c in cases() if len(c.text or "") < 100 and
                 (c.number is None or float(f"{c.number:.15g}") == c.number)]
        document, sheet = self.sheet()
        for row, case in enumerate(table):
            case.put(sheet.getCellByPosition(0, row))
        # Each amount's words, then those words checked against the amount.
        formulas = ["=BAHTWORDS(A{r})", '=BAHTWORDS(A{r};"english")', "=BAHTVALUE(A{r})",
                    "=BAHTREASON(A{r})", "=BAHTCHECK(A{r};B{r})"]
        area = (1, 0, len(formulas), len(table) - 1)
        sheet.getCellRangeByPosition(*area).setFormulaArray(
            tuple(tuple(f.format(r=row + 1) for f in formulas) for row in range(len(table))))
        # Saved as a user's document is: calculated automatically. A document saved
        # with that off opens with its errors and empty texts as 0 until recalculated,
        # whatever the function.
        document.enableAutomaticCalculation(True)
        document.calculateAll()
        before = self.results(sheet, area)
        self.assertIn(("1", 0), [row[-1] for row in before])
        stored_formulas = sheet.getCellRangeByPosition(*area).getFormulaArray()
        path = os.path.join(self.calc.folder, "functions.ods")
        office.save(document, path)

        reopened = self.calc.open(path)
        self.addCleanup(reopened.close, True)
        again = reopened.Sheets.getByIndex(0)
        self.assertEqual(again.getCellRangeByPosition(*area).getFormulaArray(), stored_formulas)
        self.assertEqual(self.results(again, area), before)
        reopened.calculateAll()
        self.assertEqual(self.results(again, area), before)

    @staticmethod
    def results(sheet, area):
        columns = range(area[0], area[2] + 1)
        return [[(sheet.getCellByPosition(c, r).getString(), sheet.getCellByPosition(c, r).getError())
                 for c in columns] for r in range(area[1], area[3] + 1)]

    def test_the_function_wizard_lists_the_functions_in_english(self):
        listed = self.calc.function_descriptions()
        self.assertEqual(sorted(n for n in listed if n != "BAHTTEXT"),
                         ["BAHTCHECK", "BAHTREASON", "BAHTVALUE", "BAHTWORDS"])
        for name, (description, arguments) in listed.items():
            if name == "BAHTTEXT":
                continue
            with self.subTest(function=name):
                self.assertTrue(description)
                self.assertTrue(all(a.isascii() and a.isalpha() for a, _, _ in arguments), arguments)
                self.assertTrue(all(mostly_latin(d) for _, d, _ in arguments))
                self.assertTrue(mostly_latin(description))


def shown_texts(sheet, area):
    """The texts an area of cells shows, an error's included (getDataArray gives none
    for an error)."""
    rows = sheet.getCellRangeByPosition(*area).getDataArray()
    return [[value if value is not None else
             sheet.getCellByPosition(area[0] + column, area[1] + row).getString()
             for column, value in enumerate(values)] for row, values in enumerate(rows)]


def mostly_latin(text):
    latin = sum(c.isascii() and c.isalpha() for c in text)
    return latin > len(THAI.findall(text))


class ThaiCalc(unittest.TestCase):
    """Under a Thai interface: the Function Wizard's texts, and the reasons, in Thai."""

    @classmethod
    def setUpClass(cls):
        cls.calc = office.Office(office.work_folder(os.path.join(OPTIONS.work, "thai")),
                                 language="th")
        office.install_per_user(cls.calc, OPTIONS.oxt)
        cls.calc.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.calc.__exit__(None, None, None)

    def test_the_function_wizard_lists_the_functions_in_thai(self):
        listed = self.calc.function_descriptions()
        for name in ["BAHTWORDS", "BAHTVALUE", "BAHTCHECK", "BAHTREASON"]:
            description, arguments = listed[name]
            with self.subTest(function=name):
                self.assertFalse(mostly_latin(description), description)
                for argument, argument_description, _ in arguments:
                    self.assertTrue(all(THAI.match(c) for c in argument), argument)
                    self.assertFalse(mostly_latin(argument_description), argument_description)

    def test_reasons_are_in_thai(self):
        document = self.calc.new_sheet()
        self.addCleanup(document.close, True)
        sheet = document.Sheets.getByIndex(0)
        cases = {'=BAHTREASON("12abc")': BAHT_NOT_WHOLE, "=BAHTREASON(1E15)": BAHT_TOO_LARGE,
                 '=BAHTREASON("สองสิบ";"words")': BAHT_OUT_OF_PLACE}
        for row, formula in enumerate(cases):
            sheet.getCellByPosition(0, row).setFormula(formula)
        document.calculateAll()
        for row, (formula, status) in enumerate(cases.items()):
            with self.subTest(formula=formula):
                thai = c_reason(status, THAI_LANGUAGE)
                self.assertTrue(THAI.search(thai))
                got = sheet.getCellByPosition(0, row).getString()
                self.assertTrue(got.startswith(thai), (got, thai))


def main():
    global OPTIONS
    parser = argparse.ArgumentParser()
    parser.add_argument("--baht-words", required=True)
    parser.add_argument("--oxt", required=True)
    parser.add_argument("--work", required=True)
    parser.add_argument("--c-library", required=True)
    OPTIONS, rest = parser.parse_known_args()
    OPTIONS.work = os.path.abspath(OPTIONS.work)
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()

#!/usr/bin/python3
"""The extension installed every way a user meets it, in a real headless LibreOffice,
and documents that travel to a machine without it.

- for one user, as Tools > Extensions adds it (the Extension Manager, in the running
  office), named and described in English and in Thai; removed again with unopkg;
- for every user with unopkg --shared, into a shared folder of the test's own;
- as the Debian package installs it, unpacked among the bundled extensions: the tree
  `cmake --install --component calc` makes;
- a document saved with the functions, opened where the extension is not installed:
  the texts saved show until it is recalculated, and then every such formula shows
  #NAME?; saved there and opened again where it is installed, it reads again.

Usage: installs_test.py --oxt PATH --build DIR --cmake PATH --work DIR
"""
import argparse
import os
import shutil
import subprocess
import sys
import unittest

import uno
import unohelper
from com.sun.star.lang import Locale
from com.sun.star.task import XInteractionHandler
from com.sun.star.ucb import XCommandEnvironment

import office

OPTIONS = None
NAME_ERROR = "#NAME?"


class Approving(unohelper.Base, XCommandEnvironment, XInteractionHandler):
    """A user of Tools > Extensions who says yes to what the Extension Manager asks."""

    def getInteractionHandler(self):
        return self

    def getProgressHandler(self):
        return None

    def handle(self, request):
        approve = uno.getTypeByName("com.sun.star.task.XInteractionApprove")
        for choice in request.getContinuations():
            if choice.queryInterface(approve) is not None:
                choice.select()
                return


def reads(calc):
    """What BAHTWORDS(21.5) gives in a new sheet of `calc`."""
    document = calc.new_sheet()
    try:
        cell = document.Sheets.getByIndex(0).getCellByPosition(0, 0)
        cell.setFormula("=BAHTWORDS(21.5)")
        return cell.getString()
    finally:
        document.close(True)


READING = "ยี่สิบเอ็ดบาทห้าสิบสตางค์"


def copy_for_office(source, folder):
    copy = os.path.join(folder, os.path.basename(source))
    shutil.copyfile(source, copy)
    if os.getuid() == 0:
        os.chown(copy, office.NOBODY, office.NOBODY)
    return copy


class Installs(unittest.TestCase):
    def folder(self, name):
        return office.work_folder(os.path.join(OPTIONS.work, name))

    def test_tools_extensions_adds_it_for_one_user_and_unopkg_removes_it(self):
        calc = office.Office(self.folder("extension-manager"))
        oxt = copy_for_office(OPTIONS.oxt, calc.folder)
        with calc:
            self.assertEqual(reads(calc), NAME_ERROR)
            manager = calc.context.getValueByName(
                "/singletons/com.sun.star.deployment.ExtensionManager")
            added = manager.addExtension("file://" + oxt, (), "user", None, Approving())
            self.assertEqual(added.getIdentifier().Value, "baht.calc")
            self.assertEqual(added.getDisplayName(), "Baht Reader for Calc")
            self.assertTrue(added.getDescription().startswith("Spreadsheet functions"))
        # Calc reads its add-ins when it starts: the Extension Manager asks for a restart.
        with calc:
            self.assertEqual(reads(calc), READING)
        calc.set_language("th")
        with calc:
            manager = calc.context.getValueByName(
                "/singletons/com.sun.star.deployment.ExtensionManager")
            (extension,) = [e for e in manager.getDeployedExtensions("user", None, Approving())
                            if e.getIdentifier().Value == "baht.calc"]
            self.assertEqual(extension.getDisplayName(), "อ่านจำนวนเงิน สำหรับ Calc")
            self.assertTrue(extension.getDescription().startswith("ฟังก์ชัน"))
        calc.unopkg("remove", "baht.calc")
        with calc:
            self.assertEqual(reads(calc), NAME_ERROR)

    def test_unopkg_shared_installs_it_for_every_user(self):
        shared = self.folder("shared")
        environment = [("UNO_SHARED_PACKAGES", f"file://{shared}/packages"),
                       ("UNO_SHARED_PACKAGES_CACHE", f"file://{shared}/packages/cache")]
        installer = office.Office(self.folder("shared-installer"), environment)
        oxt = copy_for_office(OPTIONS.oxt, installer.folder)
        installer.initialise()
        installer.unopkg("add", "--shared", oxt)
        self.assertIn("baht.calc", installer.unopkg("list", "--shared"))
        for user in ["shared-user-1", "shared-user-2"]:
            with office.Office(self.folder(user), environment) as calc:
                self.assertEqual(reads(calc), READING, user)

    def test_the_debian_package_s_layout_is_a_bundled_extension(self):
        installed = os.path.join(OPTIONS.work, "installed")
        shutil.rmtree(installed, ignore_errors=True)
        subprocess.run([OPTIONS.cmake, "--install", OPTIONS.build, "--component", "calc",
                        "--prefix", "/usr"], env=dict(os.environ, DESTDIR=installed),
                       check=True, stdout=subprocess.DEVNULL)
        bundled = os.path.join(installed, "usr/lib/libreoffice/share/extensions")
        self.assertTrue(os.path.isfile(os.path.join(bundled, "baht-reader", "description.xml")))
        with office.Office(self.folder("bundled"), [("BUNDLED_EXTENSIONS", "file://" + bundled)]) as calc:
            self.assertEqual(reads(calc), READING)

    def test_a_document_travels_to_a_machine_without_the_extension(self):
        formulas = {
            "words": ("=BAHTWORDS(21.5)", None),
            "english": ('=BAHTWORDS(21.5;"english")', None),
            "a reason": ('=BAHTREASON("12abc")', None),
            "an amount, formatted": ('=BAHTVALUE("หนึ่งร้อยบาท")', "#,##0.00"),
            "a check, formatted": ('=BAHTCHECK(100;"หนึ่งร้อยบาท")', "BOOLEAN"),
            "an amount, General": ('=BAHTVALUE("หนึ่งร้อยบาท")', None),
            "a check, General": ('=BAHTCHECK(100;"หนึ่งร้อยบาท")', None),
            "no reason": ("=BAHTREASON(5)", None),
            "an error": ('=BAHTWORDS("x")', None),
        }
        # What each shows there until it is recalculated: the texts and the numbers of
        # a cell with a number format of its own; Calc works out the others when it
        # opens the document, to learn their format.
        kept = {"words", "english", "a reason", "an amount, formatted", "a check, formatted"}
        home = office.Office(self.folder("travel-home"))
        office.install_per_user(home, OPTIONS.oxt)
        path = os.path.join(home.folder, "travels.ods")
        with home:
            document = home.new_sheet()
            sheet = document.Sheets.getByIndex(0)
            formats = document.NumberFormats
            for row, (formula, number_format) in enumerate(formulas.values()):
                cell = sheet.getCellByPosition(0, row)
                cell.setFormula(formula)
                if number_format:
                    cell.NumberFormat = formats.queryKey(number_format, Locale("en", "US", ""), False)
            saved = [sheet.getCellByPosition(0, row).getString() for row in range(len(formulas))]
            self.assertEqual(saved[:2], [READING, "Twenty-One Baht and Fifty Satang"])
            self.assertEqual(saved[4], "TRUE")
            office.save(document, path)
            document.close(True)

        away = office.Office(self.folder("travel-away"))
        copy = copy_for_office(path, away.folder)
        with away:
            document = away.open(copy)
            sheet = document.Sheets.getByIndex(0)
            for row, what in enumerate(formulas):
                with self.subTest(cell=what):
                    shown = sheet.getCellByPosition(0, row).getString()
                    self.assertEqual(shown, saved[row] if what in kept else NAME_ERROR)
            document.calculateAll()
            for row, what in enumerate(formulas):
                with self.subTest(cell=what, recalculated=True):
                    self.assertEqual(sheet.getCellByPosition(0, row).getString(), NAME_ERROR)
            office.save(document, copy)
            document.close(True)

        back = copy_for_office(copy, home.folder)
        with home:
            document = home.open(back)
            document.calculateAll()
            sheet = document.Sheets.getByIndex(0)
            self.assertEqual([sheet.getCellByPosition(0, row).getString()
                              for row in range(len(formulas))], saved)
            document.close(True)


def main():
    global OPTIONS
    parser = argparse.ArgumentParser()
    parser.add_argument("--oxt", required=True)
    parser.add_argument("--build", required=True)
    parser.add_argument("--cmake", required=True)
    parser.add_argument("--work", required=True)
    OPTIONS, rest = parser.parse_known_args()
    OPTIONS.work = os.path.abspath(OPTIONS.work)
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()

# SPDX-License-Identifier: MIT
"""The package as installed: where it is, its version, its types and documentation,
and the README's examples, which it runs and type-checks."""

from __future__ import annotations

import importlib.metadata
import inspect
import pathlib
import pydoc
import re
import subprocess
import sys

import pytest

import bahtreader

from conftest import BahtWords

HERE = pathlib.Path(__file__).parent
EXAMPLES = sorted((HERE.parent / "examples").glob("*.py"))


def test_the_installed_package_is_tested() -> None:
    package = pathlib.Path(bahtreader.__file__).parent
    assert package.is_relative_to(sys.prefix), package
    assert not package.is_relative_to(HERE.parent), package
    assert {"py.typed", "_core.pyi"} <= {path.name for path in package.iterdir()}


def test_its_version_is_the_projects(baht_words: BahtWords) -> None:
    said = subprocess.run([baht_words.program, "--version"], capture_output=True, text=True, check=True)
    assert said.stdout.splitlines()[0].split() == ["baht-words", bahtreader.__version__]
    assert importlib.metadata.version("bahtreader") == bahtreader.__version__


def test_help_shows_each_function_with_its_signature() -> None:
    text = pydoc.plain(pydoc.render_doc(bahtreader))
    for signature in [
        "read(amount, style='shown', *, strict=True)",
        "read_many(amounts, style='shown', *, strict=True, errors='raise')",
        "read_words(text)",
        "check(figures, words, *, strict=True)",
    ]:
        assert signature in text, signature
    for name in ["Reading", "WordsReading", "Check", "BahtError", "Reason", "Style"]:
        assert f"class {name}" in text, name
    assert str(inspect.signature(bahtreader.read_many)) == "(amounts, style='shown', *, strict=True, errors='raise')"
    for name in set(bahtreader.__all__) - {"Amount"}:  # a type alias has no docstring of its own
        assert inspect.getdoc(getattr(bahtreader, name)), name


def test_the_stubs_match_the_module(tmp_path: pathlib.Path) -> None:
    checked = subprocess.run(
        [sys.executable, "-m", "mypy.stubtest", "bahtreader._core", "--mypy-config-file", "/dev/null",
         "--allowlist", str(HERE / "stubtest-allowlist.txt")],
        capture_output=True, text=True, cwd=tmp_path, check=False,
    )
    assert checked.returncode == 0, checked.stdout + checked.stderr


def test_the_examples_and_tests_pass_mypy_strict(tmp_path: pathlib.Path) -> None:
    checked = subprocess.run(
        [sys.executable, "-m", "mypy", "--strict", "--cache-dir", str(tmp_path / "mypy"),
         *map(str, EXAMPLES), str(HERE)],
        capture_output=True, text=True, cwd=tmp_path, check=False,
    )
    assert checked.returncode == 0, checked.stdout + checked.stderr


def readme_block(readme: str, marker: str) -> str:
    found = re.search(rf"<!-- {re.escape(marker)} -->\n```[a-z]*\n(.*?)```\n", readme, re.DOTALL)
    assert found, f"the README has no block after <!-- {marker} -->"
    return found.group(1)


@pytest.mark.parametrize("example", EXAMPLES, ids=[path.name for path in EXAMPLES])
def test_the_readme_examples_print_what_it_says(source_dir: pathlib.Path, example: pathlib.Path) -> None:
    readme = (source_dir / "README.md").read_text()
    name = f"python/examples/{example.name}"
    assert readme_block(readme, name) == example.read_text()
    if example.name.startswith("pandas"):
        pytest.importorskip("pandas")
    ran = subprocess.run([sys.executable, example], capture_output=True, text=True, check=True)
    assert ran.stdout == readme_block(readme, f"{name} prints")

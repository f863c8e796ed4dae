"""The table of the words, data/words.tsv, for the scripts that read it."""
from pathlib import Path

PATH = Path(__file__).resolve().parent / "words.tsv"


def rows(path=PATH):
    """The rows in the table's order, each a dict from column name to field."""
    lines = [line for line in path.read_text(encoding="utf-8").splitlines()
             if line and not line.startswith("#")]
    columns = lines[0].split("\t")
    return [dict(zip(columns, line.split("\t"))) for line in lines[1:]]

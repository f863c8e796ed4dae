"""A column of amounts read at once: a cell without a reading gives None."""

import pandas as pd  # type: ignore[import]

import bahtreader

invoices = pd.DataFrame({"invoice": ["INV-001", "INV-002", "INV-003"],
                         "total": ["1,250.50", "99", "12abc"]})
invoices["in_words"] = bahtreader.read_many(invoices["total"], "document", errors="none")
for row in invoices.itertuples(index=False):
    print(row.invoice, row.total, row.in_words)

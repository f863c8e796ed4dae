"""An invoice's total, in figures, in Thai words and in English."""

from decimal import Decimal

import bahtreader

lines = [(3, Decimal("1500.00")), (1, Decimal("250.75"))]  # quantity, unit price
total = sum((quantity * price for quantity, price in lines), Decimal(0))
thai = bahtreader.read(total, bahtreader.Style.DOCUMENT)
english = bahtreader.read(total, "english")
print(f"รวมเป็นเงิน {thai.figures} บาท ({thai.text})")
print(f"Total {thai.figures} baht ({english.text})")

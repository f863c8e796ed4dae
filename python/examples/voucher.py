"""Checking vouchers: do the words say what the figures say?"""

import bahtreader

vouchers = [
    ("PV-0101", "1,001.00", "หนึ่งพันเอ็ดบาทถ้วน"),
    ("PV-0102", "101.00", "หนึ่งพันเอ็ดบาทถ้วน"),
    ("PV-0103", "2,500.00", "สองพันห้าร้อยบาทถ้วนครับ"),
    ("PV-0104", "1,25O.00", "หนึ่งพันสองร้อยห้าสิบบาทถ้วน"),
]
for number, figures, words in vouchers:
    check = bahtreader.check(figures, words)
    print(f"{number}: {'agree' if check else check}")

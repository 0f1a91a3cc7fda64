#!/usr/bin/env python3
"""Prints src/common/name_character_runs.inc: the runs of code points beyond ASCII that can stand in a sheet name
that a formula writes without apostrophes, by their kind (letter, mark or digit), from Unicode's general categories."""
import unicodedata

KINDS = {"L": "letter", "Mn": "mark", "Mc": "mark", "Nd": "digit"}


def kind_of(code):
    category = unicodedata.category(chr(code))
    return KINDS.get(category, KINDS.get(category[0]))


runs = []
for code in range(0x80, 0x110000):
    kind = kind_of(code)
    if kind is None:
        continue
    if runs and runs[-1][1] == code - 1 and runs[-1][2] == kind:
        runs[-1][1] = code
    else:
        runs.append([code, code, kind])

print(f"// Made by tools/name_character_runs.py from Unicode {unicodedata.unidata_version}; do not edit.")
for start in range(0, len(runs), 4):
    print(" ".join("{0x%X, 0x%X, %s}," % tuple(run) for run in runs[start:start + 4]))

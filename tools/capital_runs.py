#!/usr/bin/env python3
"""Prints src/common/capital_runs.inc, the simple lower-case mapping of Unicode beyond ASCII."""
import unicodedata

runs = []
for code in range(0x80, 0x110000):
    offset = ord(chr(code).lower()[0]) - code
    if not offset:
        continue
    if runs:
        first, last, step, previous_offset = runs[-1]
        gap = code - last
        if offset == previous_offset and (gap == step or (first == last and gap == 2)):
            runs[-1] = (first, code, gap, offset)
            continue
    runs.append((code, code, 1, offset))

print(f"// Made by tools/capital_runs.py from Unicode {unicodedata.unidata_version}; do not edit.")
for start in range(0, len(runs), 4):
    print(" ".join("{0x%X, 0x%X, %d, %d}," % run for run in runs[start:start + 4]))

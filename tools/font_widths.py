#!/usr/bin/env python3
"""Prints src/common/font_widths.inc from the metric-compatible fonts of Debian's fonts-crosextra-carlito and
fonts-liberation. Needs python3-fonttools."""
import textwrap

from fontTools.ttLib import TTFont

FONTS = {
    "CalibriWidths": "crosextra/Carlito-Regular.ttf",
    "CalibriBoldWidths": "crosextra/Carlito-Bold.ttf",
    "ArialWidths": "liberation/LiberationSans-Regular.ttf",
    "ArialBoldWidths": "liberation/LiberationSans-Bold.ttf",
}

print("// Made by tools/font_widths.py; do not edit.")
for table, path in FONTS.items():
    font = TTFont("/usr/share/fonts/truetype/" + path)
    assert font["head"].unitsPerEm == 2048
    glyphs = font.getBestCmap()
    advances = [font["hmtx"][glyphs[code]][0] if code in glyphs else 0 for code in range(0x600)]
    while advances[-1] == 0:
        advances.pop()
    print(f"\nconstexpr Advances {table} = {{")
    print(textwrap.fill(", ".join(map(str, advances)), 120, initial_indent="    ", subsequent_indent="    ") + "};")

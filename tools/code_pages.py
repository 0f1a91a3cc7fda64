#!/usr/bin/env python3
"""Prints src/common/code_pages.inc, the characters of the code pages of one byte a character that a CODEPAGE record
names, as Python's codecs decode them. A byte that a code page leaves undefined gives U+FFFD."""
import codecs

# The number of a CODEPAGE record, [MS-XLS] 2.4.52, and the codec of its characters.
CODECS = {367: "ascii", 1250: "cp1250", 1251: "cp1251", 1252: "cp1252", 1253: "cp1253", 1254: "cp1254",
          1255: "cp1255", 1256: "cp1256", 1257: "cp1257", 1258: "cp1258", 10000: "mac_roman", 10006: "mac_greek",
          10007: "mac_cyrillic", 10029: "mac_latin2", 10079: "mac_iceland", 10081: "mac_turkish"}
CODECS |= {number: f"cp{number}" for number in (437, 720, 737, 775, 850, 852, 855, 857, 858, 860, 861, 862, 863, 864,
                                                 865, 866, 869, 874)}


def character(codec, byte):
    text = bytes([byte]).decode(codec, errors="replace")
    assert len(text) == 1 and ord(text) <= 0xFFFF
    return ord(text)


print("// Made by tools/code_pages.py from Python's codecs; do not edit.")
print("// {number, the one byte below 0x80 that is not ASCII and its character (0, 0 for none), bytes 0x80 to 0xFF}")
for number, codec in sorted(CODECS.items()):
    codecs.lookup(codec)
    low = [(byte, character(codec, byte)) for byte in range(0x80) if character(codec, byte) != byte]
    assert len(low) <= 1, codec
    byte, code = low[0] if low else (0, 0)
    high = [character(codec, byte) for byte in range(0x80, 0x100)]
    print("{%d, 0x%02X, 0x%04X, {" % (number, byte, code))
    for start in range(0, len(high), 8):
        print("  " + ", ".join("0x%04X" % code for code in high[start:start + 8]) + ",")
    print("}},")

"""Damaged and malicious files load or are refused with a message, in little time and memory."""
import functools
import io
import struct
import subprocess
import sys
import zipfile
from pathlib import Path

import pytest

import celvo
import corpus
import packages
import readers

SHEET = "xl/worksheets/sheet1.xml"
MEGABYTE = 1 << 20


def probe(path, folder):
    """The messages of a binary and an XML book for the file."""
    run = subprocess.run(["/usr/bin/time", "-f", "%M", sys.executable, Path(__file__).with_name("probe.py"), path],
                         cwd=folder, capture_output=True, text=True, timeout=120)
    assert run.returncode == 0, run.stderr
    assert int(run.stderr) < 512 * 1024
    return run.stdout.splitlines()


@corpus.for_each_file("hostile")
def test_hostile_corpus(path, tmp_path):
    probe(path, tmp_path)


@functools.cache
def small_file(family):
    book = celvo.new_book(family)
    sheet = book.addSheet("Sheet1")
    for row in range(200):
        sheet.writeStr(row, 0, "text")
    return book.saved_bytes()


def package(changed):
    """A sound package with some entries changed; their bytes come in pieces, so that no bomb is held whole."""
    result = io.BytesIO()
    with zipfile.ZipFile(result, "w", zipfile.ZIP_DEFLATED) as archive:
        for name, pieces in ({name: [data] for name, data in packages.parts_of(small_file("xlsx")).items()} | changed).items():
            with archive.open(name, "w") as entry:
                entry.writelines(pieces)
    return result.getvalue()


def sheet(*pieces, prolog=b""):
    start = b'<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">'
    return package({SHEET: [prolog, start, *pieces, b"</worksheet>"]})


def repeated(piece, megabytes):
    return [piece * (MEGABYTE // len(piece))] * megabytes


def overlapping_entries():
    """A thousand directory entries that all point at one entry's 50 MiB."""
    result = io.BytesIO(package({"a.xml": repeated(b"\0", 50)}))
    with zipfile.ZipFile(result, "a") as archive:
        for number in range(1000):
            twin = zipfile.ZipInfo(f"{number}.xml")
            for field in "header_offset", "CRC", "compress_size", "file_size", "compress_type":
                setattr(twin, field, getattr(archive.getinfo("a.xml"), field))
            archive.filelist.append(twin)
        archive.comment = b"changed"
    return result.getvalue()


def looping_chain():
    """The second sector of the Workbook stream leads back to the first."""
    data = bytearray(small_file("xls"))
    fat = 512 + 512 * struct.unpack_from("<I", data, 76)[0]
    entry = data.index("Workbook".encode("utf-16-le"))
    start, = struct.unpack_from("<I", data, entry + 116)
    struct.pack_into("<I", data, fat + 4 * (start + 1), start)
    return data


ENTITIES = b'<!DOCTYPE w [<!ENTITY e0 "ha">' + b"".join(
    b'<!ENTITY e%d "%s">' % (level + 1, b"&e%d;" % level * 10) for level in range(12)) + b"]>"

REFUSED = {
    "bomb in a raw part": lambda: package({"zeros.xml": repeated(b"\0", 300)}),
    "bomb of rows": lambda: sheet(b"<sheetData>", *repeated(b"<row>" + b"<c/>" * 5000 + b"</row>", 60), b"</sheetData>"),
    "bomb in one row": lambda: sheet(b"<sheetData><row>", *repeated(b"<c/>", 60), b"</row></sheetData>"),
    "bomb behind the rows": lambda: sheet(b"<sheetData/>", *repeated(b"<a/>", 60)),
    "bomb of formulas": lambda: sheet(b"<sheetData>", *repeated(b"<row>" + b"<c><f/></c>" * 99 + b"</row>", 60), b"</sheetData>"),
    "bomb of strings": lambda: package({"xl/sharedStrings.xml": [
        b'<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">', *repeated(b"<si/>", 60), b"</sst>"]}),
    "bomb of text": lambda: sheet(b"<sheetData><row><c><v>", *repeated(b"1", 180), b"</v></c></row></sheetData>"),
    "overlapping entries": overlapping_entries,
    "deep nesting": lambda: sheet(b"<sheetData/>", b"<a>" * 100_000, b"</a>" * 100_000),
    "deep nesting in a row": lambda: sheet(b"<sheetData><row>", b"<a>" * 100_000, b"</a>" * 100_000, b"</row></sheetData>"),
    "entity expansion": lambda: sheet(b"<sheetData/><a>&e12;</a>", prolog=ENTITIES),
    "looping sector chain": looping_chain,
}

LOADED = {
    "entry outside the package": lambda: package({"../x": [b"x"], "/tmp/../x.xml": [b"<x/>"]}),
    "a million equal cells": lambda: sheet(b"<sheetData>", (b"<row>" + b"<c><v>0</v></c>" * 20 + b"</row>") * 50_000,
                                           b"</sheetData>"),
    "cells in the far corners": lambda: sheet(b'<sheetData><row><c r="A1"/></row><row><c r="XFD1048575"/></row></sheetData>'),
    "one merge over the sheet": lambda: sheet(
        b'<sheetData><row><c s="0"/></row></sheetData><mergeCells><mergeCell ref="A1:XFD1048575"/></mergeCells>'),
    "many equal merges": lambda: sheet(b"<sheetData/><mergeCells>", b'<mergeCell ref="A1:Z9"/>' * 100_000, b"</mergeCells>"),
    "many overlapping columns": lambda: sheet(b"<cols>", b'<col min="1" max="16384" width="9"/>' * 100_000, b"</cols>",
                                              b"<sheetData><row><c/></row></sheetData>"),
    "rows from right to left": lambda: sheet(b"<sheetData>", *(
        b"<row>" + b"".join(b'<c r="%c%c%c%d"/>' % (65 + col // 676, 65 + col // 26 % 26, 65 + col % 26, row)
                            for col in range(15_000, 0, -1)) + b"</row>" for row in range(1, 40)), b"</sheetData>"),
}


@pytest.mark.parametrize("case", [*REFUSED, *LOADED])
def test_hand_made_attack(case, tmp_path):
    folder = tmp_path / "inner"
    folder.mkdir()
    path = folder / "attack"
    path.write_bytes((REFUSED | LOADED)[case]())
    assert ("ok" in probe(path, folder)) == (case in LOADED)
    assert list(tmp_path.rglob("*")) == [folder, path]


def test_the_book_that_a_failed_load_from_memory_leaves_saves_what_readers_can_read(tmp_path):
    """A load from memory that stops among the cell formats keeps what it read; a cell that is then written without a
    format points at the default cell format, which the saved file must hold."""
    data = bytearray(small_file("xls"))
    fifth_format = [at for at in range(len(data) - 4) if data[at:at + 4] == b"\xe0\x00\x14\x00"][4]
    struct.pack_into("<H", data, fifth_format, 0x002F)  # FILEPASS, at which the load stops
    book = celvo.new_book("xls")
    assert not book.loadRaw(bytes(data), len(data))
    assert book.errorMessage() == "workbook is encrypted"
    book.check(book.addSheet("Added").writeNum(0, 0, 2.5))
    saved = readers.open_xls(book.save_as(tmp_path / "completed.xls"), formatting_info=True)
    cell = saved.sheet_by_name("Added").cell(0, 0)
    assert cell.value == 2.5
    assert cell.xf_index < len(saved.xf_list)
    assert not saved.xf_list[cell.xf_index].is_style

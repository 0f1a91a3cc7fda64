"""Real XML workbooks: every one loads by every route, reads as openpyxl reads it, and survives a save."""
import collections
import re

import openpyxl
import pytest
from openpyxl.worksheet._reader import WorkSheetParser

import celvo
import corpus
import packages
import readers

ERRORS = {celvo.ERRORTYPE_NULL: "#NULL!", celvo.ERRORTYPE_DIV0: "#DIV/0!", celvo.ERRORTYPE_VALUE: "#VALUE!",
          celvo.ERRORTYPE_REF: "#REF!", celvo.ERRORTYPE_NAME: "#NAME?", celvo.ERRORTYPE_NUM: "#NUM!",
          celvo.ERRORTYPE_NA: "#N/A"}


def values_by_openpyxl(path):
    """{sheet name: {(row, col): (type, value)}}, with dates left as numbers; None when openpyxl refuses the file."""
    try:
        with open(path, "rb") as file:
            book = openpyxl.load_workbook(file, read_only=True)
            return {sheet.title: {(cell["row"] - 1, cell["column"] - 1): (cell["data_type"], cell["value"])
                                  for _, row in WorkSheetParser(sheet._get_source(), sheet._shared_strings, True).parse()
                                  for cell in row if cell["value"] is not None}
                    for sheet in book.worksheets}
    except Exception:
        return None


def without_escapes(text):
    """openpyxl leaves _xHHHH_ in place, except that it turns _x005F_ into an underscore."""
    return re.sub("_x([0-9A-Fa-f]{4})_", lambda escape: chr(int(escape[1], 16)), text.replace("x005F_", ""))


def assert_same_value(sheet, row, col, kind, expected):
    if kind == "n":
        assert sheet.readNum(row, col) == float(expected), (row, col)
    elif kind == "b":
        assert (sheet.cellType(row, col), sheet.readBool(row, col)) == (celvo.CELLTYPE_BOOLEAN, expected), (row, col)
    elif kind == "e" and expected in ERRORS.values():
        assert ERRORS.get(sheet.readError(row, col)) == expected, (row, col)
    elif kind == "s" and (text := sheet.readStr(row, col) or "") != expected:
        assert without_escapes(text) == without_escapes(expected), (row, col)


def meaning_of(text):
    """A row's attributes are held as values, so "false" comes back as "0" and "15.0" as "15"."""
    try:
        return float({"false": 0, "true": 1}.get(text, text))
    except ValueError:
        return text


def markup_of(data):
    """How often each element, each attribute with its value and each text occurs, less what a save may change."""
    facts = collections.Counter()
    for element in packages.parse(data).iter("{*}*"):
        name = element.tag.rpartition("}")[2]
        if name in ("v", "dimension") or "calcChain" in element.get("Target", element.get("PartName", "")):
            continue
        facts[element.tag, (element.text or "").strip()] += 1
        facts.update((name, key, meaning_of(value) if name == "row" else value) for key, value in element.items()
                     if key not in RECOMPUTED and (name, key, value) != ("c", "s", ""))
    return facts


RECOMPUTED = {"spans", "count", "uniqueCount", "fullCalcOnLoad"}

# Entries without a content type are no parts of the package.
NOT_PARTS = {"xl/.DS_Store", "[trash]/0000.dat"}


@corpus.for_each_file("xlsx")
def test_values_are_those_that_openpyxl_reads_before_and_after_a_save(path, tmp_path):
    expected = values_by_openpyxl(path)
    if expected is None:
        pytest.skip("openpyxl cannot read the file")
    book = celvo.load(path)
    sheets = {book.getSheetName(index): sheet for index, sheet in enumerate(book.sheets())}
    # openpyxl takes a macro sheet for a worksheet; here it is kept as it is, and has no handle.
    macro_sheets = {book.getSheetName(index) for index in range(book.sheetCount())
                    if book.sheetType(index) == celvo.SHEETTYPE_UNKNOWN and path.suffix == ".xlsm"}
    for name in expected.keys() - macro_sheets:
        for (row, col), (kind, value) in expected[name].items():
            assert_same_value(sheets[name], row, col, kind, value)
    assert values_by_openpyxl(book.save_as(tmp_path / path.name)) == expected


@corpus.for_each_file("xlsx")
def test_a_save_loses_nothing_and_a_second_one_changes_nothing(path, tmp_path):
    saved_path = celvo.load(path).save_as(tmp_path / "saved.zip")
    original, saved = packages.parts_of(path), packages.parts_of(saved_path)
    assert original.keys() - saved.keys() - NOT_PARTS <= {"xl/calcChain.xml"}
    for name in original.keys() & saved.keys():
        if saved[name] != original[name]:
            assert not markup_of(original[name]) - markup_of(saved[name]), name
    assert packages.dangling_targets(saved) <= packages.dangling_targets(original)
    if errors := readers.schema_errors(saved_path):
        assert errors.keys() <= readers.schema_errors(path).keys(), errors
    assert packages.parts_of(celvo.load(saved_path).saved_bytes()) == saved


@corpus.for_each_file("xlsx")
def test_every_route_loads_the_file(path, tmp_path):
    book = celvo.load(path, "W")
    names = [book.getSheetName(index) for index in range(book.sheetCount())]
    expected = packages.parts_of(book.saved_bytes())
    data, temp, saved = path.read_bytes(), str(tmp_path / "temp"), tmp_path / "saved.zip"

    book.check(book.loadUsingTempFile(str(path), temp))
    book.check(book.saveUsingTempFile(str(saved), 1))
    assert packages.parts_of(saved) == expected
    book.check(book.loadRaw(data, len(data)))
    assert book.sheetCount() == len(names)
    book.check(book.loadInfo(str(path)))
    assert [book.getSheetName(index) for index in range(book.sheetCount())] == names

    last = len(names) - 1
    for load in (lambda: book.loadPartially(str(path), last, 1, 5),
                 lambda: book.loadPartiallyUsingTempFile(str(path), last, 1, 5, temp),
                 lambda: book.loadRawPartially(data, len(data), last, 1, 5)):
        book.check(load())
        assert (book.sheetCount(), book.getSheetName(0)) == (1, names[last])
    assert list(tmp_path.iterdir()) == [saved]

"""Array formulas of XML sheets stay whole under edits, as LibreOffice calculates the saved files."""
import shutil

import openpyxl
import pytest
from openpyxl.utils.cell import column_index_from_string, coordinate_from_string, get_column_letter

import celvo
import corpus
import packages
import readers

PART_OF_ARRAY = "can't change part of an array formula"
# A column, a row and a block, of constants, whose results do not depend on where they stand.
ARRAYS = {"B1": ("B1:B3", "{1;2;3}*2"), "D5": ("D5:F5", "{1,2,3}"), "H1": ("H1:I2", "{1,2;3,4}*10")}
RESULTS = {"B1": 2, "B2": 4, "B3": 6, "D5": 1, "E5": 2, "F5": 3, "H1": 10, "I1": 20, "H2": 30, "I2": 40}


def moved(address, rows=0, cols=0):
    letters, row = coordinate_from_string(address)
    return get_column_letter(column_index_from_string(letters) + cols) + str(row + rows)


def moved_range(ref, rows=0, cols=0):
    return ":".join(moved(corner, rows, cols) for corner in ref.split(":"))


def sorted_on(keys, filter_ref, descending=False):
    """Writes `keys` ({(row, col): number}) and a filter that sorts by its first column."""
    def prepare(sheet):
        for (row, col), key in keys.items():
            sheet.writeNum(row, col, key)
        auto_filter = sheet.autoFilter()
        auto_filter.setRef(*filter_ref)
        auto_filter.setSort(0, descending)
    return prepare


def sort(sheet):
    sheet.applyFilter()
    return sheet.owner.errorMessage() == "ok"


# Each edit takes part of an array.
REFUSED = {
    "a number into a result": (None, lambda sheet: sheet.writeNum(1, 1, 9)),
    "a text into a formula": (None, lambda sheet: sheet.writeStr(0, 1, "x")),
    "a formula into a result": (None, lambda sheet: sheet.writeFormula(4, 4, "=5")),
    "a copy onto a result": (None, lambda sheet: sheet.copyCell(0, 0, 1, 8)),
    "clearing a result": (None, lambda sheet: sheet.clear(2, 2, 1, 1)),
    "clearing a formula": (None, lambda sheet: sheet.clear(0, 0, 7, 7)),
    "a merge across an edge": (None, lambda sheet: sheet.setMerge(1, 2, 8, 9)),
    "a row inserted inside": (None, lambda sheet: sheet.insertRow(1, 1)),
    "a column inserted inside": (None, lambda sheet: sheet.insertCol(4, 4)),
    "a row removed from one": (None, lambda sheet: sheet.removeRow(2, 2)),
    "a column removed from one": (None, lambda sheet: sheet.removeCol(8, 8)),
    "a sort that parts its rows": (sorted_on({(1, 0): 1, (2, 0): 2}, (0, 2, 0, 1), descending=True), sort),
}


def shifted(rows=0, cols=0):
    return ({moved(master, rows, cols): moved_range(ref, rows, cols) for master, (ref, _) in ARRAYS.items()},
            {moved(address, rows, cols): value for address, value in RESULTS.items()})


def plus(arrays=None, values=None):
    base_arrays, base_values = shifted()
    return {**base_arrays, **(arrays or {})}, {**base_values, **(values or {})}


# Each edit takes whole arrays, and leaves the arrays and the values that LibreOffice must then show.
KEPT = {
    "nothing": (None, lambda sheet: True, shifted()),
    "rows inserted above": (None, lambda sheet: sheet.insertRow(0, 1), shifted(rows=2)),
    "a column inserted before": (None, lambda sheet: sheet.insertCol(0, 0), shifted(cols=1)),
    "rows removed with two arrays": (None, lambda sheet: sheet.removeRow(0, 2), ({"D2": "D2:F2"}, {
        "D2": 1, "E2": 2, "F2": 3})),
    "clearing an array": (None, lambda sheet: sheet.clear(0, 2, 1, 1), (
        {"D5": "D5:F5", "H1": "H1:I2"}, {address: value for address, value in RESULTS.items() if address[0] != "B"})),
    "a new formula for an array": (None, lambda sheet: sheet.writeFormula(0, 1, "{={1;2;3}*3}"),
                                   plus(values={"B1": 3, "B2": 6, "B3": 9})),
    "a write and a copy beside": (None, lambda sheet: sheet.writeNum(3, 1, 7) and sheet.copyCell(0, 1, 9, 9),
                                  plus({"J10": "J10"}, {"B4": 7, "J10": 2})),
    "a sort that moves an array whole": (sorted_on({(4, 2): 2, (5, 2): 1}, (3, 5, 2, 5)), sort, (
        {"B1": "B1:B3", "D6": "D6:F6", "H1": "H1:I2"},
        {**{address: value for address, value in RESULTS.items() if not address.endswith("5")},
         "C5": 1, "C6": 2, "D6": 1, "E6": 2, "F6": 3})),
}


def as_written(path):
    """{address: value} of the cells of the first sheet that hold one, and {master: ref} of its array formulas."""
    parts = packages.parts_of(path)
    strings = ["".join(item.itertext()) for item in packages.parse(parts["xl/sharedStrings.xml"]).iter("{*}si")
               ] if "xl/sharedStrings.xml" in parts else []
    values, arrays = {}, {}
    for cell in packages.parse(parts["xl/worksheets/sheet1.xml"]).iter("{*}c"):
        formula, value, kind = cell.find("{*}f"), cell.findtext("{*}v"), cell.get("t", "n")
        if formula is not None and formula.get("t") == "array":
            first, _, last = formula.get("ref").partition(":")
            arrays[cell.get("r")] = first if last in ("", first) else f"{first}:{last}"
        if value:
            values[cell.get("r")] = float(value) if kind == "n" else strings[int(value)] if kind == "s" else value
    return values, arrays


@pytest.fixture(scope="module")
def sources(tmp_path_factory):
    """The arrays as openpyxl writes them, with no cells but the formulas', and as LibreOffice does, with them all."""
    folder = tmp_path_factory.mktemp("sources")
    book = openpyxl.Workbook()
    for master, (ref, text) in ARRAYS.items():
        book.active[master] = "=" + text
        book.active.formula_attributes[master] = {"t": "array", "ref": ref}
    written = folder / "openpyxl.xlsx"
    book.save(written)
    [converted] = readers.libreoffice_convert([written], "xlsx", folder / "libreoffice")
    return {"openpyxl": written, "libreoffice": converted}


@pytest.fixture(scope="module")
def calculated(sources, tmp_path_factory):
    """For each source and each kept edit, what LibreOffice shows of the file saved after it."""
    folder = tmp_path_factory.mktemp("kept")
    saved = {}
    for source, path in sources.items():
        for name, (prepare, edit, _) in KEPT.items():
            book = celvo.load(path)
            sheet = book.getSheet(0)
            if prepare:
                prepare(sheet)
            assert edit(sheet), (source, name, book.errorMessage())
            saved[source, name] = book.save_as(folder / f"{len(saved)}.xlsx")
    converted = readers.libreoffice_convert(saved.values(), "xlsx", folder / "out")
    return {key: as_written(path) for key, path in zip(saved, converted)}


@pytest.mark.parametrize("source", ["openpyxl", "libreoffice"])
@pytest.mark.parametrize("name", REFUSED)
def test_an_edit_of_part_of_an_array_is_refused_and_changes_nothing(sources, source, name):
    prepare, edit = REFUSED[name]
    book = celvo.load(sources[source])
    sheet = book.getSheet(0)
    if prepare:
        prepare(sheet)
    before = book.saved_bytes()
    assert not edit(sheet)
    assert book.errorMessage() == PART_OF_ARRAY
    assert book.saved_bytes() == before


@pytest.mark.parametrize("source", ["openpyxl", "libreoffice"])
@pytest.mark.parametrize("name", KEPT)
def test_libreoffice_shows_whole_arrays_and_the_callers_values_after_an_edit(calculated, source, name):
    arrays, values = KEPT[name][2]
    shown_values, shown_arrays = calculated[source, name]
    assert shown_arrays == arrays
    assert shown_values == values


def test_a_real_workbook_keeps_its_arrays_whole(tmp_path):
    path = corpus.folder_or_skip("CELVO_CORPUS") / "xlsx/poi-MatrixFormulaEvalTestData.xlsx"
    book = celvo.load(path)
    sheet = book.getSheet(0)
    before = book.saved_bytes()
    # Its blocks of 3 by 3 lie in H:J, the first in rows 2 to 4, and one of 2 by 2 in B130:C131.
    for edit in (lambda: sheet.writeNum(2, 8, 9), lambda: sheet.writeFormula(1, 7, "=1"),
                 lambda: sheet.clear(3, 3, 9, 9), lambda: sheet.copyCell(0, 0, 129, 2),
                 lambda: sheet.setMerge(3, 4, 9, 10), lambda: sheet.insertRow(2, 2), lambda: sheet.insertCol(8, 8),
                 lambda: sheet.removeRow(3, 3), lambda: sheet.removeCol(9, 9)):
        assert not edit()
        assert book.errorMessage() == PART_OF_ARRAY
    assert book.saved_bytes() == before

    book.check(sheet.clear(5, 7, 7, 9))
    book.check(sheet.writeFormula(1, 7, "{=B2:D4 + E2:G4}"))
    book.check(sheet.copyCell(129, 1, 139, 1))
    book.check(sheet.writeNum(139, 10, 42))
    edited = book.save_as(tmp_path / "edited.xlsx")
    original = shutil.copy(path, tmp_path / "original.xlsx")
    (values, arrays), (shown_values, shown_arrays) = map(
        as_written, readers.libreoffice_convert([original, edited], "xlsx", tmp_path / "out"))
    cleared = {f"{col}{row}" for col in "HIJ" for row in (6, 7, 8)}
    assert shown_arrays == {**{master: ref for master, ref in arrays.items() if master != "H6"}, "B140": "B140"}
    assert shown_values == {**{address: value for address, value in values.items() if address not in cleared},
                            "B140": 1, "K140": 42}

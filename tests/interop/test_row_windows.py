"""A row window keeps whole formula groups: openpyxl and LibreOffice read the saved cells as the library does."""
import re

import openpyxl
import pytest

import celvo
import corpus
import packages
import readers

ROWS = 10


def shared_sheet():
    """A1:A10 share B1*2, C1:C10 hold the array {=B1:B10*3}, and B holds the row numbers."""
    cells = []
    for row in range(1, ROWS + 1):
        shared = f'<f t="shared" ref="A1:A{ROWS}" si="0">B1*2</f>' if row == 1 else '<f t="shared" si="0"/>'
        array = f'<f t="array" ref="C1:C{ROWS}">B1:B{ROWS}*3</f>' if row == 1 else ""
        cells.append(f'<row r="{row}"><c r="A{row}">{shared}<v>{2 * row}</v></c><c r="B{row}"><v>{row}</v></c>'
                     f'<c r="C{row}">{array}<v>{3 * row}</v></c></row>')
    return "<sheetData>" + "".join(cells) + "</sheetData>"


@pytest.fixture(scope="module")
def source(tmp_path_factory):
    folder = tmp_path_factory.mktemp("source")
    book = celvo.new_book("xlsx")
    book.addSheet("Data")
    written = book.save_as(folder / "written.xlsx")
    parts = packages.parts_of(written)
    sheet = "xl/worksheets/sheet1.xml"
    parts[sheet] = re.sub(rb"<sheetData\s*/>|<sheetData>.*</sheetData>", shared_sheet().encode(), parts[sheet])
    return packages.write_package(folder / "shared.xlsx", parts)


def routes(book, path, first, last, temporary):
    data = path.read_bytes()
    return {"loadRawPartially": lambda: book.loadRawPartially(data, len(data), 0, first, last),
            "loadPartially": lambda: book.loadPartially(str(path), 0, first, last),
            "loadPartiallyUsingTempFile": lambda: book.loadPartiallyUsingTempFile(str(path), 0, first, last,
                                                                                  temporary)}


def read_back(sheet, rows):
    """{address: (formula or None, number)} of the cells of columns A to C in `rows`, as the library reads them."""
    cells = {}
    for row in rows:
        for col, letter in enumerate("ABC"):
            if sheet.cellType(row, col) != celvo.CELLTYPE_EMPTY:
                formula = "=" + sheet.readFormula(row, col) if sheet.isFormula(row, col) else None
                cells[f"{letter}{row + 1}"] = (formula, sheet.readNum(row, col))
    return cells


def as_shown(path):
    """The same as openpyxl reads a file: formulas, and the cached values beside them."""
    formulas = openpyxl.load_workbook(path).worksheets[0]
    values = openpyxl.load_workbook(path, data_only=True).worksheets[0]
    cells = {}
    for row in formulas.iter_rows():
        for cell in row:
            if cell.value is None:
                continue
            text = cell.value if isinstance(cell.value, str) else getattr(cell.value, "text", None)
            cells[cell.coordinate] = (text, float(values[cell.coordinate].value))
    return cells


# The rows kept, and what the library reads in them: the formulas move with their rows, and a cut array keeps its
# results; one whose first row is kept stays an array over the rows kept.
WINDOWS = {
    "master left out": ((3, 6), {f"A{row}": (f"=B{row}*2", 2.0 * row) for row in range(4, 8)}),
    "group running past the window": ((0, 3), {f"A{row}": (f"=B{row}*2", 2.0 * row) for row in range(1, 5)}),
}


@pytest.fixture(scope="module")
def saved(source, tmp_path_factory):
    """For each window and route: what the library reads back, and the file it saved."""
    folder = tmp_path_factory.mktemp("saved")
    results = {}
    for name, ((first, last), _) in WINDOWS.items():
        book = celvo.new_book("xlsx")
        for route, load in routes(book, source, first, last, str(folder / "temporary")).items():
            book.check(load())
            assert book.errorMessage() == "ok"
            path = book.save_as(folder / f"{len(results)}.xlsx")
            results[name, route] = read_back(book.getSheet(0), range(first, last + 1)), path
    return results


@pytest.mark.parametrize("name", WINDOWS)
def test_the_library_reads_each_member_with_its_own_formula(saved, name):
    expected = WINDOWS[name][1]
    for route in ("loadRawPartially", "loadPartially", "loadPartiallyUsingTempFile"):
        cells, _ = saved[name, route]
        assert {address: cell for address, cell in cells.items() if address[0] == "A"} == expected, route


@pytest.mark.parametrize("name", WINDOWS)
def test_openpyxl_and_libreoffice_read_the_cells_that_the_library_reads(saved, name, tmp_path):
    paths = {route: path for (each, route), (_, path) in saved.items() if each == name}
    converted = readers.libreoffice_convert(paths.values(), "xlsx", tmp_path)
    (first, last), _ = WINDOWS[name]
    for (route, path), judged in zip(paths.items(), converted):
        cells, _ = saved[name, route]
        assert as_shown(path) == cells, route
        assert as_shown(judged) == cells, route
    arrays = [cell.get("r") + " " + cell.find("{*}f").get("ref")
              for cell in packages.parse(packages.parts_of(judged)["xl/worksheets/sheet1.xml"]).iter("{*}c")
              if cell.find("{*}f") is not None and cell.find("{*}f").get("t") == "array"]
    assert arrays == ([f"C1 C1:C{last + 1}"] if first == 0 else [])


def shared_groups(sheet_xml):
    """{master row: last row} of the shared formulas of a worksheet part whose range spans several rows, from 0."""
    groups = {}
    for match in re.finditer(rb'<f\b[^>]*\bt="shared"[^>]*>[^<]', sheet_xml):
        ref = re.search(rb'\bref="[A-Z]+(\d+):[A-Z]+(\d+)"', match.group())
        if ref and int(ref.group(2)) > int(ref.group(1)):
            groups.setdefault(int(ref.group(1)) - 1, int(ref.group(2)) - 1)
    return groups


def xls_shared_groups(path):
    """{sheet index: {master row: last row}} of the SHRFMLA records ([MS-XLS] 2.4.260) that span several rows."""
    groups, depth, substream = {}, 0, -1
    for record_id, body in readers.records_of(path):
        if record_id == 0x0809:
            depth += 1
            substream += depth == 1
        elif record_id == 0x000A:
            depth -= 1
        elif record_id == 0x04BC and depth == 1 and substream > 0:
            first, last = int.from_bytes(body[0:2], "little"), int.from_bytes(body[2:4], "little")
            if last > first:
                groups.setdefault(substream - 1, {}).setdefault(first, last)
    return groups


def xlsx_shared_groups(path):
    """The same for a package, whose sheets the workbook part lists."""
    parts = packages.parts_of(path)
    targets = packages.relationships_of(parts, "xl/workbook.xml")
    sheets = packages.parse(parts["xl/workbook.xml"]).iter("{*}sheet")
    relationship = "{http://schemas.openxmlformats.org/officeDocument/2006/relationships}id"
    found = {}
    for index, sheet in enumerate(sheets):
        if groups := shared_groups(parts.get(targets[sheet.get(relationship)][1], b"")):
            found[index] = groups
    return found


def cuts(path):
    """For one sheet of a real workbook, windows that cut a shared group: its master left out, and its end."""
    found = xls_shared_groups(path) if path.suffix == ".xls" else xlsx_shared_groups(path)
    index, groups = next(iter(found.items()))
    master, last = next(iter(groups.items()))
    return index, [(master + 1, last), (master, master + (last - master) // 2)]


def formulas_in(path, sheet_name, rows):
    """{address: formula} in `rows` (from 0) of a sheet as openpyxl reads it."""
    book = openpyxl.load_workbook(path)
    sheet = book[sheet_name] if sheet_name in book.sheetnames else book.worksheets[0]
    return {cell.coordinate: cell.value for row in sheet.iter_rows(min_row=rows[0] + 1, max_row=rows[-1] + 1)
            for cell in row if isinstance(cell.value, str) and cell.value.startswith("=") and "!" not in cell.value}


SHARED = ("calamine-shared_formula_simple.xlsx", "calamine-issue_567_absolute_shared.xlsx",
          "calamine-shared_formula_reversed.xlsx", "calamine-non_monotonic_si.xlsx", "calamine-issue446.xlsx",
          "poi-15375.xls", "poi-27272_2.xls", "poi-12843-1.xls")


@pytest.mark.parametrize("name", SHARED)
def test_a_real_workbook_keeps_its_formulas_in_a_window(name, tmp_path):
    root = corpus.folder_or_skip("CELVO_CORPUS")
    path = root / ("xls" if name.endswith(".xls") else "xlsx") / name
    index, windows = cuts(path)
    whole = celvo.load(path)
    sheet_name = whole.getSheetName(index)
    saved = []
    for first, last in windows:
        book = celvo.load(path)
        data = path.read_bytes()
        book.check(book.loadRawPartially(data, len(data), index, first, last))
        saved.append(book.save_as(tmp_path / f"{first}-{last}{path.suffix}"))
    original, *judged = readers.libreoffice_convert([path, *saved], "xlsx", tmp_path / "out")
    for (first, last), shown in zip(windows, judged):
        rows = range(first, last + 1)
        expected = formulas_in(original, sheet_name, rows)
        assert expected, (first, last)
        assert formulas_in(shown, sheet_name, rows) == expected, (first, last)

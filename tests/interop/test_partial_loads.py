"""A load of one sheet as LibreOffice sees it: what named a sheet left out is an error, also once that name comes back."""
import openpyxl
import pytest

import celvo
import readers

# Last's formulas, and what LibreOffice computes from them once Data and Mid are left out; None for an error.
FORMULAS = {"Data!A1*2": None, "SUM(Data:Mid!A1)": None, "SUM(Mid:Last!A1)": 1, "Last!A1+1": 2, "SUM(Whole)": None}


def book_of_three(family):
    """Data, Mid and Last hold 100, 10 and 1 in A1; the book's name Whole covers Data!A1:A2."""
    book = celvo.new_book(family)
    data, _, last = [book.addSheet(name) for name in ("Data", "Mid", "Last")]
    for value, sheet in zip((100, 10, 1), book.sheets()):
        sheet.writeNum(0, 0, value)
    # A binary formula calls only names of its own sheet's cells: Whole gets its range on Data afterwards.
    book.check(last.setNamedRange("Whole", 0, 0, 0, 0, celvo.SCOPE_WORKBOOK))
    for row, formula in enumerate(FORMULAS):
        book.check(last.writeFormula(row, 1, formula))
    book.check(data.setNamedRange("Whole", 0, 1, 0, 0, celvo.SCOPE_WORKBOOK))
    return book


def routes(path):
    data = path.read_bytes()
    return {"sheet": lambda book: book.loadPartially(str(path), 2, -1, -1),
            "rows": lambda book: book.loadPartially(str(path), 2, 0, 10),
            "raw sheet": lambda book: book.loadRawPartially(data, len(data), 2, -1, -1),
            "raw rows": lambda book: book.loadRawPartially(data, len(data), 2, 0, 10)}


def values_of(path):
    cells = openpyxl.load_workbook(path, data_only=True)["Last"]
    return [cells.cell(row + 1, 2).value for row in range(len(FORMULAS))]


@pytest.mark.parametrize("family", ["xls", "xlsx"])
def test_a_sheet_added_later_takes_up_nothing_that_named_a_sheet_left_out(family, tmp_path):
    source = book_of_three(family).save_as(tmp_path / f"source.{family}")
    paths = []
    for route, load in routes(source).items():
        book = celvo.new_book(family)
        book.check(load(book))
        assert book.sheetCount() == 1
        for name, value in (("Data", 7), ("Mid", 70)):
            added = book.check(book.addSheet(name))
            added.writeNum(0, 0, value)
            added.writeNum(1, 0, value)
        paths.append(book.save_as(tmp_path / f"{route.replace(' ', '_')}.{family}"))

    before, *after = readers.libreoffice_convert([source, *paths], "xlsx", tmp_path / "out")
    assert values_of(before) == [200, 110, 11, 2, 100]
    for route, path, converted in zip(routes(source), paths, after):
        values = values_of(converted)
        for formula, value, expected in zip(FORMULAS, values, FORMULAS.values()):
            if expected is None:
                assert isinstance(value, str) and value.startswith("#"), (route, formula, value)
            else:
                assert value == expected, (route, formula, value)
        # A binary book keeps the name, which names no sheet; an XML book drops a name that begins with a sheet left out.
        names = openpyxl.load_workbook(converted).defined_names
        assert "Whole" not in names or names["Whole"].attr_text.startswith("#REF!"), route

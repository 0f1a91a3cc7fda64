"""Formulas written in R1C1 style, as LibreOffice calculates them from the saved files of both families."""
import openpyxl
import pytest

import celvo
import readers

FORMULA_COLUMN = 5  # F
FIRST_FORMULA_ROW = 10


def formulas():
    """Each formula, written from F11 down, with its value. Rows 1 to 3 hold their values in column Z only, so that
    the cells R1:R3 or C1:C2 sum to nothing; columns A and B hold theirs far down. LibreOffice takes an area that
    spans a binary sheet for the whole line, as it is meant."""
    listed = [("SUM(R1:R3)", 111), ("SUM(R2)", 10), ("SUM(C1:C2)", 3000), ("SUM(C1)", 1000), ("SUM(C[-5])", 1000),
              ("SUM(Data!R2:R3)", 55), ("ROWS(C1)", 1048576), ("COLUMNS(R2:R3)", 16384),
              ("SUM(R1C:R3C)+RC[-4]", 0)]
    row = FIRST_FORMULA_ROW + len(listed)
    return listed + [(f"SUM(R[{-row}]:R[{2 - row}])", 111)]


def book_with_values(family, form):
    book = celvo.new_book(family, form)
    calc = book.addSheet("Calc")
    data = book.addSheet("Data")
    for row, col, value in [(0, 25, 1), (1, 25, 10), (2, 25, 100), (59999, 0, 1000), (6, 1, 2000)]:
        book.check(calc.writeNum(row, col, value))
    for row, value in [(1, 5), (2, 50)]:
        book.check(data.writeNum(row, 25, value))
    book.setRefR1C1(True)
    for row, (text, _) in enumerate(formulas(), FIRST_FORMULA_ROW):
        assert calc.writeFormula(row, FORMULA_COLUMN, text), (text, book.errorMessage())
    return book


@pytest.mark.parametrize("family", ["xls", "xlsx"])
def test_libreoffice_sums_whole_rows_and_columns_of_r1c1_formulas(tmp_path, family):
    saved = [book_with_values(family, form).save_as(tmp_path / f"lines{form}.{family}") for form in "AW"]
    expected = {text: value for text, value in formulas()}
    for converted in readers.libreoffice_convert(saved, "xlsx", tmp_path / "out"):
        sheet = openpyxl.load_workbook(converted, data_only=True)["Calc"]
        results = {text: sheet.cell(row + 1, FORMULA_COLUMN + 1).value
                   for row, (text, _) in enumerate(formulas(), FIRST_FORMULA_ROW)}
        assert results == expected, converted.name

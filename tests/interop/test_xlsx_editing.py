"""Edits of XML sheets as openpyxl and the schemas see them."""
import openpyxl
import pytest
from openpyxl.worksheet._reader import WorkSheetParser

import celvo
import corpus
import packages
import readers


def first_sheet_by_openpyxl(path, data_only):
    """The title and {(row, col): value} of the first worksheet, formulas in place of their results unless `data_only`."""
    with open(path, "rb") as file:
        sheet = openpyxl.load_workbook(file, read_only=True).worksheets[0]
        rows = WorkSheetParser(sheet._get_source(), sheet._shared_strings, data_only).parse()
        return sheet.title, {(cell["row"] - 1, cell["column"] - 1): cell["value"]
                             for _, row in rows for cell in row if cell["value"] is not None}


@corpus.for_each_file("xlsx")
def test_inserting_and_renaming_keeps_every_value_and_formula(path, tmp_path):
    try:
        (title, values), (_, formulas) = (first_sheet_by_openpyxl(path, data_only) for data_only in (True, False))
    except Exception:
        pytest.skip("openpyxl cannot read the file")
    book = celvo.load(path)
    sheet = next(sheet for index, sheet in enumerate(book.sheets()) if book.getSheetName(index) == title)
    row_offset, col_offset = int(sheet.insertRow(1, 1)), int(sheet.insertCol(1, 1))
    assert row_offset or sheet.lastRow() == 1048576
    assert col_offset or sheet.lastCol() == 16384
    sheet.setName("New name")
    saved = book.save_as(tmp_path / path.name)

    def moved(cells):
        return {(row + row_offset * (row >= 1), col + col_offset * (col >= 1)): value
                for (row, col), value in cells.items()}
    assert first_sheet_by_openpyxl(saved, True) == ("New name", moved(values))
    assert first_sheet_by_openpyxl(saved, False) == ("New name", moved(formulas))
    if errors := readers.schema_errors(saved):
        assert errors.keys() <= readers.schema_errors(path).keys(), errors


def with_layout(book):
    sheet = book.getSheet(0)
    sheet.writeFormulaNum(0, 0, "=IFS(B1;1)", 2.5)
    sheet.setCol(1, 2, 20, book.addFormat())
    sheet.setColHidden(2, 1)
    sheet.setRow(3, 25.5)
    sheet.groupRows(5, 6, 1)
    sheet.groupCols(4, 4, 0)
    sheet.setGroupSummaryRight(0)
    sheet.setDefaultRowHeight(18)
    return book


@pytest.fixture
def blank_path(tmp_path):
    book = celvo.new_book("xlsx")
    book.addSheet("Data")
    return book.save_as(tmp_path / "blank.xlsx")


def test_openpyxl_sees_the_layout(blank_path, tmp_path):
    path = with_layout(celvo.load(blank_path)).save_as(tmp_path / "layout.xlsx")
    sheet = openpyxl.load_workbook(path).active
    columns, rows = sheet.column_dimensions, sheet.row_dimensions
    assert sheet["A1"].value == "=_xlfn.IFS(B1,1)"
    assert [(columns[col].width, columns[col].hidden) for col in "BC"] == [(20.7109375, False), (20.7109375, True)]
    assert columns["E"].outlineLevel == 1
    assert rows[4].height == 25.5
    assert (rows[7].outlineLevel, rows[7].hidden, rows[8].collapsed) == (1, True, True)
    assert sheet.sheet_properties.outlinePr.summaryRight is False
    assert sheet.sheet_format.defaultRowHeight == 18
    assert readers.schema_errors(path) == {}


def test_the_layout_is_valid_in_the_strict_flavour(blank_path, tmp_path):
    strict = packages.write_package(tmp_path / "strict.xlsx", packages.in_strict_flavour(packages.parts_of(blank_path)))
    path = with_layout(celvo.load(strict)).save_as(tmp_path / "layout.xlsx")
    assert "xl/worksheets/sheet1.xml" not in readers.schema_errors(path)
    assert celvo.load(path).getSheet(0).colWidth(1) == 20

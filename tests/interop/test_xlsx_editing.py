"""Edits of XML sheets as openpyxl and the schemas see them."""
import openpyxl
import pytest
from openpyxl.worksheet._reader import WorkSheetParser

import celvo
import corpus
import packages
import readers

PART_OF_ARRAY = "can't change part of an array formula"


def cells_by_openpyxl(path, title, data_only):
    """{(row, col): value} of a worksheet, with formulas in place of their results unless `data_only`."""
    with open(path, "rb") as file:
        sheet = openpyxl.load_workbook(file, read_only=True)[title]
        rows = WorkSheetParser(sheet._get_source(), sheet._shared_strings, data_only).parse()
        # openpyxl does not keep the white space of a shared formula when it moves one to a dependent.
        return {(cell["row"] - 1, cell["column"] - 1):
                "".join(cell["value"].split()) if cell["data_type"] == "f" else cell["value"]
                for _, row in rows for cell in row if cell["value"] is not None}


@corpus.for_each_file("xlsx")
def test_inserting_and_renaming_keeps_every_value_and_formula(path, tmp_path):
    book = celvo.load(path)
    index = next((index for index, sheet in enumerate(book.sheets()) if sheet), None)
    if index is None:
        pytest.skip("the file has no worksheet")
    try:
        values, formulas = (cells_by_openpyxl(path, book.getSheetName(index), data_only) for data_only in (True, False))
    except Exception:
        pytest.skip("openpyxl cannot read the file")
    sheet = book.getSheet(index)
    # An insertion is refused where it would push a cell off the sheet, or cut an array formula.
    row_offset = sheet.insertRow(1, 1)
    assert row_offset or sheet.lastRow() == 1048576 or book.errorMessage() == PART_OF_ARRAY
    col_offset = sheet.insertCol(1, 1)
    assert col_offset or sheet.lastCol() == 16384 or book.errorMessage() == PART_OF_ARRAY
    old_name = book.getSheetName(index)
    sheet.setName("New name")
    saved = book.save_as(tmp_path / path.name)

    def moved(cells):
        return {(row + row_offset * (row >= 1), col + col_offset * (col >= 1)): value
                for (row, col), value in cells.items()}
    assert cells_by_openpyxl(saved, "New name", True) == moved(values)
    # The formulas that name the sheet follow its new name.
    renamed = {place: readers.with_sheet_renamed(formula, old_name, "New name") for place, formula in formulas.items()}
    assert cells_by_openpyxl(saved, "New name", False) == moved(renamed)
    if errors := readers.schema_errors(saved):
        assert errors.keys() <= readers.schema_errors(path).keys(), errors


def with_layout(book):
    sheet = book.addSheet("Data")
    sheet.writeFormulaNum(0, 0, "=IFS(B1;1)", 2.5)
    sheet.setCol(1, 2, 20, book.addFormat())
    sheet.setColHidden(2, 1)
    sheet.setRow(3, 25.5)
    sheet.groupRows(5, 6, 1)
    sheet.groupCols(4, 4, 0)
    sheet.setGroupSummaryRight(0)
    sheet.setDefaultRowHeight(18)
    return book


def test_openpyxl_sees_the_layout(tmp_path):
    path = with_layout(celvo.new_book("xlsx")).save_as(tmp_path / "layout.xlsx")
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


def test_the_layout_is_valid_in_the_strict_flavour(tmp_path):
    path = with_layout(packages.strict_book(tmp_path / "strict.xlsx")).save_as(tmp_path / "layout.xlsx")
    assert readers.schema_errors(path) == {}
    assert celvo.load(path).getSheet(0).colWidth(1) == 20


BAD_NUMBERS = [("setHorPageBreak", -5, 1), ("setVerPageBreak", -1, 1), ("setZoom", 0), ("setZoom", -10),
               ("setPrintZoom", 0), ("setPrintZoom", 401), ("setPrintFit", -1, 1),
               ("setCol", 1, 2, float("nan")), ("setRow", 3, float("inf")), ("setRow", 3, float("nan")),
               ("setDefaultRowHeight", float("inf")), ("setDefaultRowHeight", float("nan")),
               ("setMarginLeft", float("nan")), ("setHeader", "&Cx", float("inf"))]


def test_bad_numbers_leave_a_sheet_that_readers_take_as_it_was(tmp_path):
    book = with_layout(celvo.new_book("xlsx"))
    sheet = book.getSheet(0)
    sheet.setZoom(80)
    sheet.setPrintZoom(90)
    sheet.setHorPageBreak(10, 1)
    sheet.setMarginLeft(1.5)
    before = packages.parts_of(book.saved_bytes())
    for operation, *arguments in BAD_NUMBERS:
        getattr(sheet, operation)(*arguments)
        assert book.errorMessage() != "ok", operation
    path = book.save_as(tmp_path / "refused.xlsx")
    assert packages.parts_of(path) == before
    assert readers.schema_errors(path) == {}
    [converted] = readers.libreoffice_convert([path], "xlsx", tmp_path / "converted")
    for each in path, converted:
        sheet = openpyxl.load_workbook(each).active
        assert [brk.id for brk in sheet.row_breaks.brk] == [10]
        assert (sheet.page_setup.scale, sheet.page_margins.left) == (90, 1.5)
        assert sheet.column_dimensions["B"].width == pytest.approx(20.7109375, abs=0.01)
        assert (sheet.row_dimensions[4].height, sheet.sheet_format.defaultRowHeight) == (25.5, 18)
    assert openpyxl.load_workbook(path).active.sheet_view.zoomScale == 80

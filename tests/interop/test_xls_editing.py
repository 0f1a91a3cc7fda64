"""xlrd finds what was set, inserted and copied on binary sheets."""
import pytest
import xlrd

import celvo
import corpus
import readers

LAST_ROW, LAST_COL = 65535, 255
PART_OF_ARRAY = "can't change part of an array formula"


def values(sheet):
    """The cells that hold a value, by place. The texts stand in for NaN, which equals nothing."""
    return {(row, col): (cell.ctype, repr(cell.value))
            for row in range(sheet.nrows) for col, cell in enumerate(sheet.row(row))
            if cell.ctype not in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK)}


def inserted(book, result):
    """Whether an insertion was made; only an array formula that it would cut apart may refuse it."""
    assert result or book.errorMessage() == PART_OF_ARRAY
    return bool(result)


@corpus.for_each_file("xls")
def test_inserted_lines_and_a_copy_keep_every_value(path, tmp_path):
    try:
        before = readers.open_xls(path, ragged_rows=True)
    except Exception as error:
        pytest.skip(f"xlrd cannot read the original: {error}")
    if before.biff_version < 80:
        pytest.skip("only BIFF8 books are saved")
    book = celvo.load(path)
    sheets = {sheet.name(): sheet for sheet in book.sheets()}
    expected = {}
    for index, original in enumerate(before.sheets()):
        sheet = sheets[original.name]
        rows, cols = inserted(book, sheet.insertRow(1, 1)), inserted(book, sheet.insertCol(1, 1))
        book.check(book.addSheet(f"Copy {index}", sheet))
        expected[original.name] = expected[f"Copy {index}"] = {
            (row + (rows and row >= 1), col + (cols and col >= 1)): value
            for (row, col), value in values(original).items()
            if (not rows or row < LAST_ROW) and (not cols or col < LAST_COL)}

    after = readers.open_xls(book.save_as(tmp_path / "edited.xls"), ragged_rows=True)
    assert {sheet.name: values(sheet) for sheet in after.sheets()} == expected


def test_rows_columns_and_outline(tmp_path):
    book = celvo.new_book("xls")
    sheet = book.addSheet("Layout")
    sheet.setDefaultRowHeight(18)
    sheet.setRow(1, 30, None, True)
    sheet.setCol(1, 2, 20)
    sheet.setColHidden(2, True)
    sheet.groupRows(3, 4, True)
    sheet.groupCols(4, 5, False)
    sheet.insertRow(0, 0)
    sheet.removeCol(0, 0)

    saved = readers.open_xls(book.save_as(tmp_path / "layout.xls"), formatting_info=True).sheet_by_index(0)
    assert saved.default_row_height == 360
    assert {row: (info.height, info.hidden, info.outline_level, info.outline_group_starts_ends)
            for row, info in saved.rowinfo_map.items()} == {
        0: (255, 0, 0, 0), 2: (600, 1, 0, 0), 4: (360, 1, 1, 0), 5: (360, 1, 1, 0), 6: (360, 0, 0, 1)}
    assert {col: (info.width, info.hidden, info.outline_level) for col, info in saved.colinfo_map.items()} == {
        0: (5303, 0, 0), 1: (5303, 1, 0), 3: (2340, 0, 1), 4: (2340, 0, 1), 5: (2340, 0, 0)}

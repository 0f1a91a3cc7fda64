"""The array formulas and data tables of a real binary workbook stay whole under edits, as LibreOffice and the records
of the saved file show."""
import struct

import openpyxl

import celvo
import corpus
import readers

BOF, FORMULA, ARRAY, TABLE, SHRFMLA = 0x0809, 0x0006, 0x0221, 0x0236, 0x04BC
PTG_EXP, PTG_TBL = 0x01, 0x02
PART_OF_ARRAY = "can't change part of an array formula"

# Arrays of one row, of one column and of two blocks, and data tables of each kind, all on the first sheet.
WORKBOOK = "poi-testArraysAndTables.xls"


def workbook():
    return corpus.folder_or_skip("CELVO_CORPUS") / "xls" / WORKBOOK


def groups_of(path, sheet=0):
    """The range of each ARRAY, TABLE and SHRFMLA record of a sheet, by its first cell, and the cells whose formula is
    a pointer to a first cell."""
    ranges, pointers, substream = {}, {}, -1
    for record, body in readers.records_of(path):
        substream += record == BOF
        if substream != sheet + 1:
            continue
        if record in (ARRAY, TABLE, SHRFMLA):
            row_first, row_last, col_first, col_last = struct.unpack_from("<HHBB", body)
            ranges[row_first, col_first] = (record, row_first, row_last, col_first, col_last)
        elif record == FORMULA and struct.unpack_from("<H", body, 20) == (5,) and body[22] in (PTG_EXP, PTG_TBL):
            pointers.setdefault(struct.unpack_from("<HH", body, 23), set()).add(struct.unpack_from("<HH", body))
    return ranges, pointers


def arrays_of(path):
    ranges, _ = groups_of(path)
    return [bounds for record, *bounds in ranges.values() if record != SHRFMLA]


def assert_whole(path, sheet):
    """Every array and data table names exactly the cells that point to it, and every pointer names one."""
    ranges, pointers = groups_of(path, sheet)
    assert pointers.keys() <= ranges.keys()
    for master, (record, row_first, row_last, col_first, col_last) in ranges.items():
        if record != SHRFMLA:
            assert pointers.get(master) == {(row, col) for row in range(row_first, row_last + 1)
                                            for col in range(col_first, col_last + 1)}, master


def test_an_edit_of_part_of_an_array_fails_and_changes_nothing():
    book = celvo.load(workbook())
    sheet = book.getSheet(0)
    before = book.saved_bytes()
    arrays = arrays_of(workbook())
    assert len(arrays) >= 6
    for row_first, row, col_first, col in arrays:
        edits = {
            "writeNum": lambda: sheet.writeNum(row, col, 1), "writeStr": lambda: sheet.writeStr(row, col, "x"),
            "writeBlank": lambda: sheet.writeBlank(row, col), "writeFormula": lambda: sheet.writeFormula(row, col, "1"),
            "clear": lambda: sheet.clear(row, row + 1, col, col), "copyCell": lambda: sheet.copyCell(0, 0, row, col),
            "setMerge": lambda: sheet.setMerge(row, row + 1, col, col + 1),
        }
        if row_first < row:
            edits |= {"insertRow": lambda: sheet.insertRow(row, row), "removeRow": lambda: sheet.removeRow(row, row)}
        if col_first < col:
            edits |= {"insertCol": lambda: sheet.insertCol(col, col), "removeCol": lambda: sheet.removeCol(col, col)}
        for name, edit in edits.items():
            assert not edit(), (name, row, col)
            assert book.errorMessage() == PART_OF_ARRAY, (name, row, col)
    assert book.saved_bytes() == before


def test_libreoffice_shows_whole_arrays_and_the_callers_values(tmp_path):
    original = readers.open_xls(workbook()).sheet_by_index(0)
    book = celvo.load(workbook())
    sheet = book.getSheet(0)
    # Whole arrays move, and go: B16:E16 with its row, B19:C20 by a clear.
    book.check(sheet.insertRow(0, 0))
    book.check(sheet.insertCol(0, 0))
    book.check(sheet.removeRow(16, 16))
    book.check(sheet.clear(18, 19, 2, 3))
    book.check(sheet.writeNum(4, 3, 99))
    book.check(sheet.writeStr(13, 3, "mine"))
    # Parts of them stay.
    assert not sheet.writeNum(5, 2, 7) and not sheet.clear(2, 2, 4, 4) and not sheet.insertRow(6, 6)
    book.check(book.addSheet("Copy", sheet))
    saved = book.save_as(tmp_path / "arrays.xls")
    assert len(groups_of(saved, book.sheetCount() - 1)[0]) == len(groups_of(saved)[0]) >= 6
    for index in range(book.sheetCount()):
        assert_whole(saved, index)

    def place(row, col):
        if row == 15 or (row in (18, 19) and col in (1, 2)):
            return None
        return (row + 1 - (row > 15), col + 1)
    expected = {place(row, col): value for row in range(21) for col in range(original.ncols)
                if (value := original.cell_value(row, col)) != "" and place(row, col)}
    expected |= {(4, 3): 99, (13, 3): "mine"}

    [converted] = readers.libreoffice_convert([saved], "xlsx", tmp_path / "out")
    shown = openpyxl.load_workbook(converted, data_only=True).worksheets[0]
    assert {(cell.row - 1, cell.column - 1): cell.value for line in shown.iter_rows(max_row=21) for cell in line
            if cell.value is not None} == expected

"""Named ranges, print areas and print titles of binary books, as other readers see them."""
import openpyxl
import xlrd

import celvo
import corpus
import readers


def test_libreoffice_reads_names_and_print_ranges(tmp_path):
    book = celvo.new_book("xls")
    sheet = book.addSheet("My Sheet")
    sheet.writeNum(0, 0, 1)
    sheet.setNamedRange("Данные", 1, 4, 0, 2, celvo.SCOPE_WORKBOOK)
    sheet.setPrintArea(0, 9, 0, 3)
    sheet.setPrintRepeatCols(0, 1)
    sheet.setPrintRepeatRows(0, 2)
    book.check(book.insertSheet(0, "Copy", sheet))
    book.check(sheet.insertRow(3, 4))

    [converted] = readers.libreoffice_convert([book.save_as(tmp_path / "names.xls")], "xlsx", tmp_path / "out")
    workbook = openpyxl.load_workbook(converted)
    assert workbook.defined_names["Данные"].attr_text == "'My Sheet'!$A$2:$C$7"
    for name, area in [("Copy", "$A$1:$D$10"), ("My Sheet", "$A$1:$D$12")]:
        assert area in str(workbook[name].print_area)
        assert workbook[name].print_title_rows.replace("$", "") == "1:3"
        assert workbook[name].print_title_cols.replace("$", "") == "A:B"


def test_libreoffice_calculates_a_name_as_the_sheet_of_the_formula_sees_it(tmp_path):
    book = celvo.new_book("xls")
    first, data = book.addSheet("First"), book.addSheet("Data")
    data.writeNum(0, 0, 21)
    data.writeNum(1, 0, 5)
    for name, row, scope in [("x", 1, 0), ("x", 0, celvo.SCOPE_WORKBOOK), ("y", 0, celvo.SCOPE_WORKBOOK), ("y", 1, 1)]:
        book.check(data.setNamedRange(name, row, row, 0, 0, scope))
    book.check(data.writeFormula(2, 0, "x*10+y"))

    [converted] = readers.libreoffice_convert([book.save_as(tmp_path / "scopes.xls")], "xlsx", tmp_path / "out")
    assert openpyxl.load_workbook(converted, data_only=True)["Data"]["A3"].value == 215


def absolute_ranges(workbook):
    """(sheet, name, bounds) of the names that xlrd reads as one absolute cell or area."""
    for name in workbook.name_obj_list:
        is_one_token = (name.raw_formula[:1], name.basic_formula_len) in [(b"\x3a", 7), (b"\x3b", 11)]
        if is_one_token and name.result and name.result.kind == xlrd.oREF and name.result.value:
            first, end, row, row_end, col, col_end = name.result.value[0].coords
            for sheet in range(max(first, 0), end):
                yield sheet, name.name, (row, row_end - 1, col, col_end - 1)


def test_the_named_ranges_of_real_files_are_those_that_xlrd_reads():
    compared = 0
    for path in sorted((corpus.folder_or_skip("CELVO_CORPUS") / "xls").iterdir()):
        book = celvo.new_book("xls")
        if not book.load(str(path)):
            continue
        ours = set()
        for position, sheet in enumerate(book.sheets()):
            for index in range(sheet.namedRangeSize()):
                name, *bounds, _scope, _hidden = sheet.out.namedRange(index)
                ours.add((position, name, tuple(bounds)))
        theirs = set(absolute_ranges(readers.open_xls(path, on_demand=True)))
        assert theirs <= ours, path.name
        compared += len(theirs)
    assert compared > 100

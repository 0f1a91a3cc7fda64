"""Sheet copies whose formulas call local names, and auto-filters under insertions and removals, as LibreOffice
calculates and reads the saved files."""
import openpyxl
import pytest

import celvo
import readers


def local_names(workbook):
    """What each name local to a sheet refers to, by the sheet's title and the name."""
    return {(workbook.sheetnames[name.localSheetId], name.name): name.attr_text
            for name in workbook.defined_names.definedName if name.localSheetId is not None}


@pytest.mark.parametrize("family", ["xls", "xlsx"])
@pytest.mark.parametrize("position", [None, 0])
def test_libreoffice_calculates_a_copy_from_its_own_local_name(tmp_path, family, position):
    book = celvo.new_book(family)
    source = book.addSheet("A")
    source.writeNum(0, 1, 5)
    book.check(source.setNamedRange("loc", 0, 0, 1, 1, 0))
    book.check(source.writeFormula(0, 0, "loc*2"))
    book.check(source.writeFormula(1, 0, "A!B1+loc"))
    copy = book.check(book.addSheet("C", source) if position is None else book.insertSheet(position, "C", source))
    copy.writeNum(0, 1, 100)

    [converted] = readers.libreoffice_convert([book.save_as(tmp_path / f"copy.{family}")], "xlsx", tmp_path / "out")
    values = openpyxl.load_workbook(converted, data_only=True)
    assert (values["A"]["A1"].value, values["C"]["A1"].value) == (10, 200)
    # An explicit reference to the source stays one, as it does when a sheet is copied in LibreOffice.
    assert (values["A"]["A2"].value, values["C"]["A2"].value) == (10, 105)
    names = local_names(openpyxl.load_workbook(converted))
    assert (names["C", "loc"], names["A", "loc"]) == ("C!$B$1", "A!$B$1")

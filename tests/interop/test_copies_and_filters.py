"""Sheet copies whose formulas call local names, and auto-filters under insertions and removals, as LibreOffice
calculates and reads the saved files."""
import zipfile

import openpyxl
import pytest
from lxml import etree

import celvo
import corpus
import readers

MAIN = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}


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
    # An explicit reference to the source keeps naming the source.
    assert (values["A"]["A2"].value, values["C"]["A2"].value) == (10, 105)
    names = local_names(openpyxl.load_workbook(converted))
    assert (names["C", "loc"], names["A", "loc"]) == ("C!$B$1", "A!$B$1")


def edit(sheet, operation, update_names):
    """An insertion or removal, or its "AndKeepRanges" form."""
    return getattr(sheet, operation if update_names else operation + "AndKeepRanges")


def filter_of(path):
    """The auto-filter range of the first sheet of a workbook that LibreOffice wrote, and the range of its hidden name.
    """
    with zipfile.ZipFile(path) as package:
        workbook = etree.fromstring(package.read("xl/workbook.xml"))
        sheet = etree.fromstring(package.read("xl/worksheets/sheet1.xml"))
    names = workbook.xpath("//m:definedName[@name='_xlnm._FilterDatabase' and @localSheetId='0']", namespaces=MAIN)
    refs = sheet.xpath("//m:autoFilter/@ref", namespaces=MAIN)
    return (refs[0] if refs else None, names[0].text if names else None)


@pytest.mark.parametrize("update_names", [True, False])
def test_libreoffice_reads_the_filter_where_an_insertion_moved_it(tmp_path, update_names):
    book = celvo.new_book("xlsx")
    sheet = book.addSheet("S")
    for row in range(8):
        sheet.writeNum(row, 0, row)
    sheet.autoFilter().setRef(0, 7, 0, 1)
    sheet.applyFilter()
    book.check(edit(sheet, "insertRow", update_names)(0, 2))
    book.check(edit(sheet, "removeCol", update_names)(3, 3))

    [converted] = readers.libreoffice_convert([book.save_as(tmp_path / "filter.xlsx")], "xlsx", tmp_path / "out")
    assert filter_of(converted) == ("A4:B11", "S!$A$4:$B$11")


@pytest.mark.parametrize("update_names", [True, False])
def test_libreoffice_reads_a_binary_filter_where_an_insertion_moved_it(tmp_path, update_names):
    # The file's filter lies over A1:A4 of its one sheet.
    book = celvo.new_book("xls")
    book.check(book.load(str(corpus.folder_or_skip("CELVO_CORPUS") / "xls" / "poi-45720.xls")))
    sheet = book.getSheet(0)
    book.check(edit(sheet, "insertRow", update_names)(0, 1))
    book.check(edit(sheet, "insertCol", update_names)(0, 0))

    [converted] = readers.libreoffice_convert([book.save_as(tmp_path / "filter.xls")], "xlsx", tmp_path / "out")
    assert filter_of(converted) == ("B3:B6", "Sheet1!$B$3:$B$6")

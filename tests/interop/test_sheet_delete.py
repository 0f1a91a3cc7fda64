"""A deleted sheet as LibreOffice sees it: what named it is an error, also once a sheet of that name comes back."""
import openpyxl
import pytest

import celvo
import corpus
import packages
import readers

# Other's formulas that name Data, and how each reads once Data is gone, as Excel writes it; LibreOffice computes #NAME?
# from that text. The last holds only in an XML book, whose formulas see the book's names.
FORMULAS = {"Data!A1*2": "#REF!A1*2", "SUM(Data!A1:A2)+1": "SUM(#REF!A1:A2)+1",
            "Data!$A$1+Other!B1": "#REF!$A$1+Other!B1", "SUM(Amounts)": "SUM(Amounts)"}


def formulas_of(family):
    return list(FORMULAS)[:len(FORMULAS) - (family == "xls")]


def is_error(value):
    return isinstance(value, str) and value.startswith("#")


def bring_back_by_adding(book):
    return book.addSheet("Data")


def bring_back_by_inserting(book):
    return book.insertSheet(0, "Data")


def bring_back_by_renaming(book):
    book.getSheet(1).setName("Data")
    return book.getSheet(1)


def bring_back_by_copying(book):
    return book.addSheet("Data", book.getSheet(1))


ROUTES = [bring_back_by_adding, bring_back_by_inserting, bring_back_by_renaming, bring_back_by_copying]


def book_with_data_deleted(family):
    """Data, Other and Spare, where Data and Spare hold 100 and 1 in A1:A2 and Other refers to Data; Data is gone."""
    book = celvo.new_book(family)
    data, other, spare = book.addSheet("Data"), book.addSheet("Other"), book.addSheet("Spare")
    for sheet in (data, spare):
        sheet.writeNum(0, 0, 100)
        sheet.writeNum(1, 0, 1)
    book.check(data.setNamedRange("Amounts", 0, 1, 0, 0, celvo.SCOPE_WORKBOOK))
    other.writeNum(0, 1, 5)
    for row, formula in enumerate(formulas_of(family)):
        book.check(other.writeFormula(row, 0, formula))
    book.check(book.delSheet(0))
    return book


@pytest.mark.parametrize("family", [
    pytest.param("xls", marks=pytest.mark.xfail(reason="a binary book reads SUM(#REF!A:A)+1, and LibreOffice #VALUE!")),
    "xlsx"])
def test_what_named_a_deleted_sheet_stays_an_error_when_its_name_comes_back(family, tmp_path):
    formulas = formulas_of(family)
    paths = []
    for route in ROUTES:
        book = book_with_data_deleted(family)
        revived = route(book)
        assert revived, book.errorMessage()
        revived.writeNum(0, 0, 100)
        revived.writeNum(1, 0, 1)
        other = book.getSheet([book.getSheetName(index) for index in range(book.sheetCount())].index("Other"))
        assert [other.readFormula(row, 0) for row in range(len(formulas))] == [FORMULAS[each] for each in formulas]
        paths.append(book.save_as(tmp_path / f"{route.__name__}.{family}"))

    # What LibreOffice makes of the texts that Excel writes into an XML book, in one that never had a sheet Data.
    control = celvo.new_book("xlsx")
    by_hand = control.addSheet("Other")
    by_hand.writeNum(0, 1, 5)
    for row, formula in enumerate(list(FORMULAS.values())[:-1]):
        control.check(by_hand.writeFormula(row, 0, formula))
    paths.append(control.save_as(tmp_path / "control.xlsx"))

    *converted, expected = [[openpyxl.load_workbook(each, data_only=True)["Other"].cell(row + 1, 1).value
                             for row in range(len(formulas))]
                            for each in readers.libreoffice_convert(paths, "xlsx", tmp_path / "out")]
    for route, path, values in zip(ROUTES, paths, converted):
        assert all(is_error(value) for value in values), (route.__name__, values)
        if family == "xlsx":
            assert values[:len(FORMULAS) - 1] == expected[:len(FORMULAS) - 1], route.__name__
            assert openpyxl.load_workbook(path).defined_names["Amounts"].attr_text == "#REF!$A$1:$A$2"


@pytest.mark.parametrize("family", ["xls", "xlsx"])
@pytest.mark.parametrize("deleted, expected", [(["Jan"], 6), (["Mar"], 3), (["Jan", "Feb", "Mar"], "#REF!")])
def test_a_range_of_sheets_that_loses_its_ends_sums_what_is_left(family, deleted, expected, tmp_path):
    book = celvo.new_book(family)
    for name, value in [("Jan", 1), ("Feb", 2), ("Mar", 4), ("Apr", 8)]:
        book.addSheet(name).writeNum(0, 0, value)
    book.check(book.addSheet("Total").writeFormula(0, 0, "SUM(Jan:Mar!A1)"))
    for name in deleted:
        names = [book.getSheetName(index) for index in range(book.sheetCount())]
        book.check(book.delSheet(names.index(name)))
    book.addSheet(deleted[0]).writeNum(0, 0, 100)
    if expected == "#REF!":
        assert book.getSheet(book.sheetCount() - 2).readFormula(0, 0) == "SUM(#REF!A1)"
    [converted] = readers.libreoffice_convert([book.save_as(tmp_path / f"spans.{family}")], "xlsx", tmp_path / "out")
    value = openpyxl.load_workbook(converted, data_only=True)["Total"]["A1"].value
    assert is_error(value) if expected == "#REF!" else value == expected


@corpus.for_each_file("xlsx", having=["charts"])
def test_chart_series_name_no_deleted_sheet(path, tmp_path):
    checked = packages.check_chart_series(path, tmp_path, readers.with_sheet_deleted,
                                          lambda book, index: book.delSheet(index))
    if not checked:
        pytest.skip("no series names a worksheet of the book that can go")
    source, saved = checked
    [converted] = readers.libreoffice_convert([saved], "xlsx", tmp_path / "out")
    assert source not in openpyxl.load_workbook(converted, read_only=True).sheetnames

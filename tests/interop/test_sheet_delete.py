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


def deleted_text(family, formula):
    # A binary area on no sheet reads without its rows.
    return "SUM(#REF!A:A)+1" if family == "xls" and formula == "SUM(Data!A1:A2)+1" else FORMULAS[formula]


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


@pytest.mark.parametrize("family", ["xls", "xlsx"])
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
        assert [other.readFormula(row, 0) for row in range(len(formulas))] == [deleted_text(family, each) for each in formulas]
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


@corpus.for_each_file("xlsx", having=["charts"])
def test_chart_series_name_no_deleted_sheet(path, tmp_path):
    checked = packages.check_chart_series(path, tmp_path, readers.with_sheet_deleted,
                                          lambda book, index: book.delSheet(index))
    if not checked:
        pytest.skip("no series names a worksheet of the book that can go")
    source, saved = checked
    [converted] = readers.libreoffice_convert([saved], "xlsx", tmp_path / "out")
    assert source not in openpyxl.load_workbook(converted, read_only=True).sheetnames


# What names a sheet besides formulas: the book's and a sheet's names, a print area and a link.
LINKED_FORMULAS = ["Data!A1*2", "SUM(Data!A1:A2)+1", "SUM(Whole)", "Near*2"]


def book_that_refers_to_data(family):
    """Data holds 100 and 1; Other refers to it by formulas, by the book's name Whole and Other's own name Near."""
    book = celvo.new_book(family)
    data, other, spare = book.addSheet("Data"), book.addSheet("Other"), book.addSheet("Spare")
    data.writeNum(0, 0, 100)
    data.writeNum(1, 0, 1)
    # A binary formula calls only names of its own sheet's cells: the names get their ranges on Data afterwards.
    book.check(other.setNamedRange("Whole", 0, 0, 0, 0, celvo.SCOPE_WORKBOOK))
    book.check(other.setNamedRange("Near", 0, 0, 0, 0, 1))
    for row, formula in enumerate(LINKED_FORMULAS):
        book.check(other.writeFormula(row, 0, formula))
    book.check(data.setNamedRange("Whole", 0, 1, 0, 0, celvo.SCOPE_WORKBOOK))
    book.check(data.setNamedRange("Near", 0, 0, 0, 0, 1))
    data.setPrintArea(0, 1, 0, 0)
    other.writeStr(0, 1, "to Data")
    other.addHyperlink("#Data!A1", 0, 0, 1, 1)
    return book, spare


def bring_back_added(book, spare):
    return book.addSheet("Data")


def bring_back_inserted(book, spare):
    return book.insertSheet(0, "Data")


def bring_back_renamed(book, spare):
    spare.setName("Data")
    return spare


def bring_back_copied(book, spare):
    return book.insertSheet(1, "Data", spare)


LINKED_ROUTES = [bring_back_added, bring_back_inserted, bring_back_renamed, bring_back_copied]


@pytest.mark.parametrize("family", ["xls"])
def test_libreoffice_shows_ref_errors_in_names_links_and_print_areas(family, tmp_path):
    book, _ = book_that_refers_to_data(family)
    paths = [book.save_as(tmp_path / f"before.{family}")]
    for route in LINKED_ROUTES:
        book, spare = book_that_refers_to_data(family)
        book.check(book.delSheet(0))
        data = route(book, spare)
        assert book.errorMessage() == "ok"
        data.writeNum(0, 0, 7)
        data.writeNum(1, 0, 8)
        paths.append(book.save_as(tmp_path / f"{route.__name__}.{family}"))

    before, *after = readers.libreoffice_convert(paths, "xlsx", tmp_path / "out")
    assert values_of(before) == [200, 102, 101, 200]
    assert openpyxl.load_workbook(before)["Other"]["B1"].hyperlink.location.lstrip("#") == "Data!A1"
    for route, converted in zip(LINKED_ROUTES, after):
        # LibreOffice computes a cell of no sheet times 2 as #REF! or as #VALUE!, by the order of the sheets.
        assert set(values_of(converted)) <= {"#REF!", "#VALUE!"}, route.__name__
        workbook = openpyxl.load_workbook(converted)
        formulas = [workbook["Other"].cell(row + 1, 1).value for row in range(len(LINKED_FORMULAS))]
        assert formulas == ["=#REF!*2", "=SUM(#REF!)+1", "=SUM(Whole)", "=Near*2"], route.__name__
        names = {name.name: name.attr_text for name in workbook.defined_names.definedName}
        assert names == {"Whole": "#REF!", "Near": "#REF!"}, route.__name__
        assert workbook["Data"].print_area is None, route.__name__
        link = workbook["Other"]["B1"].hyperlink
        assert link is None or "Data" not in str(link.location), route.__name__


def values_of(path, sheet="Other", count=len(LINKED_FORMULAS)):
    cells = openpyxl.load_workbook(path, data_only=True)[sheet]
    return [cells.cell(row + 1, 1).value for row in range(count)]


@pytest.mark.parametrize("family", ["xls", "xlsx"])
def test_libreoffice_computes_a_span_that_lost_sheets_from_the_sheets_left(family, tmp_path):
    cases = {"jan": (["Jan"], 6), "mar": (["Mar"], 3), "feb": (["Feb"], 5), "all": (["Jan", "Feb", "Mar"], "#REF!")}
    paths = []
    for label, (deleted, _) in cases.items():
        book = celvo.new_book(family)
        for value, month in enumerate(["Jan", "Feb", "Mar", "Apr"]):
            book.addSheet(month).writeNum(0, 0, 2 ** value)
        book.check(book.addSheet("Summary").writeFormula(0, 0, "SUM(Jan:Mar!A1)"))
        for month in deleted:
            names = [book.getSheetName(index) for index in range(book.sheetCount())]
            book.check(book.delSheet(names.index(month)))
        # Sheets that take the deleted names in front of the span and behind it add nothing to it.
        for month in deleted:
            names = [book.getSheetName(index) for index in range(book.sheetCount())]
            book.insertSheet(0 if month == "Jan" else names.index("Apr"), month).writeNum(0, 0, 100)
            assert book.errorMessage() == "ok"
        paths.append(book.save_as(tmp_path / f"{label}.{family}"))

    converted = readers.libreoffice_convert(paths, "xlsx", tmp_path / "out")
    for (label, (_, expected)), path in zip(cases.items(), converted):
        [value] = values_of(path, "Summary", 1)
        assert is_error(value) if expected == "#REF!" else value == expected, label

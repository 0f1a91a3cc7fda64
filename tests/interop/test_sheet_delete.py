"""A deleted sheet as LibreOffice sees it: what referred to it is #REF!, whatever sheet takes its name later."""
import openpyxl
import pytest

import celvo
import readers

FORMULAS = ["Data!A1*2", "SUM(Data!A1:A2)+1", "SUM(Whole)", "Near*2"]


def book_that_refers_to_data(family):
    """Data holds 100 and 1; Other refers to it by formulas, by the book's name Whole and Other's own name Near."""
    book = celvo.new_book(family)
    data, other, spare = book.addSheet("Data"), book.addSheet("Other"), book.addSheet("Spare")
    data.writeNum(0, 0, 100)
    data.writeNum(1, 0, 1)
    # A binary formula calls only names of its own sheet's cells: the names get their ranges on Data afterwards.
    book.check(other.setNamedRange("Whole", 0, 0, 0, 0, celvo.SCOPE_WORKBOOK))
    book.check(other.setNamedRange("Near", 0, 0, 0, 0, 1))
    for row, formula in enumerate(FORMULAS):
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


ROUTES = [bring_back_added, bring_back_inserted, bring_back_renamed, bring_back_copied]


@pytest.mark.parametrize("family", ["xls"])
def test_libreoffice_shows_ref_errors_whatever_sheet_takes_the_name(family, tmp_path):
    book, _ = book_that_refers_to_data(family)
    paths = [book.save_as(tmp_path / f"before.{family}")]
    for route in ROUTES:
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
    for route, converted in zip(ROUTES, after):
        # LibreOffice computes a cell of no sheet times 2 as #REF! or as #VALUE!, by the order of the sheets.
        assert set(values_of(converted)) <= {"#REF!", "#VALUE!"}, route.__name__
        workbook = openpyxl.load_workbook(converted)
        formulas = [workbook["Other"].cell(row + 1, 1).value for row in range(len(FORMULAS))]
        assert formulas == ["=#REF!*2", "=SUM(#REF!)+1", "=SUM(Whole)", "=Near*2"], route.__name__
        names = {name.name: name.attr_text for name in workbook.defined_names.definedName}
        assert names == {"Whole": "#REF!", "Near": "#REF!"}, route.__name__
        assert workbook["Data"].print_area is None, route.__name__
        link = workbook["Other"]["B1"].hyperlink
        assert link is None or "Data" not in str(link.location), route.__name__


def values_of(path, sheet="Other", count=len(FORMULAS)):
    cells = openpyxl.load_workbook(path, data_only=True)[sheet]
    return [cells.cell(row + 1, 1).value for row in range(count)]


@pytest.mark.parametrize("family", ["xls"])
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
        assert values_of(path, "Summary", 1) == [expected], label

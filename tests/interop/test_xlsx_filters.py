"""Filters, sorting and validation, as openpyxl, the schemas and LibreOffice see them."""
import subprocess

import openpyxl
import pytest

import celvo
import packages
import readers

FRUIT = [("pear", 30), ("apple", 25), ("plum", 5), ("peach", 20)]


def save_filtered(book, path):
    sheet = book.addSheet("Fruit")
    sheet.writeStr(0, 0, "Name")
    sheet.writeStr(0, 1, "Stock")
    for row, (name, stock) in enumerate(FRUIT, 1):
        sheet.writeStr(row, 0, name)
        sheet.writeNum(row, 1, stock)
    auto_filter = sheet.autoFilter()
    auto_filter.setRef(0, len(FRUIT), 0, 1)
    for name in "peach", "pear", "plum":
        auto_filter.column(0).addFilter(name)
    auto_filter.column(1).setCustomFilter(celvo.OPERATOR_GREATERTHAN, "10")
    auto_filter.setSort(1, 0)
    sheet.applyFilter()
    sheet.addDataValidationEx(celvo.DATAVALIDATIONTYPE_LIST, 0, 1, 9, 2, 2, '"ja,nein"', None, 1, 0, 1, 1,
                              "Größe", "<Wähle>", None, None, celvo.DATAVALIDATIONERRORSTYLE_WARNING)
    sheet.addDataValidationDouble(celvo.DATAVALIDATIONTYPE_WHOLE, celvo.DATAVALIDATIONOPERATOR_BETWEEN, 1, 9, 1, 1, 0, 99)
    book.check(sheet.addIgnoredError(0, 0, 9, 0, celvo.IGNOREDERROR_NUMBERSTOREDASTEXT))
    return book.save_as(path)


@pytest.mark.parametrize("form", "AW")
def test_openpyxl_finds_the_filter_and_the_validations(form, tmp_path):
    sheet = openpyxl.load_workbook(save_filtered(celvo.new_book("xlsx", form), tmp_path / "fruit.xlsx")).active
    by_name, by_stock = sheet.auto_filter.filterColumn
    assert (sheet.auto_filter.ref, sheet.auto_filter.sortState.ref) == ("A1:B5", "A2:B5")
    assert list(by_name.filters.filter) == ["peach", "pear", "plum"]
    assert by_stock.customFilters.customFilter[0].operator == "greaterThan"
    assert [(rule.type, str(rule.sqref), rule.formula1, rule.formula2, rule.promptTitle, rule.prompt)
            for rule in sheet.data_validations.dataValidation] == [
        ("list", "C2:C10", '"ja,nein"', None, "Größe", "<Wähle>"), ("whole", "B2:B10", "0", "99", None, None)]


def test_openpyxl_opens_validations_given_from_their_last_corner(tmp_path):
    book = celvo.new_book("xlsx")
    sheet = book.addSheet("Rules")
    sheet.addDataValidation(celvo.DATAVALIDATIONTYPE_WHOLE, celvo.DATAVALIDATIONOPERATOR_BETWEEN, 3, 1, 2, 0, "1", "5")
    sheet.addDataValidationDouble(celvo.DATAVALIDATIONTYPE_DECIMAL, celvo.DATAVALIDATIONOPERATOR_LESSTHAN, 9, 9, 4, 1,
                                  0.5, 0)
    assert book.errorMessage() == "ok"
    path = book.save_as(tmp_path / "reversed.xlsx")
    rules = openpyxl.load_workbook(path).active.data_validations.dataValidation
    assert [(str(rule.sqref), rule.formula1) for rule in rules] == [("A2:C4", "1"), ("B10:E10", "0.5")]
    assert not readers.schema_errors(path)


@pytest.mark.parametrize("strict", [False, True], ids=["transitional", "strict"])
def test_the_parts_are_valid_and_libreoffice_prints_only_the_filtered_rows(strict, tmp_path):
    path = tmp_path / "fruit.xlsx"
    save_filtered(packages.strict_book(path) if strict else celvo.new_book("xlsx"), path)
    [pdf] = readers.libreoffice_convert([path], "pdf", tmp_path)
    printed = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True, text=True).stdout
    assert [word for word in printed.split() if word in dict(FRUIT)] == ["peach", "pear"]
    assert not readers.schema_errors(path)


def loaded_with_filter(tmp_path, change):
    """A book whose fruit sit under a loaded filter that keeps the pears and sorts by stock, with a fig below it."""
    path = tmp_path / "loaded.xlsx"
    book = celvo.new_book("xlsx")
    sheet = book.addSheet("Fruit")
    for row, (name, stock) in enumerate([("Name", "Stock"), *FRUIT, ("fig", 1)]):
        sheet.writeStr(row, 0, name)
        sheet.writeStr(row, 1, str(stock)) if row == 0 else sheet.writeNum(row, 1, stock)
    sheet.autoFilter().setRef(0, len(FRUIT), 0, 1)
    sheet.autoFilter().column(0).addFilter("pear")
    sheet.autoFilter().setSort(1, 0)
    parts = packages.parts_of(book.saved_bytes())
    name = next(name for name in parts if name.startswith("xl/worksheets/"))
    parts[name] = change(parts[name])
    return celvo.load(packages.write_package(path, parts))


@pytest.mark.parametrize("change, message, names", [
    (lambda xml: xml.replace(b'<sortState ref="A2:B5"', b'<sortState ref="A0"'), "ok",
     ["pear", "apple", "plum", "peach", "fig"]),
    (lambda xml: xml.replace(b'<sortState ref="A2:B5"', b'<sortState ref="A1:B9"'), "ok",
     ["plum", "peach", "apple", "pear", "fig"]),
    (lambda xml: xml.replace(b'colId="0"', b'colId="4294967295"'), "col must be in range 0-16383",
     ["pear", "apple", "plum", "peach", "fig"]),
], ids=["unreadable sort range", "wide sort range", "column outside"])
def test_a_loaded_filter_moves_and_hides_only_its_own_data_rows(change, message, names, tmp_path):
    book = loaded_with_filter(tmp_path, change)
    sheet = book.getSheet(0)
    sheet.autoFilter()
    sheet.applyFilter()
    assert book.errorMessage() == message
    path = book.save_as(tmp_path / "applied.xlsx")
    assert not readers.schema_errors(path)
    rows = openpyxl.load_workbook(path).active
    assert [rows.cell(row, 1).value for row in range(1, 7)] == ["Name", *names]
    hidden = [rows.row_dimensions[row].hidden for row in range(2, 7)]
    assert hidden == ([False] * 5 if message != "ok" else [name not in ("pear", "fig") for name in names])
    [pdf] = readers.libreoffice_convert([path], "pdf", tmp_path)
    printed = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True, text=True).stdout
    shown = [name for name, hide in zip(names, hidden) if not hide]
    assert [word for word in printed.split() if word in (*dict(FRUIT), "fig", "Name")] == ["Name", *shown]

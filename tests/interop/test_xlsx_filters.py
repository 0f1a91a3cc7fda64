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


@pytest.mark.parametrize("strict", [False, True], ids=["transitional", "strict"])
def test_the_parts_are_valid_and_libreoffice_prints_only_the_filtered_rows(strict, tmp_path):
    path = tmp_path / "fruit.xlsx"
    save_filtered(packages.strict_book(path) if strict else celvo.new_book("xlsx"), path)
    [pdf] = readers.libreoffice_convert([path], "pdf", tmp_path)
    printed = subprocess.run(["pdftotext", "-layout", pdf, "-"], check=True, capture_output=True, text=True).stdout
    assert [word for word in printed.split() if word in dict(FRUIT)] == ["peach", "pear"]
    assert not readers.schema_errors(path)

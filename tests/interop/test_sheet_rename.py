"""A renamed sheet as LibreOffice and openpyxl see it: what referred to it still does."""
import io
import re

import openpyxl
import pytest

import celvo
import corpus
import packages
import readers

FORMULAS = ["Data!A1*2", "SUM(Data:Other!A1)", 'IF(Data!A1>0,"Data!A1","")', "DataX!A1+Data!A1"]
# A binary sheet takes no array formula from a caller.
LAST_FORMULA = {"xls": "SUM(Data!A1:A2)*2", "xlsx": "{=SUM(Data!A1:A2*2)}"}


def book_that_refers_to_data(family):
    book = celvo.new_book(family)
    data, other, data_x = book.addSheet("Data"), book.addSheet("Other"), book.addSheet("DataX")
    data.writeNum(0, 0, 5)
    data.writeNum(1, 0, 6)
    data_x.writeNum(0, 0, 7)
    for row, formula in enumerate(FORMULAS + [LAST_FORMULA[family]]):
        book.check(other.writeFormula(row, 0, formula))
    other.writeStr(0, 1, "to Data")
    other.addHyperlink("#Data!A2", 0, 0, 1, 1)
    if family == "xlsx":
        other.addDataValidation(celvo.DATAVALIDATIONTYPE_LIST, celvo.DATAVALIDATIONOPERATOR_BETWEEN, 0, 0, 2, 2,
                                "Data!$A$1:$A$2", None)
    return book


def values_of(path):
    sheet = openpyxl.load_workbook(path, data_only=True)["Other"]
    return [sheet.cell(row + 1, 1).value for row in range(len(FORMULAS) + 1)]


@pytest.mark.parametrize("family", ["xls", "xlsx"])
def test_libreoffice_computes_after_a_rename_what_it_computed_before(family, tmp_path):
    book = book_that_refers_to_data(family)
    before = book.save_as(tmp_path / f"before.{family}")
    book.getSheet(0).setName("Input")
    assert book.errorMessage() == "ok"
    after = book.save_as(tmp_path / f"after.{family}")

    converted_before, converted_after = readers.libreoffice_convert([before, after], "xlsx", tmp_path / "out")
    assert values_of(converted_before) == [10, 15, "Data!A1", 12, 22]
    assert values_of(converted_after) == values_of(converted_before)
    workbook = openpyxl.load_workbook(converted_after)
    assert workbook.sheetnames == ["Input", "Other", "DataX"]
    assert workbook["Other"]["B1"].hyperlink.location.replace("#", "") == "Input!A2"
    if family == "xlsx":
        [validation] = workbook["Other"].data_validations.dataValidation
        assert validation.formula1.replace("$", "") == "Input!A1:A2"


def with_shared_formula(book):
    """Loads into the book what it saves, with Other!C1:C2 sharing the formula Data!A1*3, as only a file can give."""
    parts = packages.parts_of(book.saved_bytes())
    other = parts["xl/worksheets/sheet2.xml"].decode()
    for row, formula in [(1, '<f t="shared" ref="C1:C2" si="0">Data!A1*3</f>'), (2, '<f t="shared" si="0"/>')]:
        other = re.sub(f'(<row r="{row}"[^>]*>.*?)</row>', lambda found: f'{found[1]}<c r="C{row}">{formula}</c></row>',
                       other, count=1)
    parts["xl/worksheets/sheet2.xml"] = other.encode()
    data = packages.write_package(io.BytesIO(), parts).getvalue()
    book.check(book.loadRaw(data, len(data)))


def test_libreoffice_computes_a_shared_formula_after_a_rename(tmp_path):
    book = book_that_refers_to_data("xlsx")
    with_shared_formula(book)
    assert book.getSheet(1).readFormula(1, 2) == "Data!A2*3"
    book.getSheet(0).setName("My Input")
    assert book.getSheet(1).readFormula(1, 2) == "'My Input'!A2*3"
    [converted] = readers.libreoffice_convert([book.save_as(tmp_path / "shared.xlsx")], "xlsx", tmp_path / "out")
    sheet = openpyxl.load_workbook(converted, data_only=True)["Other"]
    assert (sheet["C1"].value, sheet["C2"].value) == (15, 18)


def pivot_sources(parts):
    """The sheet of each pivot cache that reads a range of a sheet, by the cache's part."""
    return {name: source.get("sheet") for name, data in parts.items() if name.startswith("xl/pivotCache/pivotCacheDef")
            for source in packages.parse(data).iter("{*}worksheetSource") if source.get("sheet")}


@corpus.for_each_file("xlsx", having=["pivot"])
def test_a_pivot_table_keeps_its_source_when_the_sheet_is_renamed(path, tmp_path):
    sources = pivot_sources(packages.parts_of(path))
    if not sources:
        pytest.skip("no pivot cache reads a sheet of the book")
    book = celvo.load(path)
    names = [book.getSheetName(index) for index in range(book.sheetCount())]
    source = next((name for name in names if name in sources.values()), None)
    if source is None:
        pytest.skip("no pivot cache reads a sheet that the book has")
    book.getSheet(names.index(source)).setName("Renamed source")
    assert book.errorMessage() == "ok"
    saved = book.save_as(tmp_path / f"renamed-{path.name}")

    expected = {part: "Renamed source" if sheet == source else sheet for part, sheet in sources.items()}
    assert pivot_sources(packages.parts_of(saved)) == expected
    # LibreOffice makes a sheet of its own for a cache whose source it cannot find.
    original, converted = readers.libreoffice_convert([path, saved], "xlsx", tmp_path / "out")
    made_up = [[name for name in openpyxl.load_workbook(each, read_only=True).sheetnames if name.startswith("DPCache")]
               for each in (original, converted)]
    assert len(made_up[1]) <= len(made_up[0]), made_up
    assert "Renamed source" in openpyxl.load_workbook(converted, read_only=True).sheetnames


@corpus.for_each_file("xlsx", having=["charts"])
def test_chart_series_follow_a_renamed_sheet(path, tmp_path):
    def rename(book, index):
        book.getSheet(index).setName("Renamed source")
        return book.errorMessage() == "ok"
    if not packages.check_chart_series(path, tmp_path, lambda formula, names, old: readers.with_sheet_renamed(
            formula, old, "Renamed source"), rename):
        pytest.skip("no series names a worksheet of the book")

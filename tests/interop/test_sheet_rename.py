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


EXTERNAL_PATH = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/externalLinkPath"
LINKS = (f'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1"'
         f' Type="{EXTERNAL_PATH}" Target="other.xlsx" TargetMode="External"/></Relationships>').encode()
MAIN = 'xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
R = 'xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"'


def book_naming_another_books_data(path):
    """Data and Other, where Other's A1 is Data!A1*2, and its B1, a pivot cache and a consolidation read the sheet Data
    of another book, [1]."""
    book = celvo.new_book("xlsx")
    data, other = book.addSheet("Data"), book.addSheet("Other")
    data.writeNum(0, 0, 1)
    other.writeFormula(0, 0, "Data!A1*2")
    other.writeNum(0, 1, 5)
    parts = packages.parts_of(book.saved_bytes())
    sheet = parts["xl/worksheets/sheet2.xml"].decode()
    sheet = re.sub(r'(<c r="B1"[^>]*>)', r'\1<f>[1]Data!A1</f>', sheet, count=1)
    sheet = sheet.replace("</sheetData>", '</sheetData><dataConsolidate><dataRefs count="1">'
                          '<dataRef ref="A1:A2" sheet="Data" r:id="rId1"/></dataRefs></dataConsolidate>', 1)
    if "xmlns:r=" not in sheet:
        sheet = sheet.replace("<worksheet ", f"<worksheet {R} ", 1)
    parts["xl/worksheets/sheet2.xml"] = sheet.encode()
    parts["xl/worksheets/_rels/sheet2.xml.rels"] = LINKS
    parts["xl/externalLinks/externalLink1.xml"] = (
        f'<externalLink {MAIN} {R}><externalBook r:id="rId1"><sheetNames><sheetName val="Data"/></sheetNames>'
        '<sheetDataSet><sheetData sheetId="0"><row r="1"><cell r="A1"><v>7</v></cell></row></sheetData>'
        '</sheetDataSet></externalBook></externalLink>').encode()
    parts["xl/externalLinks/_rels/externalLink1.xml.rels"] = LINKS
    parts["xl/pivotCache/pivotCacheDefinition1.xml"] = (
        f'<pivotCacheDefinition {MAIN} {R} refreshOnLoad="1"><cacheSource type="worksheet">'
        '<worksheetSource ref="A1:A2" sheet="Data" r:id="rId1"/></cacheSource><cacheFields count="1">'
        '<cacheField name="x" numFmtId="0"><sharedItems/></cacheField></cacheFields></pivotCacheDefinition>').encode()
    parts["xl/pivotCache/_rels/pivotCacheDefinition1.xml.rels"] = LINKS
    relationship = ('<Relationship Id="{}" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/{}"'
                    ' Target="{}"/>')
    parts["xl/_rels/workbook.xml.rels"] = parts["xl/_rels/workbook.xml.rels"].replace(b"</Relationships>", (
        relationship.format("rId90", "externalLink", "externalLinks/externalLink1.xml") +
        relationship.format("rId91", "pivotCacheDefinition", "pivotCache/pivotCacheDefinition1.xml") +
        "</Relationships>").encode())
    workbook = parts["xl/workbook.xml"].decode().replace(
        "</sheets>", '</sheets><externalReferences><externalReference r:id="rId90"/></externalReferences>', 1)
    parts["xl/workbook.xml"] = re.sub(r"(<calcPr[^>]*/>)", r'\1<pivotCaches><pivotCache cacheId="1" r:id="rId91"/>'
                                      r'</pivotCaches>', workbook, count=1).encode()
    override = ('<Override PartName="/xl/{}"'
                ' ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.{}+xml"/>')
    parts["[Content_Types].xml"] = parts["[Content_Types].xml"].replace(b"</Types>", (
        override.format("externalLinks/externalLink1.xml", "externalLink") +
        override.format("pivotCache/pivotCacheDefinition1.xml", "pivotCacheDefinition") + "</Types>").encode())
    return packages.write_package(path, parts)


def other_books_sources(parts):
    """The sheets that the pivot cache and the consolidation read in the other book."""
    return ([each.get("sheet") for each in packages.parse(parts["xl/pivotCache/pivotCacheDefinition1.xml"]).iter(
                "{*}worksheetSource")],
            [each.get("sheet") for each in packages.parse(parts["xl/worksheets/sheet2.xml"]).iter("{*}dataRef")])


def rename_data(book):
    book.getSheet(0).setName("Renamed")
    return book.errorMessage() == "ok"


@pytest.mark.parametrize("edit, own", [(rename_data, "=Renamed!A1*2"),
                                       (lambda book: book.delSheet(0), "=#REF!A1*2"),
                                       ("left out", "=#REF!A1*2")])
def test_what_reads_a_sheet_of_another_book_stays_when_this_books_sheet_of_that_name_changes(edit, own, tmp_path):
    path = book_naming_another_books_data(tmp_path / "original.xlsx")
    assert other_books_sources(packages.parts_of(path)) == (["Data"], ["Data"])
    book = celvo.new_book("xlsx")
    if edit == "left out":
        book.check(book.loadPartially(str(path), 1, -1, -1))
    else:
        book.check(book.load(str(path)))
        assert edit(book), book.errorMessage()
    saved = book.save_as(tmp_path / "saved.xlsx")

    parts = packages.parts_of(saved)
    assert other_books_sources(parts) == (["Data"], ["Data"])
    assert packages.dangling_targets(parts) == set()
    other = openpyxl.load_workbook(saved)["Other"]
    assert (other["A1"].value, other["B1"].value) == (own, "=[1]Data!A1")

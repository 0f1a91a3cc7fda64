"""Workbooks that lost their shared strings or styles, or entries of them, as LibreOffice, openpyxl and the schemas
see them after an edit: the old cells show what they showed before, whatever was written since."""
import csv
import io
import re

import openpyxl
import pytest
from PIL import Image

import celvo
import packages
import readers

SHORT_STRINGS = (b'<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="1" uniqueCount="1">'
                 b'<si><t>a</t></si></sst>')


def damaged(path, loss):
    """A book with the texts a, b, c and a percentage in its first row, less what `loss` names."""
    book = celvo.new_book("xlsx")
    sheet = book.addSheet("Data")
    for col, text in enumerate("abc"):
        sheet.writeStr(0, col, text)
    percent = book.addFormat()
    percent.setNumFormat(celvo.NUMFORMAT_PERCENT)
    sheet.writeNum(0, 3, 0.5, percent)
    parts = packages.parts_of(book.saved_bytes())
    if loss == "short strings":
        parts["xl/sharedStrings.xml"] = SHORT_STRINGS
    else:
        del parts[{"missing strings": "xl/sharedStrings.xml", "missing styles": "xl/styles.xml"}[loss]]
    return packages.write_package(path, parts)


def first_row_by_libreoffice(paths, folder):
    return [next(csv.reader(open(converted, newline="")))[:4]
            for converted in readers.libreoffice_convert(paths, "csv", folder)]


@pytest.mark.parametrize("loss", ["missing strings", "short strings", "missing styles"])
def test_later_strings_and_formats_leave_the_old_cells_as_readers_showed_them(loss, tmp_path):
    original = damaged(tmp_path / "original.xlsx", loss)
    book = celvo.load(original)
    sheet = book.getSheet(0)
    added = book.addFormat()
    added.setNumFormat(celvo.NUMFORMAT_DECIMAL)
    for col in range(8):
        sheet.writeStr(1, col, f"new{col}", added)
    saved = book.save_as(tmp_path / "saved.xlsx")

    before, after = first_row_by_libreoffice([original, saved], tmp_path)
    assert after == before
    row = next(openpyxl.load_workbook(saved)["Data"].iter_rows(max_row=1))
    assert [cell.value or "" for cell in row[:3]] == before[:3]
    assert row[3].number_format == ("General" if loss == "missing styles" else "0%")
    assert readers.schema_errors(saved) == {}


def without_last_font_and_dxfs(path):
    """A book whose format of A1 has lost its italic font, and whose conditional rule on A1 its differential format."""
    book = celvo.new_book("xlsx")
    sheet = book.addSheet("Data")
    italic = book.addFormat()
    italic.setFont(book.addFont())
    italic.font().setItalic(True)
    sheet.writeNum(0, 0, 5, italic)
    formatting = sheet.addConditionalFormatting()
    formatting.addRange(0, 0, 0, 0)
    rule = book.addConditionalFormat()
    rule.font().setItalic(True)
    formatting.addRule(celvo.CFORMATTYPE_CONTAINSERRORS, rule, None)
    parts = packages.parts_of(book.saved_bytes())
    styles = parts["xl/styles.xml"].decode()
    styles = re.sub(r'<fonts count="2">(<font>.*?</font>)<font>.*?</font></fonts>', r'<fonts count="1">\1</fonts>', styles)
    parts["xl/styles.xml"] = re.sub(r"<dxfs.*?</dxfs>", "", styles).encode()
    return packages.write_package(path, parts)


def test_later_fonts_and_differential_formats_leave_the_old_cells_and_rules_as_readers_showed_them(tmp_path):
    book = celvo.load(without_last_font_and_dxfs(tmp_path / "original.xlsx"))
    for _ in range(2):
        book.addFont().setItalic(True)
        book.addConditionalFormat().font().setItalic(True)
    saved = book.save_as(tmp_path / "saved.xlsx")

    sheet = openpyxl.load_workbook(saved)["Data"]
    assert not sheet["A1"].font.i
    assert [rule.dxf for formatting in sheet.conditional_formatting for rule in formatting.rules] == [None]
    assert readers.schema_errors(saved) == {}


URLS = [f"https://example.com/{number}" for number in range(1, 5)]


def with_ids_that_name_nothing(path):
    """A sheet whose relationships hold its first link, rId1, and whose markup also names rId3, rId4 and rId5."""
    book = celvo.new_book("xlsx")
    sheet = book.addSheet("Data")
    for row in range(12):
        sheet.writeStr(row, 0, f"cell {row + 1}")
    sheet.addHyperlink("https://example.com/kept", 0, 0, 0, 0)
    parts = packages.parts_of(book.saved_bytes())
    markup = parts["xl/worksheets/sheet1.xml"].decode()
    markup = markup.replace("</hyperlinks>", '<hyperlink ref="A7" r:id="rId3"/></hyperlinks>')
    parts["xl/worksheets/sheet1.xml"] = markup.replace(
        "</worksheet>", '<drawing r:id="rId4"/><legacyDrawing r:id="rId5"/></worksheet>').encode()
    return packages.write_package(path, parts)


def test_what_is_added_later_takes_no_id_that_the_markup_names(tmp_path):
    book = celvo.load(with_ids_that_name_nothing(tmp_path / "original.xlsx"))
    sheet = book.getSheet(0)
    for row, url in enumerate(URLS, start=7):
        sheet.addHyperlink(url, row, row, 0, 0)
    image = io.BytesIO()
    Image.new("RGB", (120, 60), "red").save(image, "png")
    picture = book.check(book.addPicture2(image.getvalue(), len(image.getvalue())) + 1) - 1
    sheet.setPicture2(2, 3, picture, 120, 60)
    assert book.errorMessage() == "ok"
    saved = book.save_as(tmp_path / "saved.xlsx")

    assert readers.schema_errors(saved) == {}
    assert packages.dangling_targets(packages.parts_of(saved.read_bytes())) == set()
    (converted,) = readers.libreoffice_convert([saved], "xlsx", tmp_path / "out")
    for path in saved, converted:
        data = openpyxl.load_workbook(path)["Data"]
        links = [(cell.hyperlink.target if cell.hyperlink else None) for cell in data["A"][:11]]
        assert links == ["https://example.com/kept", *[None] * 6, *URLS], path.name
        assert len(data._images) == 1, path.name


def without_second_sheet(path):
    """A book of the sheets Data and Second whose package lacks Second's part, which its workbook still names."""
    book = celvo.new_book("xlsx")
    for name in ("Data", "Second"):
        book.addSheet(name).writeStr(0, 0, name)
    parts = packages.parts_of(book.saved_bytes())
    del parts["xl/worksheets/sheet2.xml"]
    return packages.write_package(path, parts)


def test_a_sheet_whose_part_is_missing_fails_the_load_and_one_of_the_others_saves_a_whole_package(tmp_path):
    path = without_second_sheet(tmp_path / "damaged.xlsx")
    data = path.read_bytes()
    temp = str(tmp_path / "temp")
    loads = {"file": lambda book: book.load(str(path)),
             "temporary file": lambda book: book.loadUsingTempFile(str(path), temp),
             "memory": lambda book: book.loadRaw(data, len(data))}
    for route, load in loads.items():
        book = celvo.new_book("xlsx")
        assert not load(book), route
        assert book.errorMessage() == "sheet part /xl/worksheets/sheet2.xml is not found", route

    partial = {"file": lambda book: book.loadPartially(str(path), 0, -1, -1),
               "temporary file": lambda book: book.loadPartiallyUsingTempFile(str(path), 0, -1, -1, temp),
               "memory": lambda book: book.loadRawPartially(data, len(data), 0, -1, -1)}
    for route, load in partial.items():
        book = celvo.new_book("xlsx")
        book.check(load(book))
        saved = book.save_as(tmp_path / f"{route.replace(' ', '_')}.xlsx")
        assert packages.dangling_targets(packages.parts_of(saved)) == set(), route
        workbook = openpyxl.load_workbook(saved)
        assert [(sheet.title, sheet["A1"].value) for sheet in workbook] == [("Data", "Data")], route
        assert readers.schema_errors(saved) == {}, route


def test_a_load_of_one_sheet_of_a_sound_book_saves_no_relationship_to_the_sheets_it_left_out(tmp_path):
    book = celvo.new_book("xlsx")
    for name in ("Data", "Mid", "Last"):
        book.addSheet(name).writeStr(0, 0, name)
    data = book.saved_bytes()
    for index, name in enumerate(("Data", "Mid", "Last")):
        book = celvo.new_book("xlsx")
        book.check(book.loadRawPartially(data, len(data), index, -1, -1))
        saved = book.save_as(tmp_path / f"{name}.xlsx")
        assert packages.dangling_targets(packages.parts_of(saved)) == set(), name
        assert [(sheet.title, sheet["A1"].value) for sheet in openpyxl.load_workbook(saved)] == [(name, name)]


def showing_a_missing_sheet(path):
    """A book of the sheets Data and Second whose view has a fifth sheet as its first and active tab."""
    book = celvo.new_book("xlsx")
    for name in ("Data", "Second"):
        book.addSheet(name).writeStr(0, 0, name)
    parts = packages.parts_of(book.saved_bytes())
    workbook = parts["xl/workbook.xml"].decode()
    parts["xl/workbook.xml"] = re.sub(r'activeTab="\d+"', 'firstSheet="4" activeTab="4"', workbook).encode()
    return packages.write_package(path, parts)


def test_a_view_that_shows_a_missing_sheet_shows_the_first_one_also_after_sheets_are_added(tmp_path):
    original = showing_a_missing_sheet(tmp_path / "original.xlsx")
    book = celvo.load(original)
    assert book.activeSheet() == 0
    for name in ("Three", "Four", "Five"):
        book.addSheet(name).writeStr(0, 0, name)
    book.insertSheet(1, "Inserted")
    saved = book.save_as(tmp_path / "saved.xlsx")

    assert readers.schema_errors(saved) == {}
    converted = readers.libreoffice_convert([original, saved], "xlsx", tmp_path / "out")
    for path in converted:
        assert openpyxl.load_workbook(path).active.title == "Data", path.name
    assert openpyxl.load_workbook(saved).active.title == "Data"


def test_a_sheet_whose_drawing_and_comments_parts_are_missing_saves_a_package_that_readers_open(tmp_path):
    book = celvo.new_book("xlsx")
    sheet = book.addSheet("Data")
    sheet.writeStr(0, 0, "kept")
    image = io.BytesIO()
    Image.new("RGB", (40, 20), "red").save(image, "png")
    sheet.setPicture2(2, 2, book.addPicture2(image.getvalue(), len(image.getvalue())), 40, 20)
    parts = packages.parts_of(book.saved_bytes())
    del parts["xl/drawings/drawing1.xml"], parts["xl/drawings/_rels/drawing1.xml.rels"]
    rels = "xl/worksheets/_rels/sheet1.xml.rels"
    parts[rels] = parts[rels].replace(b"</Relationships>", (
        b'<Relationship Id="rId8" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/comments"'
        b' Target="../comments1.xml"/><Relationship Id="rId9" Type="http://schemas.openxmlformats.org/officeDocument/'
        b'2006/relationships/vmlDrawing" Target="../drawings/vmlDrawing1.vml"/></Relationships>'))
    markup = "xl/worksheets/sheet1.xml"
    parts[markup] = parts[markup].replace(b"</worksheet>", b'<legacyDrawing r:id="rId9"/></worksheet>')
    book = celvo.load(packages.write_package(tmp_path / "original.xlsx", parts))
    book.getSheet(0).setPicture2(5, 1, book.addPicture2(image.getvalue(), len(image.getvalue())), 40, 20)
    assert book.errorMessage() == "ok"
    saved = book.save_as(tmp_path / "saved.xlsx")

    assert packages.dangling_targets(packages.parts_of(saved)) == set()
    assert readers.schema_errors(saved) == {}
    data = openpyxl.load_workbook(saved)["Data"]
    assert (data["A1"].value, len(data._images)) == ("kept", 1)


def test_a_table_part_that_names_no_relationship_is_left_out_of_the_save(tmp_path):
    book = celvo.new_book("xlsx")
    book.addSheet("Data").writeStr(0, 0, "cell")
    parts = packages.parts_of(book.saved_bytes())
    parts["xl/worksheets/sheet1.xml"] = parts["xl/worksheets/sheet1.xml"].replace(
        b"</worksheet>", b'<tableParts count="1"><tablePart r:id="rId3"/></tableParts></worksheet>')
    book = celvo.load(packages.write_package(tmp_path / "original.xlsx", parts))
    sheet = book.getSheet(0)
    for row, url in enumerate(URLS, start=1):
        sheet.addHyperlink(url, row, row, 0, 0)
    assert book.errorMessage() == "ok"
    saved = book.save_as(tmp_path / "saved.xlsx")

    assert readers.schema_errors(saved) == {}
    data = openpyxl.load_workbook(saved)["Data"]
    assert [cell.hyperlink.target for cell in data["A"][1:5]] == URLS
    assert data.tables == {}

"""XML workbooks that the library writes, as other programs see them."""
import datetime
import os
import subprocess
import sys
import zipfile
from pathlib import Path

import openpyxl
import pytest

import celvo
import packages
import readers

TEXT = " <Grüße> & 表 \U0001F600\t"


def sample_book(form="A"):
    book = celvo.new_book("xlsx", form)
    font = book.addFont()
    font.setName("Árial")
    font.setSize(14)
    font.setBold(1)
    font.setColor(celvo.COLOR_RED)
    heading = book.addFormat()
    heading.setFont(font)
    heading.setAlignH(celvo.ALIGNH_CENTER)
    heading.setBorderBottom(celvo.BORDERSTYLE_DOUBLE)
    heading.setFillPattern(celvo.FILLPATTERN_SOLID)
    heading.setPatternForegroundColor(celvo.COLOR_YELLOW)
    amount, date = book.addFormat(), book.addFormat()
    amount.setNumFormat(book.addCustomNumFormat("0.000"))
    date.setNumFormat(celvo.NUMFORMAT_DATE)
    rich = book.addRichString()
    rich.addText("plain ")
    rich.addText("bold", font)

    sheet = book.addSheet("Données")
    sheet.writeStr(0, 0, TEXT, heading)
    sheet.writeNum(1, 0, 1234.5, amount)
    sheet.writeNum(2, 0, book.datePack(2024, 2, 29, 12), date)
    sheet.writeBool(3, 0, 1)
    sheet.writeError(4, 0, celvo.ERRORTYPE_NA)
    sheet.writeFormula(5, 0, "A2*0.5")
    sheet.writeRichStr(6, 0, rich)
    sheet.setCol(0, 0, 20.5)
    sheet.setRow(0, 22.5)
    book.addSheet("Copy", sheet)
    book.insertSheet(0, "Empty")
    return book


def assert_is_sample(path, formula):
    book = openpyxl.load_workbook(path, data_only=not isinstance(formula, str))
    assert book.sheetnames == ["Empty", "Données", "Copy"]
    for sheet in book.worksheets[1:]:
        assert [cell.value for cell in sheet["A"]] == [
            TEXT, 1234.5, datetime.datetime(2024, 2, 29, 12), True, "#N/A", formula, "plain bold"]
        heading = sheet["A1"]
        assert (heading.font.name, heading.font.size, heading.font.bold) == ("Árial", 14, True)
        assert (heading.alignment.horizontal, heading.border.bottom.style) == ("center", "double")
        assert (rgb_of(heading.font.color), rgb_of(heading.fill.fgColor)) == ("FF0000", "FFFF00")
        assert sheet["A2"].number_format == "0.000"
        assert sheet.row_dimensions[1].height == 22.5


def rgb_of(color):
    return (openpyxl.styles.colors.COLOR_INDEX[color.indexed] if color.type == "indexed" else color.rgb)[2:]


@pytest.mark.parametrize("form", "AW")
def test_openpyxl_and_the_schemas_accept_a_new_book(form, tmp_path):
    path = sample_book(form).save_as(tmp_path / "book.xlsx")
    assert_is_sample(path, "=A2*0.5")
    assert readers.schema_errors(path) == {}
    assert packages.dangling_targets(packages.parts_of(path)) == set()


def test_libreoffice_reads_what_every_route_saves(tmp_path):
    paths = [tmp_path / f"{name}.xlsx" for name in ("file", "temp", "memory")]
    sample_book("A").save_as(paths[0])
    assert sample_book("W").saveUsingTempFile(str(paths[1]), 1)
    paths[2].write_bytes(sample_book("W").saved_bytes())
    for converted in readers.libreoffice_convert(paths, "xlsx", tmp_path / "converted"):
        assert_is_sample(converted, 617.25)


@pytest.mark.parametrize("method, zip64", [(zipfile.ZIP_STORED, False), (zipfile.ZIP_BZIP2, False),
                                           (zipfile.ZIP_DEFLATED, True)])
def test_other_kinds_of_archive_are_read(method, zip64, tmp_path, monkeypatch):
    parts = packages.parts_of(sample_book().saved_bytes())
    parts["large.xml"] = b"<a>%s</a>" % os.urandom(1_000_000).hex().encode()
    with monkeypatch.context() as patch:
        if zip64:
            patch.setattr(zipfile, "ZIP64_LIMIT", 0)
        path = packages.write_package(tmp_path / "book.xlsx", parts, method, zip64)
    assert packages.parts_of(celvo.load(path).saved_bytes()) == parts

    damaged = bytearray(path.read_bytes())
    damaged[len(damaged) // 2] ^= 1
    book = celvo.new_book("xlsx")
    assert not book.loadRaw(bytes(damaged), len(damaged))
    assert book.errorMessage().startswith(("damaged zip archive", "incorrect file size in archive"))


def test_a_decimal_comma_in_the_locale_changes_no_part(tmp_path):
    subprocess.run(["localedef", "-i", "de_DE", "-f", "UTF-8", str(tmp_path / "de_DE.UTF-8")], check=True)
    script = f"""
import locale, celvo, test_xlsx_written
locale.setlocale(locale.LC_ALL, "de_DE.UTF-8")
book = celvo.load(test_xlsx_written.sample_book().save_as({str(tmp_path / "written.xlsx")!r}))
assert book.getSheet(1).readNum(1, 0) == 1234.5
book.save_as({str(tmp_path / "loaded.xlsx")!r})
assert locale.localeconv()["decimal_point"] == ","
"""
    subprocess.run([sys.executable, "-B", "-c", script], check=True, cwd=Path(__file__).parent,
                   env={**os.environ, "LOCPATH": str(tmp_path), "CELVO_LIBRARY": os.path.abspath(celvo.LIBRARY)})
    expected = packages.parts_of(sample_book().saved_bytes())
    assert packages.parts_of(tmp_path / "written.xlsx") == expected
    assert packages.parts_of(tmp_path / "loaded.xlsx") == expected


def test_openpyxl_keeps_links_and_rules_given_from_their_last_corner(tmp_path):
    book = celvo.new_book("xlsx")
    sheet = book.addSheet("Sheet1")
    sheet.addHyperlink("https://example.com/", 3, 1, 2, 0)
    formatting = sheet.addConditionalFormatting()
    formatting.addRange(3, 1, 2, 0)
    formatting.addRule(celvo.CFORMATTYPE_CONTAINSERRORS, book.addConditionalFormat(), None)
    assert book.errorMessage() == "ok"

    loaded = openpyxl.load_workbook(book.save_as(tmp_path / "reversed.xlsx"))["Sheet1"]
    linked = {cell.coordinate for row in loaded.iter_rows() for cell in row if cell.hyperlink}
    assert linked == {f"{col}{row}" for col in "ABC" for row in (2, 3, 4)}
    assert [(str(each.sqref), len(each.rules)) for each in loaded.conditional_formatting] == [("A2:C4", 1)]


def test_libreoffice_keeps_hidden_sheets_hidden_after_deletions_and_moves(tmp_path):
    book = celvo.new_book("xlsx")
    for name in "ABCD":
        book.addSheet(name)
    for hidden in (1, 3):
        book.check(book.getSheet(hidden).setHidden(celvo.SHEETSTATE_HIDDEN))
    book.setActiveSheet(2)
    book.check(book.delSheet(2))
    deleted = book.save_as(tmp_path / "deleted.xlsx")
    book.setActiveSheet(0)
    book.check(book.moveSheet(1, 0))
    moved = book.save_as(tmp_path / "moved.xlsx")

    for converted, order in zip(readers.libreoffice_convert([deleted, moved], "xlsx", tmp_path / "converted"),
                                ("ABD", "BAD")):
        states = {sheet.title: sheet.sheet_state for sheet in openpyxl.load_workbook(converted)}
        assert states == {name: "visible" if name == "A" else "hidden" for name in order}

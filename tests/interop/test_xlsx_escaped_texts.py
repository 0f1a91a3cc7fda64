"""Texts of a saved XML book that look like, or need, the _xHHHH_ escape of ECMA-376 22.9.2.19, as other readers
read them: each reads the caller's text."""
import re
import zipfile

import openpyxl

import celvo
import readers

SHEET = "S_x0041_"
NAME = "n_x0041_"
HEADER = "&Ch_x0041_\x04"
PROMPT = ("t_x0041_", "p_x0041_")


def saved_book(tmp_path):
    book = celvo.new_book("xlsx")
    sheet = book.addSheet("First")
    sheet.setName(SHEET)
    assert book.errorMessage() == "ok"
    book.check(sheet.setNamedRange(NAME, 0, 1, 0, 1))
    book.check(sheet.setHeader(HEADER, 0.3))
    sheet.addDataValidationEx(celvo.DATAVALIDATIONTYPE_WHOLE, celvo.DATAVALIDATIONOPERATOR_BETWEEN, 0, 0, 2, 2, "1",
                              "9", 1, 0, 1, 1, *PROMPT, None, None, 0)
    assert book.errorMessage() == "ok"
    return book.save_as(tmp_path / "escaped.xlsx")


def test_libreoffice_reads_the_sheet_name_the_defined_name_and_the_prompt(tmp_path):
    [ods] = readers.libreoffice_convert([saved_book(tmp_path)], "ods", tmp_path / "out")
    with zipfile.ZipFile(ods) as package:
        content = package.read("content.xml").decode()
    assert re.findall(r'<table:table table:name="([^"]*)"', content) == [SHEET]
    assert re.findall(r'<table:named-expression table:name="([^"]*)"', content) == [NAME]
    assert re.findall(r'<table:help-message table:title="([^"]*)"[^>]*><text:p>([^<]*)<', content) == [PROMPT]


def test_openpyxl_reads_the_header(tmp_path):
    sheet = openpyxl.load_workbook(saved_book(tmp_path)).worksheets[0]
    assert sheet.oddHeader.center.text == "h_x0041_\x04"

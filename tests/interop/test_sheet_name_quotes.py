"""Sheets named with spaces, dashes and symbols of every kind, or like a cell, and plainly in other scripts: what the
library writes of them into formulas and names, as LibreOffice and openpyxl read it."""
import openpyxl
from openpyxl.formula.tokenizer import Token, Tokenizer
import pytest

import celvo
import packages
import readers

QUOTED = ["Plan\u00a0B", "Ideo\u3000space", "Thin\u2009space", "Narrow\u202fspace", "x\u2010y", "x\u2011y", "Price€",
          "a–b", "a×b", "©x", "§x", "«x»", "Bob's", "x😀", "A1", "XFD1048576", "R1C1", "RC", "R", "C3", "TRUE", "false",
          "1Q", ".x"]
PLAIN = ["Данные", "数据", "シート1", "डेटा", "ข้อมูล", "a_b.c2", "𠀀x"]
NAMES = QUOTED + PLAIN
# Out's rows after one for each sheet: a span of all the sheets, which LibreOffice cannot read once it is quoted
# ('First:Last'!A1, as other applications write it), and a span of the plain names, which LibreOffice computes.
SPANS = [(0, len(NAMES) - 1), (len(QUOTED), len(NAMES) - 1)]


def book_with_every_name(family, form):
    """Sheet i, first called S_<i>, holds i+1 in A1 and 100 in A2, a name before_<i> for A2 set before it takes its
    name from NAMES and a name after_<i> for A1 set after, a local name loc for A2 that C1 uses, a print area and print
    titles; C2 adds up the first two names. Then each sheet is copied under its name with "_c", and the copy's A2 set
    to 1000+i. Row i of Out refers to sheet i, and the rows after them span sheets."""
    book = celvo.new_book(family, form)
    out = book.addSheet("Out")
    sheets = []
    for index in range(len(NAMES)):
        sheet = book.addSheet(f"S_{index}")
        sheet.writeNum(0, 0, index + 1)
        sheet.writeNum(1, 0, 100)
        book.check(sheet.setNamedRange(f"before_{index}", 1, 1, 0, 0, celvo.SCOPE_WORKBOOK))
        book.check(sheet.setNamedRange("loc", 1, 1, 0, 0, index + 1))
        book.check(sheet.writeFormula(0, 2, "loc*3"))
        book.check(out.writeFormula(index, 0, f"S_{index}!A1*2"))
        sheets.append(sheet)
    for row, (first, last) in enumerate(SPANS, len(NAMES)):
        book.check(out.writeFormula(row, 0, f"SUM(S_{first}:S_{last}!A1)"))
    for index, (name, sheet) in enumerate(zip(NAMES, sheets)):
        sheet.setName(name)
        assert book.errorMessage() == "ok", name
        book.check(sheet.setNamedRange(f"after_{index}", 0, 0, 0, 0, celvo.SCOPE_WORKBOOK))
        book.check(sheet.writeFormula(1, 2, f"after_{index}+before_{index}"))
        sheet.setPrintArea(0, 1, 0, 2)
        sheet.setPrintRepeatRows(0, 0)
    for index, (name, sheet) in enumerate(zip(NAMES, sheets)):
        book.check(book.addSheet(name + "_c", sheet)).writeNum(1, 0, 1000 + index)
    return book


def out_values(sheet):
    """Out's values that LibreOffice can compute, and what they must be."""
    rows = list(range(len(NAMES))) + [len(NAMES) + 1]
    first, last = SPANS[1]
    return ([sheet.cell(row + 1, 1).value for row in rows],
            [2 * (row + 1) for row in range(len(NAMES))] + [sum(range(first + 1, last + 2))])


def sheet_of(reference):
    """The sheet that a reference token names, with its quotes taken off."""
    prefix = reference[:reference.rindex("!")]
    return prefix[1:-1].replace("''", "'") if prefix.startswith("'") else prefix


def referenced_sheets(formula):
    return [sheet_of(token.value) for token in Tokenizer(formula).items
            if token.type == Token.OPERAND and token.subtype == Token.RANGE and "!" in token.value]


def expected_sheets_of_out():
    return [[name] for name in NAMES] + [[NAMES[first] + ":" + NAMES[last]] for first, last in SPANS]


@pytest.mark.parametrize("form", ["A", "W"])
@pytest.mark.parametrize("family", ["xls", "xlsx"])
def test_libreoffice_computes_every_formula_and_name_that_names_such_a_sheet(family, form, tmp_path):
    saved = book_with_every_name(family, form).save_as(tmp_path / f"names.{family}")
    [converted] = readers.libreoffice_convert([saved], "xlsx", tmp_path / "out")

    values = openpyxl.load_workbook(converted, data_only=True)
    computed, expected = out_values(values["Out"])
    assert computed == expected
    assert [values[name]["C2"].value for name in NAMES] == [index + 101 for index in range(len(NAMES))]
    assert [values[name]["C1"].value for name in NAMES] == [300] * len(NAMES)
    assert [values[name + "_c"]["C1"].value for name in NAMES] == [3 * (1000 + index) for index in range(len(NAMES))]
    for name in NAMES + [name + "_c" for name in NAMES]:
        assert "$A$1:$C$2" in str(values[name].print_area), name
        assert values[name].print_title_rows.replace("$", "") == "1:1", name


@pytest.mark.parametrize("form", ["A", "W"])
@pytest.mark.parametrize("family", ["xls", "xlsx"])
def test_libreoffice_computes_the_formula_texts_read_back(family, form, tmp_path):
    """The texts that readFormula gives, written by openpyxl into a book of the same sheets."""
    book = book_with_every_name(family, form)
    texts = [book.getSheet(0).readFormula(row, 0) for row in range(len(NAMES) + len(SPANS))]
    assert [referenced_sheets("=" + text) for text in texts] == expected_sheets_of_out()

    workbook = openpyxl.Workbook()
    workbook.active.title = "Out"
    for index, name in enumerate(NAMES):
        workbook.create_sheet(name)["A1"] = index + 1
    for row, text in enumerate(texts):
        workbook["Out"].cell(row + 1, 1, "=" + text)
    workbook.save(tmp_path / "texts.xlsx")
    [converted] = readers.libreoffice_convert([tmp_path / "texts.xlsx"], "xlsx", tmp_path / "out")
    computed, expected = out_values(openpyxl.load_workbook(converted, data_only=True)["Out"])
    assert computed == expected


@pytest.mark.parametrize("form", ["A", "W"])
def test_openpyxl_reads_every_formula_and_name_of_an_xml_book(form, tmp_path):
    saved = book_with_every_name("xlsx", form).save_as(tmp_path / "names.xlsx")
    workbook = openpyxl.load_workbook(saved)
    out = workbook["Out"]
    formulas = [out.cell(row + 1, 1).value for row in range(len(NAMES) + len(SPANS))]
    assert [referenced_sheets(formula) for formula in formulas] == expected_sheets_of_out()
    names = {(each.get("name"), int(each.get("localSheetId", -1))): each.text
             for each in packages.parse(packages.parts_of(saved)["xl/workbook.xml"]).iter("{*}definedName")}
    for index, name in enumerate(NAMES):
        assert referenced_sheets("=" + names[f"after_{index}", -1]) == [name]
        assert referenced_sheets("=" + names[f"before_{index}", -1]) == [name]
        for sheet in (name, name + "_c"):
            position = workbook.sheetnames.index(sheet)
            for defined in ("loc", "_xlnm.Print_Area", "_xlnm.Print_Titles"):
                assert referenced_sheets("=" + names[defined, position]) == [sheet], (defined, sheet)

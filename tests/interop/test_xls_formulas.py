"""Formulas of binary books: LibreOffice calculates what their text says, and those of real files read as text."""
import collections
import re
import struct

import olefile
import openpyxl
import pytest
import xlrd
from xlrd.formula import FMLA_TYPE_CELL, decompile_formula, func_defs

import celvo
import corpus
import readers

# Sheet "Calc" holds 1 to 9 in A1:C3, row by row, "abc" in D1 and the criteria of DSUM in E1:E2. "Jan", "Feb" and
# "Bob's P&L" hold 10, 20 and 30 in A1 and one more in A2; "Jan" also has a small table in C1:D3.
EXPECTED = {
    "=1+2*3": 7, "(1+2)*3": 9, "10-4-3": 3, "24/4/2": 3, "2^3^2": 64, "-2^2": 4, "2^-1": 0.5, "1+-+2": -1,
    "50%": 0.5, "(1+2)%*200": 6, "2*3^2": 18, "65536+0.25": 65536.25, " = 1 + 2 ": 3,
    "1&2+3": "15", '1&2="12"': True, "1=1<2": True, "1<2": True, "2<=1": False, "2>=2": True, "1>2": False,
    "1<>2": True, '"a""b, c"&D1': 'a"b, cabc', '"é\U0001F600"&""': "é\U0001F600", "NOT(FALSE)": True,
    "1/0": "#DIV/0!", "#N/A": "#N/A",  # LibreOffice drops the other error constants of a binary file
    "A1+$B$1+C$1+$A2+b2": 15, "SUM(A1:C3)": 45, "SUM($B$2:C3,A1)": 29, "ROW(IV65536)+COLUMN(IV65536)": 65792,
    "Jan!A1+feb!$A$2": 31, "'Bob''s P&L'!A1": 30, "SUM(Feb!A1:A2)": 41, "SUM(Jan:Feb!A1)": 30,
    "SUM(Feb:Jan!A1:A2)": 62, "SUM('Jan:Bob''s P&L'!A1)": 60, "SUM(Jan!A1:Jan!A2)": 21, "ROW(Jan!A2)": 2,
    "TARIFF*2": 10, "SUM(Data)": 45, "AVERAGE(Data)+MIN(Data)+MAX(data)": 15, "COUNT(Data_1)": 3,
    "VLOOKUP(4,Data,3,FALSE)": 6, "INDEX(Data,3,2)": 8,
    "IF(A1,,1)+5": 5, "IF(A1=0,1,)+5": 5, "VLOOKUP(7,A1:C3,2,)": 8, "SUM(,1,,2)": 3, "IF(A1>0;1;2)": 1,
    "ROUND(PI(),2)": 3.14, "TODAY()>40000": True, "LOG10(1000)": 3, "ATAN2(1,0)": 0, "DAYS360(1,31)": 30,
    "SUMXMY2(A1:A3,B1:B3)": 3, "SUMX2PY2(A1:A2,B1:B2)": 46, "SUM(OFFSET(A1,1,1,2,2))": 28,
    "SUMPRODUCT(A1:A3,B1:B3)": 78, "SUMPRODUCT((A1:A3>1)*C1:C3)": 15, 'SUMIF(A1:A3,">1",B1:B3)': 13,
    'COUNTIF(A1:C3,">4")': 5, 'CHOOSE(2,"Q1","Q2")': "Q2", "MATCH(7,A1:A3,0)": 3, 'DSUM(Jan!C1:D3,"v",E1:E2)': 200,
    "MDETERM(A1:B2)": -3, "UPPER(MID(D1,2,2))&LEN(D1)": "BC3", 'CONCATENATE("a",1,TEXT(0.5,"0%"))': "a150%",
    "YEAR(DATE(2020,14,1))": 2021, "AND(A1=1,OR(B1=0,TRUE()))": True, "ROUND(PMT(0.1,2,-100),2)": 57.62,
    "SUBTOTAL(9,A1:A3)": 12, "MOD(7,4)+SQRT(ABS(-16))": 7, "ERROR.TYPE(NA())": 7,
    "IF(A1>0,A1,#N/A)": 1, "ISNA(#N/A)": True, "ERROR.TYPE(#N/A)": 7, "SUM( A1 : B2 ) + B2R": 17,
    "TITLE1*XFD1A": 12,
}
EXPECTED_IN_R1C1 = {"R2C2+R1C[-5]": 6, "SUM(R1C1:R2C[-4])+Jan!R1C1": 22, "SUM( R1C1 : R2C2 ) * A1R": 12}
FORMULA_COLUMN = 5
FORMULA, EOF, BOF = 0x0006, 0x000A, 0x0809


def book_with_data():
    book = celvo.new_book("xls")
    calc = book.addSheet("Calc")
    for index in range(9):
        calc.writeNum(index // 3, index % 3, index + 1)
    for row, col, text in [(0, 3, "abc"), (0, 4, "k"), (1, 4, "y")]:
        calc.writeStr(row, col, text)
    for number, name in [(10, "Jan"), (20, "Feb"), (30, "Bob's P&L")]:
        sheet = book.addSheet(name)
        sheet.writeNum(0, 0, number)
        sheet.writeNum(1, 0, number + 1)
    jan = book.getSheet(1)
    for row, col, text in [(0, 2, "k"), (0, 3, "v"), (1, 2, "x"), (2, 2, "y")]:
        jan.writeStr(row, col, text)
    jan.writeNum(1, 3, 100)
    jan.writeNum(2, 3, 200)
    for name, *bounds in [("Gone", 0, 0, 0, 0), ("Data", 0, 2, 0, 2), ("Data_1", 0, 0, 0, 2), ("TARIFF", 1, 1, 1, 1),
                          ("A1R", 0, 0, 0, 0), ("B2R", 1, 1, 1, 1), ("TITLE1", 1, 1, 2, 2), ("XFD1A", 0, 0, 1, 1),
                          ("R2C3x", 2, 2, 2, 2)]:
        book.check(calc.setNamedRange(name, *bounds, celvo.SCOPE_WORKBOOK))
    return book, calc


def test_libreoffice_calculates_what_the_text_says(tmp_path):
    book, calc = book_with_data()
    expected = EXPECTED | EXPECTED_IN_R1C1
    for row, text in enumerate(expected):
        book.setRefR1C1(text in EXPECTED_IN_R1C1)
        assert calc.writeFormula(row, FORMULA_COLUMN, text), (text, book.errorMessage())
    book.setRefR1C1(False)
    # None of this may change a result.
    book.check(calc.delNamedRange("Gone", celvo.SCOPE_WORKBOOK))
    book.check(book.insertSheet(0, "Front"))
    book.check(book.moveSheet(1, 5))
    book.check(book.delSheet(0))

    [converted] = readers.libreoffice_convert([book.save_as(tmp_path / "formulas.xls")], "xlsx", tmp_path / "out")
    sheet = openpyxl.load_workbook(converted, data_only=True)["Calc"]
    results = {text: sheet.cell(row + 1, FORMULA_COLUMN + 1).value for row, text in enumerate(expected)}
    assert {text: result for text, result in results.items() if result != pytest.approx(expected[text])} == {}


# Text that is no formula, in either reference style, and calls with a count that their function cannot take.
NO_FORMULAS = ["1 2", "A 1", "S U M(1)", "1.2.3", "..", ".5.", "1< =2", "'Calc' !A1", '"a" "b"', "ROUND(1,2,3)",
               "ABS(1,2)", "PI(1)", "TRUE(1)", "NOT()", "LEN()", "IF()", 'MID("abc",1)', "SUM(1" + ",1" * 30 + ")"]


@pytest.mark.parametrize("r1c1", [False, True])
def test_text_that_is_no_formula_is_refused_and_names_stay_names(r1c1):
    book, calc = book_with_data()
    book.setRefR1C1(r1c1)
    book.check(calc.writeNum(9, 0, 5))
    refused = {text: book.errorMessage() for text in NO_FORMULAS if not calc.writeFormula(9, 0, text)}
    assert refused == dict.fromkeys(NO_FORMULAS, "error in formula")
    assert calc.readNum(9, 0) == 5
    for text in ["SUM(A1R)+B2R", "XFD1A*TITLE1-R2C3x", "ISNA(#N/A)", "#DIV/0!&#N/A"]:
        book.check(calc.writeFormula(9, 0, " = " + text))
        assert calc.readFormula(9, 0) == text
    # Only a formula that is an error constant has it as its result.
    assert [calc.writeFormula(9, 0, text) and calc.cellType(9, 0) for text in ["=#N/A", "ISNA(#N/A)"]] == [
        celvo.CELLTYPE_ERROR, celvo.CELLTYPE_NUMBER]


def test_calls_take_the_argument_counts_that_xlrd_knows():
    lenient = {"FIXED": (1, 3), "GETPIVOTDATA": (2, 30), "RTD": (2, 30)}  # counts that later versions allow
    book, calc = book_with_data()
    wrong = {}
    for name, least, most, *_ in func_defs.values():
        if name == "SERIESSUM":  # its number is that of SERIES
            continue
        least, most = lenient.get(name, (least, most))
        for count in range(max(least - 1, 0), min(most + 1, 31) + 1):
            accepted = bool(calc.writeFormula(0, FORMULA_COLUMN, f"{name}({','.join(['1'] * count)})"))
            if accepted != (least <= count <= most):
                wrong.setdefault(name, []).append(count)
    assert wrong == {}


def formula_records(path):
    """The bodies of the FORMULA records of each substream, the globals first."""
    with olefile.OleFileIO(str(path)) as file:
        stream = file.openstream("Workbook" if file.exists("Workbook") else "Book").read()
    substreams, depth, offset = [], 0, 0
    while offset + 4 <= len(stream):
        record, size = struct.unpack_from("<HH", stream, offset)
        if record == BOF and depth == 0:
            substreams.append([])
        elif record == FORMULA and depth == 1:
            substreams[-1].append(stream[offset + 4:offset + 4 + size])
        depth += (record == BOF) - (record == EOF)
        offset += 4 + size
    return substreams


def formula_cells(path):
    """The places of the FORMULA records of each substream, the globals first."""
    return [[struct.unpack_from("<HH", body) for body in bodies] for bodies in formula_records(path)]


def test_xlrd_reads_every_error_constant_where_it_was_written(tmp_path):
    # LibreOffice keeps only #N/A of the error constants inside the formulas of a binary file.
    texts = ["IF(A1>0,A1,#N/A)", "ISNA(#N/A)", "ERROR.TYPE(#DIV/0!)", "#NULL!&#VALUE!", "ISERROR(#REF!)+#NAME?%",
             "=#NUM!"]
    book = celvo.new_book("xls")
    sheet = book.addSheet("Calc")
    for row, text in enumerate(texts):
        book.check(sheet.writeFormula(row, 0, text))
    path = book.save_as(tmp_path / "errors.xls")
    workbook = xlrd.open_workbook(path)
    read = []
    for body in formula_records(path)[1]:
        row, col = struct.unpack_from("<HH", body)
        [size] = struct.unpack_from("<H", body, 20)
        text = decompile_formula(workbook, body[22:22 + size], size, FMLA_TYPE_CELL, browx=row, bcolx=col, blah=0)
        read.append(re.sub(r'(\d)\.0\b', r"\1", re.sub(r'"(#[A-Z/0!?]+)"', r"\1", text)))  # 0.0 and "#N/A"
    assert read == [text.removeprefix("=") for text in texts]


def outcome(book, sheet, row, col, text):
    """What happens to a formula's text when it is written back."""
    if not sheet.writeFormula(row, col, text):
        outside_quotes = re.sub(r'"[^"]*"|\'[^\']*\'|#NAME\?', "", text)
        if re.search(r"\?|\bERR\b|#REF!\$?[A-Z]", outside_quotes):
            return "holds a placeholder or a deleted reference"
        return "not compiled: " + book.errorMessage()
    assert sheet.readFormula(row, col) == text
    return "prints the same"


def test_the_formulas_of_real_files_read_as_text_and_compile_again():
    """Run with -s for the figures."""
    counts = collections.Counter()
    for path in sorted((corpus.folder_or_skip("CELVO_CORPUS") / "xls").iterdir()):
        book = celvo.new_book("xls")
        if not book.load(str(path)):
            continue
        for index, cells in enumerate(formula_cells(path)[1:book.sheetCount() + 1]):
            if book.sheetType(index) != celvo.SHEETTYPE_SHEET:
                continue
            sheet, texts = book.getSheet(index), {}
            for cell in cells:
                if (text := sheet.readFormula(*cell)) is None:
                    counts["not read: " + book.errorMessage()] += 1
                else:
                    texts[cell] = text
            counts.update(outcome(book, sheet, *cell, text) for cell, text in texts.items())
    for cause, count in counts.most_common():
        print(f"{count:8} {cause}")
    assert counts.pop("prints the same") > 35000
    assert counts.pop("not read: can't build infix formula string") < 600  # array formulas and intersections
    assert set(counts) == {
        "holds a placeholder or a deleted reference",
        "not compiled: incorrect token in formula",  # mostly names that are no range of the formula's own sheet
        "not compiled: Column is out of range",  # names such as title1
    }

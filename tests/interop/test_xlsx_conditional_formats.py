"""Conditional formatting, as openpyxl, the schemas and LibreOffice see it."""
import subprocess

import openpyxl
import pytest
from PIL import Image

import celvo
import corpus
import readers


def write_rules(book):
    """Column A holds 0 to 10 under a colour scale, column B the same with those above 7 in red; C has every rule."""
    sheet = book.addSheet("Rules")
    book.setRgbMode(True)
    for row in range(11):
        sheet.writeNum(row, 0, row)
        sheet.writeNum(row, 1, row)
    style = book.addConditionalFormat()
    style.font().setBold(True)
    style.setCustomNumFormat('0.0 "€"')
    style.setBorder(celvo.BORDERSTYLE_THIN)
    style.setBorderColor(0x000080)
    style.setFillPattern(celvo.FILLPATTERN_SOLID)
    style.setPatternBackgroundColor(0xFFC7CE)

    scale, above, others = (sheet.addConditionalFormatting() for _ in range(3))
    for col, formatting in enumerate((scale, above, others)):
        formatting.addRange(0, 10, col, col)
    sheet.addConditionalFormatting().addRange(0, 0, 9, 9)
    scale.add3ColorScaleRule(0xF8696B, 0xFFEB84, 0x63BE7B, celvo.CFVOTYPE_MIN, 0, celvo.CFVOTYPE_PERCENTILE, 50,
                             celvo.CFVOTYPE_MAX, 0)
    above.addOpNumRule(celvo.CFORMATOPERATOR_GREATERTHAN, style, 7.5)
    for kind in range(11):
        others.addRule(kind, style, "C1=1" if kind == celvo.CFORMATTYPE_EXPRESSION else 'ü"')
    for operator in range(12):
        others.addOpStrRule(operator, style, "1", "2")
    for period in range(10):
        others.addTimePeriodRule(style, period)
    others.addTopRule(style, -1, True, True, True)
    others.addAboveAverageRule(style, False, True, 0)
    others.add2ColorScaleRule(0, 0xFFFFFF, celvo.CFVOTYPE_NUM, 0.5, celvo.CFVOTYPE_PERCENT, 90)
    others.add2ColorScaleFormulaRule(0, 0xFFFFFF, celvo.CFVOTYPE_FORMULA, "$A$1", celvo.CFVOTYPE_MAX, None)
    others.add3ColorScaleFormulaRule(1, 2, 3, *(value for text in "123" for value in (celvo.CFVOTYPE_FORMULA, text)))
    assert book.errorMessage() == "ok"


@pytest.mark.parametrize("form", "AW")
def test_openpyxl_finds_the_rules(form, tmp_path):
    book = celvo.new_book("xlsx", form)
    write_rules(book)
    path = book.save_as(tmp_path / "rules.xlsx")

    found = {str(each.sqref): each.rules for each in openpyxl.load_workbook(path)["Rules"].conditional_formatting}
    assert {cells: len(rules) for cells, rules in found.items()} == {"A1:A11": 1, "B1:B11": 1, "C1:C11": 38}
    assert [rule.priority for rules in found.values() for rule in rules] == list(range(40, 0, -1))
    (scale,), (above,), others = found.values()
    points = [(point.type, point.val) for point in scale.colorScale.cfvo]
    assert points == [("min", None), ("percentile", 50), ("max", None)]
    assert (above.operator, above.formula) == ("greaterThan", ["7.5"])
    assert (above.dxf.font.b, above.dxf.numFmt.formatCode, above.dxf.border.left.style) == (True, '0.0 "€"', "thin")
    assert (others[0].text, others[0].formula) == ('ü"', ['LEFT(C1,LEN("ü"""))="ü"""'])
    assert [color.rgb for color in others[-1].colorScale.color] == ["FF000001", "FF000002", "FF000003"]
    assert readers.schema_errors(path) == {}


def test_libreoffice_shows_the_colours(tmp_path):
    book = celvo.new_book("xlsx")
    write_rules(book)
    (document,) = readers.libreoffice_convert([book.save_as(tmp_path / "rules.xlsx")], "pdf", tmp_path)
    subprocess.run(["pdftoppm", "-r", "50", "-singlefile", document, tmp_path / "page"], check=True)
    colours = {bytes(pixel).hex().upper() for pixel in set(Image.open(tmp_path / "page.ppm").getdata())}
    assert {"F8696B", "FFEB84", "63BE7B", "FFC7CE"} <= colours


@corpus.for_each_file("xlsx", having=["strict", "conditional formats"])
def test_rules_added_to_a_real_book_are_valid(path, tmp_path):
    book = celvo.load(path)
    write_rules(book)
    assert readers.schema_errors(book.save_as(tmp_path / path.name)).keys() <= readers.schema_errors(path).keys()

"""Formats, fonts and rich strings of XML books, as openpyxl and the schemas see them."""
import zipfile

import openpyxl
import pytest

import celvo
import corpus
import readers

BORDER_STYLES = [None, "thin", "medium", "dashed", "dotted", "thick", "double", "hair", "mediumDashed", "dashDot",
                 "mediumDashDot", "dashDotDot", "mediumDashDotDot", "slantDashDot"]
PATTERNS = [None, "solid", "mediumGray", "darkGray", "lightGray", "darkHorizontal", "darkVertical", "darkDown",
            "darkUp", "darkGrid", "darkTrellis", "lightHorizontal", "lightVertical", "lightDown", "lightUp",
            "lightGrid", "lightTrellis", "gray125", "gray0625"]
HORIZONTAL = ["general", "left", "center", "right", "fill", "justify", "centerContinuous", "distributed"]
VERTICAL = ["top", "center", "bottom", "justify", "distributed"]
UNDERLINES = {0: None, 1: "single", 2: "double", 0x21: "singleAccounting", 0x22: "doubleAccounting"}


def write_formats(book):
    """Row n takes the n-th value of every enumeration."""
    sheet = book.addSheet("Formats")
    book.setRgbMode(True)
    for row in range(len(PATTERNS)):
        font = book.addFont()
        font.setName("Ünï & <code>")
        font.setSize(8 + row)
        font.setBold(row % 2)
        font.setScript(row % 3)
        font.setUnderline(list(UNDERLINES)[row % 5])
        font.setColor(book.colorPack(row, 2, 3))
        cell_format = book.addFormat()
        cell_format.setFont(font)
        cell_format.setNumFormat(book.addCustomNumFormat(f'0.0 "{row}€"'))
        cell_format.setLocked(row % 2)
        cell_format.setAlignH(row % len(HORIZONTAL))
        cell_format.setAlignV(row % len(VERTICAL))
        cell_format.setRotation(row * 10)
        cell_format.setBorderDiagonalStyle(celvo.BORDERSTYLE_THIN)
        cell_format.setBorderDiagonal(row % 4)
        cell_format.setBorderColor(0x405060)
        cell_format.setBorder(row % len(BORDER_STYLES))
        cell_format.setPatternBackgroundColor(0xA0B0C0)
        cell_format.setPatternForegroundColor(0x102030)
        cell_format.setFillPattern(row)
        sheet.writeNum(row, 0, row, cell_format)
        sheet.writeNum(row, 1, row, book.addFormat(cell_format))
    text = book.addRichString()
    text.addText("rich ", font)
    text.addText("<text>")
    sheet.writeRichStr(0, 2, text)


@pytest.mark.parametrize("form", "AW")
def test_openpyxl_reads_formats_and_their_copies(form, tmp_path):
    book = celvo.new_book("xlsx", form)
    write_formats(book)
    path = book.save_as(tmp_path / "formats.xlsx")

    sheet = openpyxl.load_workbook(path)["Formats"]
    assert sheet["C1"].value == "rich <text>"
    for row, pattern in enumerate(PATTERNS):
        for cell in sheet[row + 1][:2]:
            font, border, alignment = cell.font, cell.border, cell.alignment
            assert (font.name, font.sz, font.b) == ("Ünï & <code>", 8 + row, row % 2)
            assert (font.color.rgb, font.u) == (f"FF{row:02X}0203", list(UNDERLINES.values())[row % 5])
            assert font.vertAlign == [None, "superscript", "subscript"][row % 3]
            assert (cell.number_format, cell.protection.locked) == (f'0.0 "{row}€"', row % 2)
            assert (alignment.horizontal, alignment.vertical) == (HORIZONTAL[row % 8], VERTICAL[row % 5])
            assert alignment.textRotation == row * 10
            for side in border.left, border.right, border.top, border.bottom:
                assert (side.style, side.color.rgb) == (BORDER_STYLES[row % 14], "FF405060")
            assert border.diagonalDown + 2 * border.diagonalUp == row % 4
            assert cell.fill.patternType == pattern
            assert not pattern or (cell.fill.fgColor.rgb, cell.fill.bgColor.rgb) == ("FF102030", "FFA0B0C0")
    assert readers.schema_errors(path) == {}


@corpus.for_each_file("xlsx", having=["strict"])
def test_formats_added_to_a_strict_book_are_valid(path, tmp_path):
    book = celvo.load(path)
    write_formats(book)
    assert readers.schema_errors(book.save_as(tmp_path / path.name)).keys() <= readers.schema_errors(path).keys()


@corpus.for_each_file("xlsx", having=["rich text"])
def test_loaded_formats_read_as_in_openpyxl(path):
    if "xl/styles.xml" not in zipfile.ZipFile(path).namelist():
        pytest.skip("openpyxl looks for the styles nowhere else")
    expected = openpyxl.load_workbook(path, read_only=True)
    book = celvo.load(path)
    for index, style in enumerate(expected._cell_styles[:book.formatSize()]):
        actual = book.format(index)
        font, alignment = expected._fonts[style.fontId], expected._alignments[style.alignmentId]
        assert (actual.font().bold(), actual.font().italic()) == (bool(font.b), bool(font.i))
        assert font.sz is None or actual.font().size() == int(font.sz)
        assert font.name is None or actual.font().name() == font.name
        assert HORIZONTAL[actual.alignH()] == (alignment.horizontal or "general")
        assert actual.wrap() == bool(alignment.wrap_text)
        if style.borderId:
            assert BORDER_STYLES[actual.borderTop()] == getattr(expected._borders[style.borderId].top, "style", None)
        if style.fillId:
            assert PATTERNS[actual.fillPattern()] == getattr(expected._fills[style.fillId], "patternType", None)
        if style.numFmtId >= 164:
            assert book.customNumFormat(actual.numFormat()) == expected._number_formats[style.numFmtId - 164]

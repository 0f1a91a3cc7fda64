"""Column widths and row heights as other readers take them from saved files."""
import struct
import zipfile

import openpyxl
import pytest
from lxml import etree

import celvo
import readers
from test_xls_drawings import image_bytes

ROW = 0x208
SVG = "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
STYLE = "urn:oasis:names:tc:opendocument:xmlns:style:1.0"
TABLE = "urn:oasis:names:tc:opendocument:xmlns:table:1.0"
WIDTHS = [float("inf"), 1e300, 1e10, 300, 256, 255, 100]
# The width that a column of 255 characters is saved with, and what readers show for it.
WIDEST_XML = 255.7109375


@pytest.mark.parametrize("family", ["xls", "xlsx"])
def test_no_reader_sees_a_column_wider_than_255_characters(family, tmp_path):
    book = celvo.new_book(family)
    sheet = book.addSheet("Widths")
    sheet.writeStr(0, 0, "W" * 4000)
    for col, width in enumerate(WIDTHS, 1):
        sheet.setCol(col, col, width)
    sheet.setCol(0, 0, -1)
    path = book.save_as(tmp_path / f"widths.{family}")

    if family == "xls":
        widths = readers.open_xls(path, formatting_info=True).sheet_by_index(0).colinfo_map
        assert [widths[col].width for col in range(len(WIDTHS) + 1)] == [65463] * 7 + [25783]
    else:
        columns = openpyxl.load_workbook(path)["Widths"].column_dimensions
        assert [columns[letter].width for letter in "ABCDEFGH"] == [WIDEST_XML] * 7 + [100.7109375]

    converted = readers.libreoffice_convert([path], "xlsx", tmp_path / "converted")[0]
    shown = widths_by_column(openpyxl.load_workbook(converted)["Widths"])
    assert all(abs(shown[col] - WIDEST_XML) < 0.01 for col in range(1, 8)), shown
    assert abs(shown[8] - 100.71) < 0.01, shown


def widths_by_column(sheet):
    """The width of each column from 1, where a range of columns gives one."""
    return {col: each.width for each in sheet.column_dimensions.values() for col in range(each.min, each.max + 1)}


def with_high_bits(file, heights):
    """The file with the height of each ROW record for a row of `heights` replaced."""
    data = bytearray(file)
    start = 0
    while (start := data.find(struct.pack("<HH", ROW, 16), start)) >= 0:
        row = struct.unpack_from("<H", data, start + 4)[0]
        if row in heights:
            struct.pack_into("<H", data, start + 10, heights[row])
        start += 4
    return bytes(data)


def test_a_row_whose_height_has_bit_15_set_is_as_high_as_its_low_bits(tmp_path):
    book = celvo.new_book("xls")
    sheet = book.addSheet("Rows")
    for row in range(4):
        sheet.writeNum(row, 0, row)
    sheet.setRow(1, 12.1)
    plain = tmp_path / "plain.xls"
    book.save_as(plain)
    loaded = tmp_path / "loaded.xls"
    loaded.write_bytes(with_high_bits(plain.read_bytes(), {0: 0x80FF, 1: 0x80F2}))

    book = celvo.load(loaded)
    sheet = book.getSheet(0)
    assert [sheet.rowHeight(row) for row in range(3)] == [12.75, 12.1, 12.75]
    picture = image_bytes("PNG", (255, 0, 0), (30, 40))
    sheet.setPicture(0, 1, book.addPicture2(picture, len(picture)), 1.0)
    path = book.save_as(tmp_path / "placed.xls")

    heights = {struct.unpack_from("<H", body)[0]: struct.unpack_from("<H", body, 6)[0]
               for record_id, body in readers.records_of(path) if record_id == ROW}
    assert (heights[0], heights[1]) == (0x80FF, 0x80F2)
    rows = readers.open_xls(path, formatting_info=True).sheet_by_index(0).rowinfo_map
    assert (rows[0].height, rows[1].height) == (255, 242)

    with zipfile.ZipFile(readers.libreoffice_convert([path], "ods", tmp_path / "converted")[0]) as converted:
        content = etree.fromstring(converted.read("content.xml"))
    height = content.find(".//{*}frame").get(f"{{{SVG}}}height")
    assert abs(inches(height) - 40 / 96) < 0.01, height
    # The row whose height was chosen keeps it; LibreOffice fits the others to their text.
    row_heights = {style.get(f"{{{STYLE}}}name"): style.find("{*}table-row-properties").get(f"{{{STYLE}}}row-height")
                   for style in content.iter(f"{{{STYLE}}}style") if style.get(f"{{{STYLE}}}family") == "table-row"}
    second_row = content.findall(".//{*}table-row")[1]
    assert abs(inches(row_heights[second_row.get(f"{{{TABLE}}}style-name")]) - 12.1 / 72) < 0.002


def inches(length):
    """An OpenDocument length in inches."""
    for unit, per_inch in (("in", 1), ("cm", 2.54), ("mm", 25.4), ("pt", 72)):
        if length.endswith(unit):
            return float(length[:-len(unit)]) / per_inch
    raise ValueError(length)

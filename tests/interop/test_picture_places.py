"""Where readers draw the pictures that a new book places on its cells."""
import io
import re

import openpyxl
import pytest
from lxml import etree
from PIL import Image

import celvo
import packages
import readers

NS = {"table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
      "draw": "urn:oasis:names:tc:opendocument:xmlns:drawing:1.0",
      "style": "urn:oasis:names:tc:opendocument:xmlns:style:1.0",
      "svg": "urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"}
PIXELS_PER = {"in": 96, "cm": 96 / 2.54, "mm": 96 / 25.4, "pt": 96 / 72}
EMU_PER_PIXEL = 9525

# The cells, picture sizes and offsets in pixels; a scale places by the picture's own size, 120 by 60.
PLACES = [((0, 0), {"scale": 1.0}), ((4, 3), {"size": (150, 80), "offsets": (10, 5)}),
          ((2, 10), {"scale": 0.5, "offsets": (8, 4)}), ((20, 6), {"size": (200, 100)})]


def book_with_pictures(family, resized):
    book = celvo.new_book(family)
    sheet = book.addSheet("Pictures")
    if resized:
        for col, width in ((3, 20.0), (10, 12.0)):
            sheet.setCol(col, col, width)
        for row, height in ((4, 40.0), (20, 30.0)):
            sheet.setRow(row, height)
    image = io.BytesIO()
    Image.new("RGB", (120, 60), "red").save(image, "png", dpi=(96, 96))
    picture = book.check(book.addPicture2(image.getvalue(), len(image.getvalue())) + 1) - 1
    for (row, col), how in PLACES:
        offset_x, offset_y = how.get("offsets", (0, 0))
        if "scale" in how:
            sheet.setPicture(row, col, picture, how["scale"], offset_x, offset_y)
        else:
            sheet.setPicture2(row, col, picture, *how["size"], offset_x, offset_y)
        assert book.errorMessage() == "ok"
    return book, sheet


def pixels(length):
    number, unit = re.fullmatch(r"(-?[\d.]+)([a-z]+)", length).groups()
    return float(number) * PIXELS_PER[unit]


def repeated(element, what):
    return int(element.get(f"{{{NS['table']}}}number-{what}-repeated", "1"))


def drawn_by_libreoffice(path, folder):
    """The lengths of the columns and rows of the first sheet, and its pictures: the cell of each, its place in that
    cell and its size, in pixels, as LibreOffice lays them out."""
    [converted] = readers.libreoffice_convert([path], "fods", folder)
    root = etree.parse(str(converted)).getroot()
    lengths = {}
    for style in root.iterfind(".//style:style", NS):
        properties = style.find("style:table-column-properties", NS)
        properties = properties if properties is not None else style.find("style:table-row-properties", NS)
        if properties is not None:
            length = properties.get(f"{{{NS['style']}}}column-width", properties.get(f"{{{NS['style']}}}row-height"))
            lengths[style.get(f"{{{NS['style']}}}name")] = pixels(length)
    table = root.find(".//table:table", NS)
    style_of = lambda element: lengths[element.get(f"{{{NS['table']}}}style-name")]
    columns = [style_of(column) for column in table.iterfind(".//table:table-column", NS)
               for _ in range(min(repeated(column, "columns"), 64))]
    rows, frames = [], []
    for row in table.iterfind(".//table:table-row", NS):
        col = 0
        for cell in row:
            for frame in cell.iterfind("draw:frame", NS):
                place = [pixels(frame.get(f"{{{NS['svg']}}}{name}")) for name in ("x", "y", "width", "height")]
                frames.append(((len(rows), col), place))
            col += repeated(cell, "columns")
        rows += [style_of(row)] * min(repeated(row, "rows"), 64)
    return columns, rows, frames


def far_corner(sheet, index):
    """A picture's cells, its offsets into them and its offsets into the cell of its bottom right corner, as the
    library reports them."""
    _, row_top, col_left, row_bottom, col_right, width, height, offset_x, offset_y = sheet.out.getPicture(index)
    end_x = offset_x + width - sum(sheet.colWidthPx(col) for col in range(col_left, col_right))
    end_y = offset_y + height - sum(sheet.rowHeightPx(row) for row in range(row_top, row_bottom))
    return (row_top, col_left, offset_x, offset_y), (row_bottom, col_right, end_x, end_y)


@pytest.mark.parametrize("resized", [False, True], ids=["default sizes", "resized"])
@pytest.mark.parametrize("family", ["xlsx", "xls"])
def test_libreoffice_draws_new_pictures_on_the_cells_and_at_the_sizes_that_the_library_reports(family, resized,
                                                                                            tmp_path):
    book, sheet = book_with_pictures(family, resized)
    # LibreOffice writes a picture of a row without values into that row's second cell, wherever it stands.
    for (row, _), _ in PLACES:
        sheet.writeNum(row, 40, 1.0)
    columns, rows, frames = drawn_by_libreoffice(book.save_as(tmp_path / f"pictures.{family}"), tmp_path / "out")
    assert len(frames) == len(PLACES)

    def on_screen(line, offset, lengths, ours):
        """Where LibreOffice draws an offset into a column or row. A binary anchor holds it as a share of the line
        (OfficeArtClientAnchorSheet of [MS-XLS]), an XML one as a length."""
        share = lengths[line] / ours(line) if family == "xls" else 1
        return sum(lengths[:line]) + offset * share

    corners = [far_corner(sheet, index) for index in range(sheet.pictureSize())]
    assert sorted(cell for cell, _ in frames) == sorted(start[:2] for start, _ in corners) == sorted(
        cell for cell, _ in PLACES)
    for (row, col), (x, y, width, height) in frames:
        [((top, left, offset_x, offset_y), (bottom, right, end_x, end_y))] = [
            corner for corner in corners if corner[0][:2] == (row, col)]
        drawn = [sum(columns[:col]) + x, sum(rows[:row]) + y, width, height]
        start_x = on_screen(left, offset_x, columns, sheet.colWidthPx)
        start_y = on_screen(top, offset_y, rows, sheet.rowHeightPx)
        reported = [start_x, start_y, on_screen(right, end_x, columns, sheet.colWidthPx) - start_x,
                    on_screen(bottom, end_y, rows, sheet.rowHeightPx) - start_y]
        assert drawn == pytest.approx(reported, abs=2), ((row, col), drawn, reported)


def column_pixels(worksheet, col):
    """A column's width by the XML file's own rule for a maximum digit width of 7 pixels (ECMA-376 18.3.1.13)."""
    dimension = worksheet.column_dimensions.get(openpyxl.utils.get_column_letter(col + 1))
    if dimension is None or not dimension.customWidth:
        return 64
    return int((256 * dimension.width + int(128 / 7)) / 256 * 7)


def row_pixels(worksheet, row):
    dimension = worksheet.row_dimensions.get(row + 1)
    return int((dimension.height if dimension is not None and dimension.height else 15) * 96 / 72)


@pytest.mark.parametrize("resized", [False, True], ids=["default sizes", "resized"])
def test_the_transform_of_a_new_xml_picture_gives_the_place_and_size_of_its_anchor(resized, tmp_path):
    book, sheet = book_with_pictures("xlsx", resized)
    Image.new("RGB", (40, 20)).save(tmp_path / "linked.png", dpi=(96, 96))
    sheet.setPicture(6, 1, book.check(book.addPictureAsLink(str(tmp_path / "linked.png"), 0) + 1) - 1, 1.0)
    # The anchors stay in their cells, which grow after the placement.
    sheet.setCol(0, 0, 15.0)
    sheet.setRow(1, 25.0)
    path = book.save_as(tmp_path / "pictures.xlsx")
    worksheet = openpyxl.load_workbook(path).active
    anchors = packages.parse(packages.parts_of(path)["xl/drawings/drawing1.xml"])
    assert len(anchors) == len(PLACES) + 1
    for anchor in anchors:
        corners = []
        for marker in (anchor.find("{*}from"), anchor.find("{*}to")):
            col, col_offset, row, row_offset = (int(marker.find(f"{{*}}{name}").text)
                                                for name in ("col", "colOff", "row", "rowOff"))
            corners.append((sum(column_pixels(worksheet, each) for each in range(col)) * EMU_PER_PIXEL + col_offset,
                            sum(row_pixels(worksheet, each) for each in range(row)) * EMU_PER_PIXEL + row_offset))
        (left, top), (right, bottom) = corners
        offset, extent = anchor.find("{*}pic/{*}spPr/{*}xfrm/{*}off"), anchor.find("{*}pic/{*}spPr/{*}xfrm/{*}ext")
        assert [int(offset.get("x")), int(offset.get("y")), int(extent.get("cx")), int(extent.get("cy"))] == [
            left, top, right - left, bottom - top]

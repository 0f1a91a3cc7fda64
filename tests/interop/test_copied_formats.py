"""Indents and font sizes, set and copied between books of both families, as xlrd and openpyxl read them."""
import openpyxl
import pytest

import celvo
import readers

FAMILIES = ["xls", "xlsx"]
LARGEST_INDENT = {"xls": 15, "xlsx": 255}
INDENTS = [*range(256), 256, 1000, 2**31 - 1, -1]
# Sizes in points that a file can give a font, though `setSize` takes whole points.
SIZES = [8.5, 11.95, 10.25, 409.55, 13.95, 8.33, 1.05]


def indents_read(path, family, col):
    if family == "xls":
        book = readers.open_xls(path, formatting_info=True)
        sheet = book.sheet_by_index(0)
        return [book.xf_list[sheet.cell_xf_index(row, col)].alignment.indent_level for row in range(sheet.nrows)]
    sheet = openpyxl.load_workbook(path).worksheets[0]
    return [row[col].alignment.indent for row in sheet.iter_rows()]


def sizes_read(path, family, col):
    if family == "xls":
        book = readers.open_xls(path, formatting_info=True)
        sheet = book.sheet_by_index(0)
        fonts = [book.font_list[book.xf_list[sheet.cell_xf_index(row, col)].font_index] for row in range(sheet.nrows)]
        return [font.height / 20 for font in fonts]
    sheet = openpyxl.load_workbook(path).worksheets[0]
    return [row[col].font.sz for row in sheet.iter_rows()]


@pytest.mark.parametrize("target", FAMILIES)
def test_indents_read_back_as_asked_or_as_the_largest_that_the_file_holds(target, tmp_path):
    """Column A is set, B copied from a book of the same family and C from one of the other."""
    book = celvo.new_book(target)
    sheet = book.addSheet("Indents")
    other = "xlsx" if target == "xls" else "xls"
    sources = {family: celvo.new_book(family) for family in FAMILIES}
    for row, indent in enumerate(INDENTS):
        cell_format = book.addFormat()
        cell_format.setIndent(indent)
        sheet.writeNum(row, 0, indent, cell_format)
        for col, family in ((1, target), (2, other)):
            original = sources[family].addFormat()
            original.setIndent(indent)
            sheet.writeNum(row, col, indent, book.addFormat(original))
    path = book.save_as(tmp_path / f"indents.{target}")

    shown = [min(max(indent, 0), LARGEST_INDENT[target]) for indent in INDENTS]
    assert indents_read(path, target, 0) == shown
    assert indents_read(path, target, 1) == shown
    assert indents_read(path, target, 2) == [min(indent, LARGEST_INDENT[other]) for indent in shown]


def as_stored(size, family):
    """A binary file holds a size to the nearest twentieth of a point."""
    return round(size * 20) / 20 if family == "xls" else size


def copied(source_path, target, folder):
    """A book of the target family whose column A copies the formats of the source's column A, and whose column B
    takes copies of their fonts."""
    source = celvo.load(source_path)
    book = celvo.new_book(target)
    sheet = book.addSheet("Sizes")
    for row in range(len(SIZES)):
        original = source.getSheet(0).cellFormat(row, 0)
        sheet.writeNum(row, 0, row, book.addFormat(original))
        with_font = book.addFormat()
        book.check(with_font.setFont(book.addFont(original.font())))
        sheet.writeNum(row, 1, row, with_font)
    return book.save_as(folder / f"{source_path.stem}-to-{target}.{target}")


def test_copied_font_sizes_keep_their_fraction(tmp_path):
    written = openpyxl.Workbook()
    for row, size in enumerate(SIZES, start=1):
        written.active.cell(row, 1, row).font = openpyxl.styles.Font(sz=size)
    written.save(tmp_path / "openpyxl.xlsx")

    # From the file that openpyxl wrote, then from the binary book that the library made of it.
    for source_family, source in (("xlsx", tmp_path / "openpyxl.xlsx"), ("xls", tmp_path / "openpyxl-to-xls.xls")):
        for target in ("xls", "xlsx"):
            path = copied(source, target, tmp_path)
            expected = [as_stored(as_stored(size, source_family), target) for size in SIZES]
            assert sizes_read(path, target, 0) == expected, (source_family, target)
            assert sizes_read(path, target, 1) == expected, (source_family, target)

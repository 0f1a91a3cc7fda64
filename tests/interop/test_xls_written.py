"""Binary books made through the A and W functions, as xlrd and LibreOffice read them."""
import struct

import olefile
import openpyxl
import pytest
import xlrd

import celvo
import readers

NAMES = ["Données", "Лист 二", "Fun 😀"]
SHORT_TEXTS = ["plain", "Zürich", "Привет, 世界", "a😀b", "two\nlines"]
# The limit of 32,767 counts the bytes of a narrow text, and the 16-bit units of a wide one.
TEXTS = {"A": [*SHORT_TEXTS, "x" * 32767, "Ж" * 16383, "😀" * 8191],
         "W": [*SHORT_TEXTS, "x" * 32767, "Ж" * 32767, "😀" * 16383]}
NUMBERS = [0, -1, 0.25, 1234567.891, 1e300, -2 ** 29, 2 ** 53]


def fill(book, texts):
    values, styled, _ = (book.check(book.addSheet(name)) for name in NAMES)
    for row, text in enumerate(texts):
        book.check(values.writeStr(row, 0, text))
    for row, number in enumerate(NUMBERS):
        book.check(values.writeNum(row, 1, number))
    values.writeBool(0, 2, True)

    font = book.addFont()
    font.setName("宋体")
    font.setSize(14)
    font.setBold(True)
    font.setColor(book.colorPack(18, 52, 86))
    style = book.addFormat()
    style.setFont(font)
    style.setNumFormat(book.addCustomNumFormat('0.0 "кг"'))
    style.setAlignH(celvo.ALIGNH_CENTER)
    style.setWrap(True)
    style.setBorderTop(celvo.BORDERSTYLE_THICK)
    style.setFillPattern(celvo.FILLPATTERN_SOLID)
    style.setPatternForegroundColor(book.colorPack(250, 240, 1))
    styled.writeNum(0, 0, 2.5, style)

    date = book.addFormat()
    date.setNumFormat(celvo.NUMFORMAT_DATE)
    styled.writeNum(1, 0, book.datePack(2024, 2, 29), date)

    rich = book.addRichString()
    rich.addText("😀 bold", font)
    rich.addText(" usual", book.font(0))
    book.check(styled.writeRichStr(2, 0, rich))


@pytest.fixture(scope="module")
def written(tmp_path_factory):
    """The path of the same workbook for each form, and of what LibreOffice makes of it."""
    folder = tmp_path_factory.mktemp("written")
    paths = []
    for form in "AW":
        book = celvo.new_book("xls", form)
        fill(book, TEXTS[form])
        paths.append(book.save_as(folder / f"{form}.xls"))
    return dict(zip("AW", zip(paths, readers.libreoffice_convert(paths, "xlsx", folder))))


@pytest.mark.parametrize("form", "AW")
def test_xlrd_reads_the_values_formats_and_names(written, form):
    book = readers.open_xls(written[form][0], formatting_info=True)
    values, styled, _ = book.sheets()
    assert book.sheet_names() == NAMES
    assert values.col_values(0) == TEXTS[form]
    assert values.col_values(1)[:len(NUMBERS)] == NUMBERS
    assert (values.cell_type(0, 2), values.cell_value(0, 2)) == (xlrd.XL_CELL_BOOLEAN, 1)

    style = book.xf_list[styled.cell_xf_index(0, 0)]
    font = book.font_list[style.font_index]
    assert (font.name, font.height, font.weight, book.colour_map[font.colour_index]) == ("宋体", 280, 700, (18, 52, 86))
    assert book.format_map[style.format_key].format_str == '0.0 "кг"'
    assert (style.alignment.hor_align, style.alignment.text_wrapped, style.border.top_line_style) == (2, 1, 5)
    assert book.colour_map[style.background.pattern_colour_index] == (250, 240, 1)
    assert styled.cell_type(1, 0) == xlrd.XL_CELL_DATE
    assert xlrd.xldate_as_tuple(styled.cell_value(1, 0), book.datemode)[:3] == (2024, 2, 29)
    assert styled.cell_value(2, 0) == "😀 bold usual"
    assert styled.rich_text_runlist_map[2, 0] == [(0, style.font_index), (7, 0)]


@pytest.mark.parametrize("form", "AW")
def test_libreoffice_reads_the_values_formats_and_names(written, form):
    book = openpyxl.load_workbook(written[form][1], data_only=True)
    values, styled, _ = book.worksheets
    assert book.sheetnames == NAMES
    assert [cell.value for cell in values["A"]] == TEXTS[form]
    assert [cell.value for cell in values["B"]][:len(NUMBERS)] == pytest.approx(NUMBERS, rel=1e-14)

    cell = styled["A1"]
    assert (cell.font.name, cell.font.size, cell.font.bold, cell.font.color.rgb) == ("宋体", 14, True, "FF123456")
    assert (cell.alignment.horizontal, cell.alignment.wrap_text, cell.border.top.style) == ("center", True, "thick")
    assert cell.fill.fgColor.rgb == "FFFAF001"
    assert "кг" in cell.number_format
    assert styled["A2"].value.timetuple()[:3] == (2024, 2, 29)
    assert styled["A3"].value == "😀 bold usual"


def test_a_file_that_needs_a_difat_sector(tmp_path):
    texts = [f"{row} " + "x" * 200 for row in range(20000)]
    book = celvo.new_book("xls")
    sheet = book.addSheet("Large")
    for row, text in enumerate(texts):
        sheet.writeStr(row, 0, text)
    path = book.save_as(tmp_path / "large.xls")
    difat_sectors, = struct.unpack_from("<I", path.read_bytes(), 72)
    assert difat_sectors > 0

    assert readers.open_xls(path).sheet_by_index(0).col_values(0) == texts
    converted, = readers.libreoffice_convert([path], "csv:Text - txt - csv (StarCalc):44,34,76", tmp_path)
    assert converted.read_text(encoding="utf-8").splitlines() == texts
    assert celvo.load(path).getSheet(0).readStr(19999, 0) == texts[-1]


def loaded_with_changed_globals(tmp_path, change):
    """A book loaded from a saved one whose globals records `change(id, body)` replaces, each by one of its size."""
    book = celvo.new_book("xls")
    book.addSheet("Only")
    path = book.save_as(tmp_path / "plain.xls")
    with olefile.OleFileIO(str(path)) as container:
        stream = bytearray(container.openstream("Workbook").read())
    position = 0
    while position + 4 <= len(stream):
        record_id, size = struct.unpack_from("<HH", stream, position)
        if record_id == 0x000A:
            break
        new_id, body = change(record_id, bytes(stream[position + 4:position + 4 + size]))
        assert len(body) == size
        stream[position:position + 4 + size] = struct.pack("<HH", new_id, size) + body
        position += 4 + size
    with olefile.OleFileIO(str(path), write_mode=True) as container:
        container.write_stream("Workbook", bytes(stream))
    return celvo.load(path)


def test_cells_of_a_book_loaded_with_few_formats_and_a_lost_window_read_back(tmp_path):
    xfs = iter(range(100))
    unknown = 0x0088

    def change(record_id, body):
        if record_id == 0x00E0 and next(xfs) >= 3 or record_id == 0x0293:
            return unknown, body
        if record_id == 0x003D:
            return record_id, body[:10] + struct.pack("<HH", 5, 7) + body[14:]
        return record_id, body

    def fill(book):
        sheet = book.getSheet(0) or book.addSheet("Only")
        book.check(sheet.writeNum(0, 0, 2.5))
        book.check(sheet.writeStr(1, 0, "text"))
        book.check(sheet.writeBool(2, 0, True))

    book = loaded_with_changed_globals(tmp_path, change)
    assert book.activeSheet() == 0
    fill(book)
    path = book.save_as(tmp_path / "edited.xls")
    sound = celvo.new_book("xls")
    fill(sound)

    window, = (body for record_id, body in readers.records_of(path) if record_id == 0x003D)
    assert struct.unpack_from("<HH", window, 10) == (0, 0)
    read = readers.open_xls(path, formatting_info=True)
    cells = read.sheet_by_index(0)
    assert [cells.cell_value(row, 0) for row in range(3)] == [2.5, "text", 1]
    assert all(cells.cell_xf_index(row, 0) < len(read.xf_list) for row in range(3))
    converted, expected = readers.libreoffice_convert([path, sound.save_as(tmp_path / "sound.xls")],
                                                      "csv:Text - txt - csv (StarCalc):44,34,76", tmp_path)
    assert converted.read_text(encoding="utf-8") == expected.read_text(encoding="utf-8")


def test_formats_added_to_a_book_whose_style_and_parent_name_formats_it_lacks_become_neither(tmp_path):
    """The built-in style Currency [0] names format 60 and the default cell format's parent is 61, in a book of 21
    formats; 50 cell formats of m/d/yy are added."""
    xfs = iter(range(100))

    def change(record_id, body):
        if record_id == 0x00E0 and next(xfs) == 15:
            return record_id, body[:4] + struct.pack("<H", 61 << 4 | 1) + body[6:]
        if record_id == 0x0293 and body[2] == 7:
            return record_id, struct.pack("<H", 0x8000 | 60) + body[2:]
        return record_id, body

    book = loaded_with_changed_globals(tmp_path, change)
    sheet = book.getSheet(0)
    for row in range(50):
        added = book.addFormat()
        added.setNumFormat(celvo.NUMFORMAT_DATE)
        book.check(sheet.writeNum(row, 0, 45000 + row, added))
    path = book.save_as(tmp_path / "added.xls")

    read = readers.open_xls(path, formatting_info=True)
    assert len(read.xf_list) == 71
    assert all(read.xf_list[xf].is_style for _, xf in read.style_name_map.values())
    assert "Currency [0]" not in read.style_name_map
    assert read.xf_list[15].parent_style_index == 0
    assert all(read.xf_list[xf.parent_style_index].is_style for xf in read.xf_list if not xf.is_style)
    assert read.sheet_by_index(0).col_values(0) == [45000 + row for row in range(50)]


def test_libreoffice_keeps_hidden_the_sheets_that_moves_and_deletions_leave_at_the_active_tab(tmp_path):
    book = celvo.new_book("xls")
    for name in "WXYZ":
        book.addSheet(name)
    book.check(book.getSheet(1).setHidden(celvo.SHEETSTATE_HIDDEN))
    book.setActiveSheet(1)
    book.setActiveSheet(2)
    book.check(book.moveSheet(2, 0))
    book.setActiveSheet(1)
    book.check(book.delSheet(1))
    [converted] = readers.libreoffice_convert([book.save_as(tmp_path / "hidden.xls")], "xlsx", tmp_path / "out")
    workbook = openpyxl.load_workbook(converted)
    assert [(sheet.title, sheet.sheet_state) for sheet in workbook.worksheets] == [
        ("Y", "visible"), ("X", "hidden"), ("Z", "visible")]
    assert workbook.active.title == "Z"

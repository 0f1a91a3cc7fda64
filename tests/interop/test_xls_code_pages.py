"""The 8-bit texts of BIFF5 books read as xlrd reads them, in the code page that their CODEPAGE record names."""
import os
import struct
import zipfile
from pathlib import Path

import olefile
import openpyxl
import pytest
from lxml import etree

import celvo
import corpus
import readers
from test_xls_corpus import celvo_values, xlrd_values

BOF, EOF = 0x0809, 0x000A
BIFF5 = 0x0500
CODECS = {10000: "mac_roman", 1361: "johab"}


def record(record_id, body):
    return struct.pack("<HH", record_id, len(body)) + body


def note_records(row, col, data):
    """A BIFF5 comment: the first NOTE counts the whole text and holds 2,048 bytes of it, each NOTE of row 0xFFFF
    after it the next piece, with the count of that piece."""
    pieces = [data[at:at + 2048] for at in range(0, len(data), 2048)]
    yield record(0x001C, struct.pack("<3H", row, col, len(data)) + pieces[0])
    for piece in pieces[1:]:
        yield record(0x001C, struct.pack("<3H", 0xFFFF, 0, len(piece)) + piece)


def biff5_stream(code_page, sheets, formats, fonts, notes=None):
    """A BIFF5 workbook stream: `sheets` maps each sheet's name to its texts, one a row, each a label, a formula's
    string and result (for a text of one byte a character), and a label with a run of fonts; the first sheet has the
    comments of `notes`, which maps a cell to its text."""
    codec = CODECS.get(code_page, f"cp{code_page}")

    def stored(text, count):
        data = text.encode(codec)
        return struct.pack(count, len(data)) + data

    def substream(kind, records):
        return record(BOF, struct.pack("<4H", BIFF5, kind, 0, 0)) + b"".join(records) + record(EOF, b"")

    font_records = [record(0x0031, struct.pack("<5H4B", 200, 0, 0x7FFF, 400, 0, 0, 0, 0, 0) + stored(name, "<B"))
                    for name in fonts]
    format_records = [record(0x041E, struct.pack("<H", 164 + index) + stored(code, "<B"))
                      for index, code in enumerate(formats)]
    # A style and a cell format, [MS-XLS] 2.4.353 in the layout of BIFF5.
    xf_records = [record(0x00E0, struct.pack("<3H2BIi", 0, 0, 0xFFF5, 0x20, 0, 0, 0)),
                  record(0x00E0, struct.pack("<3H2BIi", 0, 164, 0x0001, 0x20, 0, 0, 0))]
    head = [record(0x0042, struct.pack("<H", code_page)), *font_records, *format_records, *xf_records]

    def cells(texts):
        for row, text in enumerate(texts):
            yield record(0x0204, struct.pack("<3H", row, 0, 1) + stored(text, "<H"))
            # xlrd counts the characters of a STRING record where every other count is one of bytes, so that it
            # cannot read one of two bytes a character.
            if len(text) == len(text.encode(codec)):
                token = b"\x17" + stored(text, "<B")
                yield record(0x0006, struct.pack("<3H6x2sHIH", row, 1, 1, b"\xFF\xFF", 0, 0, len(token)) + token)
                yield record(0x0207, stored(text, "<H"))
            yield record(0x00D6, struct.pack("<3H", row, 2, 1) + stored(text, "<H") + b"\x01\x00\x00")

    comments = [part for (row, col), text in (notes or {}).items() for part in note_records(row, col, text.encode(codec))]
    bodies = [substream(0x0010, [*cells(texts), *(comments if index == 0 else [])])
              for index, texts in enumerate(sheets.values())]
    directory_size = sum(4 + 7 + len(name.encode(codec)) for name in sheets)
    offset = 4 + 8 + sum(map(len, head)) + directory_size + 4
    directory = []
    for name, body in zip(sheets, bodies):
        directory.append(record(0x0085, struct.pack("<IBB", offset, 0, 0) + stored(name, "<B")))
        offset += len(body)
    return substream(0x0005, head + directory) + b"".join(bodies)


def compound_file(stream, path):
    """A compound file whose Workbook stream is `stream`, followed by zeros."""
    book = celvo.new_book("xls")
    sheet = book.addSheet("Room")
    for row in range(200):
        sheet.writeNum(row, 0, row)
    book.save_as(path)
    with olefile.OleFileIO(str(path)) as container:
        size = container.get_size("Workbook")
    assert len(stream) <= size
    with olefile.OleFileIO(str(path), write_mode=True) as container:
        container.write_stream("Workbook", stream + bytes(size - len(stream)))
    return path


def xlrd_texts(path):
    """The sheets with their cells, the custom number formats and the font names, as xlrd reads them."""
    book = readers.open_xls(path, formatting_info=True)
    formats = {key: value.format_str for key, value in book.format_map.items() if key >= 164}
    fonts = [font.name for font in book.font_list if font.name != "Dummy Font"]
    return xlrd_values(path), formats, fonts


def celvo_texts(book, format_keys):
    formats = {key: book.customNumFormat(key) for key in format_keys}
    fonts = [book.font(index).name() for index in range(book.fontSize())]
    return celvo_values(book), formats, fonts


BOOKS = {
    1251: {"sheets": {"Лист1": ["р.", "Итого: 1 234 руб.", "Ёлка"], "Ведомость": ["Январь"]},
           "formats": ['# ##0,00" р."', '0" шт."'], "fonts": ["Arial Cyr", "Шрифт"]},
    1257: {"sheets": {"Ūkis": ["Ąžuolas", "Šiauliai", "kaina €"]},
           "formats": ['#,##0.00 "€"', '0 "vnt."'], "fonts": ["Arial Baltic", "Šriftas"]},
    10000: {"sheets": {"Café": ["Müller • 5 ƒ", "π ≈ 3,14"]}, "formats": ['0.00 "¢"'], "fonts": ["Genève"]},
    # Two bytes a character, some with a trail byte in ASCII's range (ソ, 表, 許), and half-width katakana of one.
    932: {"sheets": {"売上表": ["ｶﾀｶﾅと漢字", "ソフト開発", "合計 ￥1,234"], "集計": ["東京都"]},
          "formats": ['#,##0"円"', '[$-411]ggge"年"m"月"d"日"'], "fonts": ["ＭＳ Ｐゴシック", "ＭＳ 明朝"]},
    936: {"sheets": {"工作表1": ["合计：人民币", "北京市"]}, "formats": ['0.00"元"'], "fonts": ["宋体", "黑体"]},
    949: {"sheets": {"시트1": ["합계 금액", "서울특별시"]}, "formats": ['#,##0"원"'], "fonts": ["굴림", "바탕"]},
    950: {"sheets": {"工作表1": ["總計：新臺幣", "許可證"], "報表": ["臺北市"]},
          "formats": ['#,##0"元"', '0.00" 許"'], "fonts": ["新細明體", "標楷體"]},
    1361: {"sheets": {"시트1": ["합계 금액", "C:\\자료"]}, "formats": ['#,##0\\ "원"'], "fonts": ["굴림"]},
}


@pytest.mark.parametrize("form", ["A", "W"])
@pytest.mark.parametrize("code_page", BOOKS)
def test_the_texts_of_a_biff5_book_are_those_that_xlrd_reads(code_page, form, tmp_path):
    path = compound_file(biff5_stream(code_page, **BOOKS[code_page]), tmp_path / f"{code_page}.xls")
    expected = xlrd_texts(path)
    sheets, formats, fonts = expected
    assert [name for name, _ in sheets] == list(BOOKS[code_page]["sheets"])
    assert list(formats.values()) == BOOKS[code_page]["formats"]
    assert fonts == BOOKS[code_page]["fonts"]
    assert celvo_texts(celvo.load(path, form), formats) == expected


@pytest.mark.parametrize("target", ["xls", "xlsx"])
@pytest.mark.parametrize("code_page", [932, 950, 1251])
def test_a_format_copied_from_a_biff5_book_keeps_its_texts(code_page, target, tmp_path):
    texts = BOOKS[code_page]
    source = celvo.load(compound_file(biff5_stream(code_page, **texts), tmp_path / f"{code_page}.xls"))
    book = celvo.new_book(target)
    sheet = book.addSheet("Sheet1")
    sheet.writeNum(0, 0, 1, book.addFormat(source.format(1)))
    path = book.save_as(tmp_path / f"copy.{target}")
    if target == "xls":
        read = readers.open_xls(path, formatting_info=True)
        xf = read.xf_list[read.sheet_by_index(0).cell_xf_index(0, 0)]
        assert read.font_list[xf.font_index].name == texts["fonts"][0]
        assert read.format_map[xf.format_key].format_str == texts["formats"][0]
    else:
        cell = openpyxl.load_workbook(path).worksheets[0]["A1"]
        assert (cell.font.name, cell.number_format) == (texts["fonts"][0], texts["formats"][0])


HEBREW = {"sheets": {"גיליון1": ["שלום"]}, "formats": ['0.00 "₪"'], "fonts": ["Arial"]}
# More than two pieces; in the code pages of two bytes a character each boundary of a piece falls inside one, the
# first one's trail byte being 0x5C, the backslash of ASCII.
LONG_COMMENTS = {1251: "Примечание " * 400, 1255: "הערה " * 900, 932: "ABCDEFG" + "ソフトの注釈" * 400,
                 950: "xyz" + "註解許可" * 600}


@pytest.mark.parametrize("form", ["A", "W"])
@pytest.mark.parametrize("code_page", LONG_COMMENTS)
def test_a_long_biff5_comment_reads_whole_and_saves_whole_in_a_binary_book(code_page, form, tmp_path):
    text = LONG_COMMENTS[code_page]
    data = text.encode(f"cp{code_page}")
    assert len(data) > 2 * 2048
    if code_page in (932, 950):
        with pytest.raises(UnicodeDecodeError):
            data[:2048].decode(f"cp{code_page}")
    path = long_comment_book(code_page, tmp_path)
    notes = {cell: note.text for cell, note in readers.open_xls(path).sheet_by_index(0).cell_note_map.items()}
    assert notes == {(1, 3): text, (4, 0): "short"}

    book = celvo.load(path, form)
    sheet = book.getSheet(0)
    assert [sheet.readComment(1, 3), sheet.readComment(4, 0), sheet.readComment(65535, 0)] == [text, "short", None]
    # A BIFF5 book is not saved, in its form or in BIFF8's; its comment goes into a book of today's form as any text.
    assert not book.save(str(tmp_path / "again.xls"))
    assert book.errorMessage() == "This file format isn't supported"
    saved = copied_comment(sheet.readComment(1, 3), form, tmp_path / "copy.xls")
    assert readers.open_xls(saved).sheet_by_index(0).cell_note_map[(1, 3)].text == text


def long_comment_book(code_page, folder):
    stream = biff5_stream(code_page, **BOOKS.get(code_page, HEBREW),
                          notes={(1, 3): LONG_COMMENTS[code_page], (4, 0): "short"})
    return compound_file(stream, folder / f"{code_page}.xls")


def copied_comment(text, form, path):
    """A binary book of today's form with `text` as the comment of D2."""
    copy = celvo.new_book("xls", form)
    copy.addSheet("Sheet1").writeComment(1, 3, text, "celvo", 300, 200)
    return copy.save_as(path)


def test_libreoffice_shows_the_long_comments_of_biff5_books_whole_once_saved(tmp_path):
    saved = [copied_comment(celvo.load(long_comment_book(code_page, tmp_path)).getSheet(0).readComment(1, 3), "A",
                            tmp_path / f"copy{code_page}.xls") for code_page in LONG_COMMENTS]
    shown = []
    for converted in readers.libreoffice_convert(saved, "ods", tmp_path / "converted"):
        with zipfile.ZipFile(converted) as package:
            content = etree.fromstring(package.read("content.xml"))
        shown.append(["\n".join("".join(part.itertext()) for part in comment.findall("{*}p"))
                      for comment in content.findall(".//{*}annotation")])
    assert shown == [[text] for text in LONG_COMMENTS.values()]


def is_biff5(path):
    try:
        _, body = next(readers.records_of(path))
        return struct.unpack_from("<H", body)[0] == BIFF5
    except Exception:  # not a compound file, or no workbook in it
        return False


def biff5_files():
    """The real books, also the damaged ones, whose globals are BIFF5's."""
    if not os.environ.get("CELVO_CORPUS"):
        return []
    root = Path(os.environ["CELVO_CORPUS"])
    return [path for folder in ("xls", "hostile") for path in sorted((root / folder).iterdir()) if is_biff5(path)]


@pytest.mark.parametrize("path", biff5_files(), ids=lambda path: path.name)
def test_the_texts_of_real_biff5_books_are_those_that_xlrd_reads(path):
    try:
        expected = xlrd_texts(path)
    except Exception as failure:  # xlrd refuses some of the hostile books
        pytest.skip(f"xlrd: {failure}")
    book = celvo.new_book("xls")
    if not book.load(str(path)):
        pytest.skip(f"refused: {book.errorMessage()}")
    assert celvo_texts(book, expected[1]) == expected

"""Every real binary workbook loads with the values that xlrd reads, and a save loses nothing."""
import itertools
import struct

import olefile
import xlrd

import celvo
import corpus
import readers

BOF, EOF, CONTINUE, FORMULA = 0x0809, 0x000A, 0x003C, 0x0006
DRAWING = (0x00EC, 0x00EB, 0x005D, 0x01B6)  # MSODRAWING, MSODRAWINGGROUP, OBJ, TXO

# The records that a save makes anew from the model, or does without; all others must come back byte for byte.
REWRITTEN = {
    BOF: "BOF", 0x0017: "EXTERNSHEET", 0x001A: "VERTICALPAGEBREAKS", 0x001B: "HORIZONTALPAGEBREAKS",
    0x005C: "WRITEACCESS", 0x007D: "COLINFO", 0x0085: "BOUNDSHEET8", 0x0086: "WRITEPROTECT", 0x00BD: "MULRK",
    0x00BE: "MULBLANK", 0x00D7: "DBCELL", 0x00E2: "INTERFACEEND", 0x00FC: "SST", 0x00FF: "EXTSST", 0x013D: "RRTABID",
    0x01C0: "EXCEL9FILE", 0x0200: "DIMENSIONS", 0x0208: "ROW", 0x020B: "INDEX", 0x0863: "BOOKEXT",
}

# The files with further records that do not come back as they were.
NORMALISED = {
    "poi-43493.xls": {0x0026, 0x00A0},  # four left margins, and a zoom of 100/100
    "poi-47245_test.xls": {0x0201},  # blanks for cells that a later record fills
    "poi-52447.xls": {0x0201},
    "poi-50426.xls": {0x00A0},  # a zoom of 10/10
    "poi-51670.xls": {0x0204},  # surplus bytes
    "poi-countblankExamples.xls": {0x0205},
    "poi-61045_govdocs1_626534.xls": {0x041E},  # a number format that is shorter than its count
    "poi-61287.xls": {0x0014, 0x0015},  # empty texts without their flags byte
    "poi-OddStyleRecord.xls": {0x0293},
}


def streams(path):
    with olefile.OleFileIO(str(path)) as file:
        return {"/".join(name): file.openstream(name).read() for name in file.listdir()}


def pop_workbook(all_streams):
    names = {name.lower(): name for name in all_streams}
    return all_streams.pop(names.get("workbook") or names["book"])


def substreams(stream):
    """The records of the globals and of each sheet, as lists of ids and bodies."""
    found, depth, position = [], 0, 0
    while position + 4 <= len(stream):
        record_id, size = struct.unpack_from("<HH", stream, position)
        if depth == 0:
            if record_id != BOF:
                break
            found.append([])
        depth += (record_id == BOF) - (record_id == EOF)
        found[-1].append((record_id, stream[position + 4:position + 4 + size]))
        position += 4 + size
    return found


def content(records):
    """What a save must keep of a substream, however it is cut into records. The drawing counts as one record."""
    drawing = (DRAWING[0], bytearray())
    joined, last = [drawing], None
    for record_id, body in records:
        if record_id == FORMULA:  # A save asks for the formula to be calculated again.
            body = body[:14] + bytes([body[14] | 1]) + body[15:]
        if record_id in DRAWING or record_id == EOF:  # The drawing may go on behind a chart.
            last = drawing
        elif record_id != CONTINUE:
            last = (record_id, bytearray())
            joined.append(last)
        last[1].extend(body)
    return {(record_id, bytes(body)) for record_id, body in joined if record_id not in REWRITTEN}


def xlrd_values(path):
    """The name and the filled cells of each worksheet; numbers are kept as text, so that a NaN equals itself."""
    def cells(sheet):
        return {(row, col): (xlrd.XL_CELL_NUMBER if kind == xlrd.XL_CELL_DATE else kind, str(value))
                for row in range(sheet.nrows)
                for col, (kind, value) in enumerate(zip(sheet.row_types(row), sheet.row_values(row)))
                if kind != xlrd.XL_CELL_EMPTY}
    return [(sheet.name, cells(sheet)) for sheet in readers.open_xls(path, ragged_rows=True).sheets()]


def celvo_values(book):
    def cells(sheet):
        read = {celvo.CELLTYPE_NUMBER: (xlrd.XL_CELL_NUMBER, sheet.readNum),
                celvo.CELLTYPE_STRING: (xlrd.XL_CELL_TEXT, sheet.readStr),
                celvo.CELLTYPE_BOOLEAN: (xlrd.XL_CELL_BOOLEAN, sheet.readBool),
                celvo.CELLTYPE_ERROR: (xlrd.XL_CELL_ERROR, sheet.readError)}
        cols = range(sheet.firstFilledCol(), sheet.lastFilledCol())
        cell_type, found = sheet.unchecked("cellType"), {}
        for row, col in itertools.product(range(sheet.firstFilledRow(), sheet.lastFilledRow()), cols):
            kind = cell_type(row, col)
            if kind in read:
                found[row, col] = (read[kind][0], str(read[kind][1](row, col)))
            elif kind == celvo.CELLTYPE_BLANK and sheet.isFormula(row, col):  # the result is the empty text
                found[row, col] = (xlrd.XL_CELL_TEXT, "")
        return found
    return [(book.getSheetName(index), cells(sheet)) for index, sheet in enumerate(book.sheets())
            if book.sheetType(index) == celvo.SHEETTYPE_SHEET]


@corpus.for_each_file("xls")
def test_the_values_are_those_of_xlrd_before_and_after_a_save(path, tmp_path):
    expected = xlrd_values(path)
    book = celvo.load(path)
    assert celvo_values(book) == expected
    assert xlrd_values(book.save_as(tmp_path / "saved.xls")) == expected


@corpus.for_each_file("xls")
def test_a_save_keeps_the_other_streams_and_the_records(path, tmp_path):
    book = celvo.load(path)
    saved_path = book.save_as(tmp_path / "saved.xls")
    original, saved = streams(path), streams(saved_path)
    before, after = substreams(pop_workbook(original)), substreams(pop_workbook(saved))
    assert saved == original
    assert len(after) == 1 + book.sheetCount()
    lost = {record_id for old, new in zip(before, after) for record_id, _ in content(old) - content(new)}
    assert lost == NORMALISED.get(path.name, set())
    assert celvo.load(saved_path).saved_bytes() == saved_path.read_bytes()


@corpus.for_each_file("xls")
def test_every_way_of_loading_works(path):
    whole, book, data = celvo.load(path), celvo.new_book("xls", "W"), path.read_bytes()
    names = [whole.getSheetName(index) for index in range(whole.sheetCount())]

    book.check(book.loadRaw(data, len(data)))
    assert book.saved_bytes() == whole.saved_bytes()
    book.check(book.loadInfo(str(path)))
    assert [book.getSheetName(index) for index in range(book.sheetCount())] == names
    book.check(book.loadWithoutEmptyCells(str(path)))
    book.saved_bytes()
    for index, name in enumerate(names):
        book.check(book.loadPartially(str(path), index, 2, 10))
        part = book.saved_bytes()
        book.check(book.loadRawPartially(data, len(data), index, 2, 10))
        assert book.saved_bytes() == part
        book.check(book.loadRaw(part, len(part)))
        assert (book.sheetCount(), book.getSheetName(0)) == (1, name)

"""Pictures, comments, charts and controls of binary workbooks, as other readers see them."""
import io
import itertools
import struct
import zipfile

import olefile
from lxml import etree
from PIL import Image

import celvo
import corpus
import readers

BOF, EOF, CONTINUE, NOTE, OBJ, TXO, DRAWING_GROUP, DRAWING = 0x809, 0xA, 0x3C, 0x1C, 0x5D, 0x1B6, 0xEB, 0xEC
CONTAINERS, COUNTERS, SHAPE_ID = range(0xF000, 0xF006), (0xF006, 0xF008), 0xF00A


def image_bytes(image_format, color, size=(60, 40)):
    buffer = io.BytesIO()
    Image.new("RGB", size, color).save(buffer, image_format, dpi=(96, 96))
    return buffer.getvalue()


class Substream:
    """The OfficeArt bytes of the globals or of one sheet, and the records that belong to its shapes."""

    def __init__(self, records):
        self.art, self.objects, self.notes = b"", [], []
        depth, characters_due, continues = 0, 0, None
        for record_id, body in records:
            depth += (record_id == BOF) - (record_id == EOF)
            if depth == 0:
                return
            if depth > 1:
                self.objects.append((record_id, body))
            elif record_id == CONTINUE and continues == "text":
                self.objects.append((record_id, body))
                continues = "text" if characters_due > 0 else "art"
                characters_due -= (len(body) - 1) >> (body[0] & 1)
            elif record_id in (DRAWING, DRAWING_GROUP) or (record_id == CONTINUE and continues):
                self.art, continues = self.art + body, "art"
            elif record_id in (OBJ, TXO):
                self.objects.append((record_id, body))
                characters_due = struct.unpack_from("<H", body, 10)[0] if record_id == TXO else 0
                continues = "text" if characters_due else "art"
            elif record_id == NOTE:
                self.notes.append(body[:8])
            elif record_id != EOF:
                continues = None


def substreams_of(path):
    records = readers.records_of(path)
    return [Substream(itertools.chain([first], records)) for first in records if first[0] == BOF]


def atoms_of(art):
    """The records that are no containers; fails unless every length is right."""
    position = 0
    while position < len(art):
        record_type, length = struct.unpack_from("<HI", art, position + 2)
        body = art[position + 8:position + 8 + length]
        assert len(body) == length
        yield from atoms_of(body) if record_type in CONTAINERS else [(record_type, body)]
        position += 8 + length


def shape_ids(substreams):
    return [body[:4] for each in substreams for record_type, body in atoms_of(each.art) if record_type == SHAPE_ID]


def is_subsequence(part, whole):
    rest = iter(whole)
    return all(each in rest for each in part)


def position_of(element, axis):
    """The number of a row or cell of an OpenDocument table."""
    repeated = f"{{{element.nsmap['table']}}}number-{axis}s-repeated"
    return sum(int(each.get(repeated, 1)) for each in element.itersiblings(element.tag, preceding=True))


def test_libreoffice_and_xlrd_find_every_picture_and_comment(tmp_path):
    book = celvo.new_book("xls")
    colors = {"PNG": (255, 0, 0), "JPEG": (0, 0, 254), "BMP": (0, 255, 0)}
    files = [image_bytes(*each) for each in colors.items()]
    pictures = [book.addPicture2(file, len(file)) for file in files]
    for name in ("One", "Two"):
        sheet = book.addSheet(name)
        for row in range(4):
            sheet.writeComment(row, 0, f"Ж {name} {row} 😀", "Zoë", 120, 60)
            sheet.setPicture(4 * row, 2 + row, pictures[row % 3], 1.0)
        sheet.removeComment(0, 0)
        sheet.removePictureByIndex(0)
    book.addSheet("Copy", sheet)
    path = book.save_as(tmp_path / "drawings.xls")
    texts = [[f"Ж {name} {row} 😀" for row in (1, 2, 3)] for name in ("One", "Two", "Two")]

    for sheet, expected in zip(readers.open_xls(path).sheets(), texts, strict=True):
        notes = sorted(sheet.cell_note_map.items())
        assert [(cell, note.author, note.text) for cell, note in notes] == [
            ((row, 0), "Zoë", text) for row, text in enumerate(expected, 1)]

    with zipfile.ZipFile(readers.libreoffice_convert([path], "ods", tmp_path)[0]) as converted:
        tables = etree.fromstring(converted.read("content.xml")).findall(".//{*}table")
        for table, expected in zip(tables, texts, strict=True):
            assert ["".join(text.itertext()) for text in table.findall(".//{*}annotation/{*}p")] == expected
            shown = []
            for frame in table.findall(".//{*}frame"):
                image = Image.open(converted.open(frame.find("{*}image").get("{http://www.w3.org/1999/xlink}href")))
                cell = frame.getparent()
                shown.append((position_of(cell.getparent(), "row"), position_of(cell, "column"),
                              image.convert("RGB").getpixel((5, 5))))
            assert shown == [(4, 3, colors["JPEG"]), (8, 4, colors["BMP"]), (12, 5, colors["PNG"])]


def test_a_copied_drawing_and_the_shapes_added_later_have_ids_of_their_own(tmp_path):
    book = celvo.new_book("xls")
    file = image_bytes("PNG", (255, 0, 0))
    picture = book.addPicture2(file, len(file))
    sheet = book.addSheet("One")
    sheet.writeComment(0, 0, "note", "me", 100, 50)
    sheet.setPicture(2, 2, picture, 1.0)
    copy = book.check(book.addSheet("Copy", sheet))
    for each in (sheet, copy):
        each.setPicture(6, 2, picture, 1.0)
    path = book.save_as(tmp_path / "copied.xls")

    globals_, *sheets = substreams_of(path)
    ids = shape_ids(sheets)
    assert len(ids) == 8 and len(set(ids)) == 8
    drawings = [body for each in sheets for record_type, body in atoms_of(each.art) if record_type == 0xF008]
    register = next(body for record_type, body in atoms_of(globals_.art) if record_type == 0xF006)
    spid_max, cidcl, shapes, drawing_count = struct.unpack_from("<4I", register)
    assert (cidcl - 1, shapes, drawing_count) == (2, 8, 2)
    assert spid_max > max(struct.unpack("<I", each)[0] for each in ids)
    assert len({struct.unpack_from("<I", body, 4)[0] // 1024 for body in drawings}) == 2

    assert [list(each.cell_note_map) for each in readers.open_xls(path).sheets()] == [[(0, 0)], [(0, 0)]]
    with zipfile.ZipFile(readers.libreoffice_convert([path], "ods", tmp_path)[0]) as converted:
        tables = etree.fromstring(converted.read("content.xml")).findall(".//{*}table")
        assert [len(table.findall(".//{*}frame")) for table in tables] == [2, 2]


def test_libreoffice_shows_every_comment_and_picture_that_was_taken(tmp_path):
    book = celvo.new_book("xls")
    sheet = book.addSheet("Sizes")
    picture = book.addPicture2(image_bytes("PNG", (255, 0, 0)), len(image_bytes("PNG", (255, 0, 0))))
    taken = {"comments": 0, "pictures": 0}
    for row, (width, height) in enumerate([(0, 60), (120, 0), (0, 0), (1, 1), (120, 60)]):
        sheet.writeComment(row, 0, f"note {row}", None, width, height)
        taken["comments"] += book.errorMessage() == "ok"
        sheet.setPicture2(4 * row, 3, picture, width, height)
        taken["pictures"] += book.errorMessage() == "ok"
    sheet.setPicture(30, 3, picture, 1e-9)
    taken["pictures"] += book.errorMessage() == "ok"
    for row, length in ((10, 32767), (11, 32768)):
        sheet.writeComment(row, 0, "x" * length, None, 120, 60)
        taken["comments"] += book.errorMessage() == "ok"
    path = book.save_as(tmp_path / "sizes.xls")
    with zipfile.ZipFile(readers.libreoffice_convert([path], "ods", tmp_path)[0]) as converted:
        content = etree.fromstring(converted.read("content.xml"))
    comments = content.findall(".//{*}annotation")
    shown = {"comments": len(comments), "pictures": len(content.findall(".//{*}frame"))}
    assert shown == taken == {"comments": 3, "pictures": 2}
    assert max(sum(len("".join(part.itertext())) for part in comment.findall("{*}p")) for comment in comments) == 32767


@corpus.for_each_file("xls", having=["pictures", "comments", "charts", "form controls"])
def test_real_drawings_survive_a_save_and_edits(path, tmp_path):
    book = celvo.load(path)
    before = substreams_of(path)
    assert [vars(each) for each in substreams_of(book.save_as(tmp_path / "same.xls"))] == [vars(each) for each in before]

    file = image_bytes("PNG", "red")
    picture = book.addPicture2(file, len(file))
    worksheets = [index for index in range(book.sheetCount()) if book.sheetType(index) == celvo.SHEETTYPE_SHEET]
    for sheet in map(book.getSheet, worksheets):
        sheet.setPicture2(900, 20, picture, 10, 10)
        sheet.writeComment(900, 21, "added", None, 10, 10)
        assert book.errorMessage() == "ok"
    edited = book.save_as(tmp_path / "edited.xls")

    after = substreams_of(edited)
    for old, new in zip(before, after, strict=True):
        assert is_subsequence(old.objects, new.objects) and is_subsequence(old.notes, new.notes)
        assert is_subsequence((atom for atom in atoms_of(old.art) if atom[0] not in COUNTERS), atoms_of(new.art))
    old_ids, new_ids = shape_ids(before), shape_ids(after)
    assert len(new_ids) - len(set(new_ids)) == len(old_ids) - len(set(old_ids))

    reloaded = celvo.load(edited)
    assert reloaded.picture(picture) == (celvo.PICTURETYPE_PNG, file)
    for sheet in map(reloaded.getSheet, worksheets):
        assert (sheet.readComment(900, 21), sheet.getPicture(sheet.pictureSize() - 1)) == ("added", picture)
        sheet.removeComment(900, 21)
        while sheet.removePictureByIndex(0):
            pass
    for old, new in zip(before, substreams_of(reloaded.save_as(tmp_path / "bare.xls")), strict=True):
        assert new.notes == old.notes
        assert len(shape_ids([new])) <= len(shape_ids([old]))


def test_pictures_added_to_a_book_whose_shape_names_a_picture_it_lacks_do_not_become_that_shape(tmp_path):
    """A shape's pib names entry 3 of a store of one; three pictures are added and shown below it."""
    book = celvo.new_book("xls")
    red = image_bytes("PNG", (255, 0, 0))
    book.addSheet("Pictures").setPicture(0, 0, book.addPicture2(red, len(red)), 1.0)
    damaged = book.save_as(tmp_path / "damaged.xls")
    named = struct.pack("<HI", 0x4104, 1)
    stream = b"".join(struct.pack("<HH", record_id, len(body)) +
                      (body.replace(named, struct.pack("<HI", 0x4104, 3)) if record_id == DRAWING else body)
                      for record_id, body in readers.records_of(damaged))
    with olefile.OleFileIO(str(damaged), write_mode=True) as container:
        container.write_stream("Workbook", stream.ljust(container.get_size("Workbook"), b"\0"))

    def shown(path):
        """The row and the colour of each picture that LibreOffice shows; None for a frame without one."""
        with zipfile.ZipFile(readers.libreoffice_convert([path], "ods", tmp_path / path.stem)[0]) as converted:
            frames = etree.fromstring(converted.read("content.xml")).findall(".//{*}table//{*}frame")
            links = [(frame, frame.xpath("string(*[local-name()='image']/@*[local-name()='href'])")) for frame in frames]
            return [(position_of(frame.getparent().getparent(), "row"),
                     link and Image.open(converted.open(link)).convert("RGB").getpixel((5, 5)) or None)
                    for frame, link in links]

    before = shown(damaged)
    assert [color for _, color in before] == [None]
    loaded = celvo.load(damaged)
    added = [(4, (0, 255, 0)), (8, (0, 0, 254)), (12, (0, 0, 254))]
    for row, color in added:
        picture = image_bytes("PNG", color)
        index = loaded.addPicture2(picture, len(picture))
        assert index >= 0, loaded.errorMessage()
        loaded.getSheet(0).setPicture(row, 0, index, 1.0)
    assert shown(loaded.save_as(tmp_path / "added.xls")) == before + added

"""Real binary workbooks cut short: what loads saves every stream that the cut spared as it was, and no other, and
olefile and xlrd read all that the save writes."""
import io
import struct

import olefile
import pytest

import celvo
import corpus
import readers

CUTS = (100, 513, 4096)
FAT_SECTOR, DIFAT_SECTOR = 0xFFFFFFFD, 0xFFFFFFFC


class Layout:
    """Where the streams of a sound compound file lie, by olefile's reading of its tables."""

    def __init__(self, data):
        self.file = olefile.OleFileIO(io.BytesIO(data))
        self.header = data[:512]
        self.file.loadminifat()
        self.size = self.file.sectorsize
        self.root = self.chain(self.file.fat, self.file.root.isectStart)
        self.mini_tables = self.chain(self.file.fat, self.file.first_mini_fat_sector)

    @staticmethod
    def chain(table, sector):
        sectors = []
        while sector < len(table) and len(sectors) < len(table):
            sectors.append(sector)
            sector = table[sector]
        return sectors

    def end_of(self, sector, offset, count):
        """The file's length up to the end of `count` bytes at `offset` in a sector."""
        return (sector + 1) * self.size + offset + count

    def needed_length(self, entry):
        """The file's length up to the last byte that a stream needs, and the tables that lead to it."""
        small = entry.size < self.file.minisectorcutoff
        unit = self.file.minisectorsize if small else self.size
        count = -(-entry.size // unit)
        sectors = self.chain(self.file.minifat if small else self.file.fat, entry.isectStart)[:count]
        if len(sectors) < count:
            return float("inf")
        parts = [min(unit, entry.size - i * unit) for i in range(count)]
        if not small:
            return max((self.end_of(each, 0, part) for each, part in zip(sectors, parts)), default=0)
        ends = [self.end_of(self.root[each * unit // self.size], each * unit % self.size, part)
                for each, part in zip(sectors, parts)]
        ends += [self.end_of(self.mini_tables[each * 4 // self.size], each * 4 % self.size, 4) for each in sectors[:-1]]
        return max(ends, default=0)

    def structure_length(self, workbook_is_small):
        """The file's length up to the end of the directory and the allocation tables that a load needs."""
        fat = self.file.fat
        # Some writers do not mark the sectors of the FAT in the FAT, but the header lists them.
        listed = struct.unpack_from("<109I", self.header, 76)
        sectors = [each for each in listed if each < len(fat)]
        sectors += [each for each, kind in enumerate(fat) if kind in (FAT_SECTOR, DIFAT_SECTOR)]
        sectors += self.chain(fat, self.file.first_dir_sector)
        sectors += self.mini_tables + self.root if workbook_is_small else []
        return max(self.end_of(each, 0, self.size) for each in sectors)

    def streams(self):
        """The bytes of each stream, and the file's length that it needs, by path."""
        return {"/".join(path): (self.file.openstream(path).read(),
                                 self.needed_length(self.file.direntries[self.file._find(path)]))
                for path in self.file.listdir()}


def streams_of(path):
    with olefile.OleFileIO(str(path)) as file:
        return {"/".join(each): file.openstream(each).read() for each in file.listdir()}


def shown(path):
    """A path as a message shows it."""
    return "".join(each for each in path if each >= " ")


@corpus.for_each_file("xls")
def test_a_cut_file_saves_the_streams_that_the_cut_spared(path, tmp_path):
    data = path.read_bytes()
    layout = Layout(data)
    streams = layout.streams()
    workbook = min((each for each in streams if each.lower() in ("workbook", "book")), key=lambda each: len(each) == 4)
    workbook_is_small = len(streams[workbook][0]) < layout.file.minisectorcutoff
    for cut in CUTS:
        length = len(data) - cut
        if length <= 512:
            continue
        book = celvo.new_book("xls")
        if not book.loadRaw(data[:length], length):
            message = book.errorMessage()
            assert message not in ("", "ok") and not message.startswith("warning"), cut
            assert max(streams[workbook][1], layout.structure_length(workbook_is_small)) > length, (cut, message)
            continue
        message = book.errorMessage()
        saved_path = tmp_path / f"cut{cut}.xls"
        book.save_as(saved_path)
        saved = streams_of(saved_path)
        spared = {each: content for each, (content, needed) in streams.items() if needed <= length and each != workbook}
        assert {each: content for each, content in saved.items() if each != workbook} == spared, cut
        lost = set(streams) - set(spared) - {workbook}
        assert message.startswith("warning: stream") if lost else message == "ok", (cut, message)
        assert all(f"'{shown(each)}'" in message for each in lost), (cut, message)
        readers.open_xls(saved_path)


def patched(data, offset, value):
    return data[:offset] + struct.pack("<I", value) + data[offset + 4:]


def fat_entry(data, sector, size):
    """The file offset of a sector's FAT entry, where the header lists the FAT sector that holds it."""
    fat_sector = struct.unpack_from("<109I", data, 76)[sector * 4 // size]
    return (fat_sector + 1) * size + sector * 4 % size


@corpus.for_each_file("xls")
def test_a_directory_chain_that_ends_early_is_refused_as_a_cut_or_saves_only_links_that_readers_follow(path, tmp_path):
    data = path.read_bytes()
    layout = Layout(data)
    chain = layout.chain(layout.file.fat, layout.file.first_dir_sector)
    if len(chain) < 2 or any(each * 4 // layout.size >= 109 for each in chain):
        return
    for sector in chain[:-1]:
        damaged = patched(data, fat_entry(data, sector, layout.size), 0xFFFFFFFE)
        book = celvo.new_book("xls")
        if not book.loadRaw(damaged, len(damaged)):
            assert book.errorMessage() == "IOCtrl::read(): stream error", sector
            continue
        saved = book.save_as(tmp_path / f"ended{sector}.xls")
        olefile.OleFileIO(str(saved), raise_defects=olefile.DEFECT_INCORRECT).close()
        readers.open_xls(saved)


def ended_stream_files():
    """Files of a book of two sheets, 300 values each, whose Workbook stream ends where the second sheet should begin:
    cut there, or its chain ending there with and without its size."""
    for length in range(4000, 5000):
        book = celvo.new_book("xls")
        first, second = book.addSheet("First"), book.addSheet("Second")
        first.writeStr(0, 0, "a" * length)
        for row in range(300):
            first.writeNum(row + 1, 0, row)
            second.writeNum(row, 0, row)
        data = book.saved_bytes()
        layout = Layout(data)
        offsets = [struct.unpack_from("<I", body)[0] for kind, body in records_of(data) if kind == 0x0085]
        if offsets[1] % layout.size == 0:
            break
    ended = patched(data, fat_entry(data, offsets[1] // layout.size - 1, layout.size), 0xFFFFFFFE)
    entry = (layout.file.first_dir_sector + 1) * layout.size + 128 * layout.file._find("Workbook")
    return {"cut": data[:layout.size + offsets[1]], "chain": ended, "size": patched(ended, entry + 120, offsets[1])}


def records_of(data):
    stream = io.BytesIO(olefile.OleFileIO(io.BytesIO(data)).openstream("Workbook").read())
    while len(header := stream.read(4)) == 4 and any(header):
        kind, size = struct.unpack("<HH", header)
        yield kind, stream.read(size)


def test_a_stream_that_ends_before_a_listed_sheet_is_refused_as_xlrd_refuses_it(tmp_path):
    for form, data in ended_stream_files().items():
        path = tmp_path / f"{form}.xls"
        path.write_bytes(data)
        for load in (lambda book: book.loadRaw(data, len(data)), lambda book: book.load(str(path))):
            book = celvo.new_book("xls")
            assert not load(book), form
            assert book.errorMessage() == "IOCtrl::read(): stream error", form
        # Where the stream's sectors lie in a row, xlrd reads on past its size into the file.
        if form != "size":
            with pytest.raises(Exception):
                readers.open_xls(path)

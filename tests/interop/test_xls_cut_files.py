"""Real binary workbooks cut short: what loads saves every stream that the cut spared as it was, and no other, and
olefile and xlrd read all that the save writes."""
import io
import struct

import olefile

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

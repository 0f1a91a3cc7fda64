"""The sheet settings of real workbooks: reported as they are stored, and untouched by a load and a save."""
import collections
import re
import struct

import pytest
from lxml import etree
from openpyxl.utils import range_boundaries

import celvo
import corpus
import packages
import readers

BOF, EOF, CONTINUE, MERGECELLS, HLINK, CUSTOM_VIEW_BEGIN, CUSTOM_VIEW_END = 0x809, 0xA, 0x3C, 0xE5, 0x1B8, 0x1AA, 0x1AB
BREAKS, HEADERS, SCL = (0x1A, 0x1B), (0x14, 0x15), 0xA0
SETTING_RECORDS = {0x12, 0x13, 0x1D, *range(0x26, 0x2A), 0x41, 0x4D, 0x63, 0x83, 0x84, 0xA1, 0xDD, 0xEF, 0x23E, 0x800,
                   0x862, 0x867, 0x868, 0x871, 0x872, 0x877, 0x878, MERGECELLS, HLINK, SCL, *BREAKS, *HEADERS}
SETTING_ELEMENTS = ["sheetPr", "sheetViews", "sheetProtection", "mergeCells", "hyperlinks", "printOptions",
                    "pageMargins", "pageSetup", "headerFooter", "rowBreaks", "colBreaks", "tableParts", "definedNames"]
# Of these records a sheet holds one: the last, where a file repeats them by mistake.
SINGLE_RECORDS = {*range(0x26, 0x2A), 0x83}
GETTERS = ["header", "footer", "selectionRange", "getTopLeftView", "tabColor", "name", "hidden", "printZoom", "protect"]
LISTS = {"mergeSize": "merge", "hyperlinkSize": "hyperlink", "tableSize": "table", "namedRangeSize": "namedRange",
         "getHorPageBreakSize": "getHorPageBreak", "getVerPageBreakSize": "getVerPageBreak"}


def read_settings(book):
    """Asks every worksheet for its settings, and returns all items of each list."""
    items = collections.defaultdict(list)
    for sheet in filter(None, book.sheets()):
        for getter in GETTERS:
            getattr(sheet.out, getter)()
            assert book.errorMessage() == "ok" or getter in ("header", "footer", "tabColor", "protect"), getter
        for size, item in LISTS.items():
            for index in range(getattr(sheet, size)()):
                items[item].append(getattr(sheet.out, item)(index))
                assert book.errorMessage().startswith(("ok", "warning")), item
    return items


def says_nothing(record_id, body):
    """Whether a record only states what holds without it."""
    return (record_id in BREAKS + HEADERS and not any(body[:2])) or (record_id == SCL and body[:2] == body[2:])


def setting_records(path):
    """The bodies of each worksheet's setting records, by the sheet's position and the record's type."""
    found, substreams, position, in_custom_view, last = collections.defaultdict(list), [], 0, False, None
    for record_id, body in readers.records_of(path):
        if record_id == CONTINUE:
            if last:
                last[-1] += body
            continue
        last = None
        if record_id == BOF:
            position += not substreams
            substreams.append(body[2])
        elif record_id == EOF:
            del substreams[-1:]
        elif record_id in (CUSTOM_VIEW_BEGIN, CUSTOM_VIEW_END):
            in_custom_view = record_id == CUSTOM_VIEW_BEGIN
        elif substreams == [0x10] and record_id in SETTING_RECORDS and not says_nothing(record_id, body):
            last = found[position, record_id, in_custom_view]
            if record_id in SINGLE_RECORDS and not in_custom_view:
                last.clear()
            last.append(body)
    return found


@corpus.for_each_file("xls")
def test_binary_settings_are_reported_and_kept(path, tmp_path):
    book = celvo.load(path)
    items = read_settings(book)
    if book.biffVersion() < 0x600:
        pytest.skip("BIFF5 workbooks are not saved")
    before, after = setting_records(path), setting_records(book.save_as(tmp_path / "saved.xls"))
    assert {key: after[key] for key in before} == before

    def bodies(wanted):
        return [body for (_, record_id, _), each in before.items() if record_id == wanted for body in each]

    assert [item[1:] for item in items["merge"]] == [
        bounds for body in bodies(MERGECELLS) for bounds in struct.iter_unpack("<4H", body[2:])]
    for (url, *bounds), body in zip(items["hyperlink"], bodies(HLINK), strict=True):
        assert tuple(bounds) == struct.unpack_from("<4H", body)
        assert all(part.encode("utf-16-le") in body or part.encode() in body for part in url.split("#"))


def setting_elements(package):
    """The setting elements of the workbook part and the worksheets, by part and name."""
    roots = {name: packages.parse(data) for name, data in packages.parts_of(package).items()
             if name.endswith(".xml") and re.search(rb"[<:]work(sheet|book)\s", data[:2000])}
    return {(name, etree.QName(element).localname): element for name, root in roots.items()
            for element in root.iterchildren(["{*}" + each for each in SETTING_ELEMENTS])}


def content_of(element):
    return [(each.tag, dict(each.attrib), (each.text or "").strip()) for each in element.iter(etree.Element)]


@corpus.for_each_file("xlsx")
def test_xml_settings_are_reported_and_kept(path):
    book = celvo.load(path)
    items = read_settings(book)
    before, after = setting_elements(path), setting_elements(book.saved_bytes())
    assert {key: content_of(after[key]) for key in before} == {key: content_of(each) for key, each in before.items()}

    for item, list_name in (("merge", "mergeCells"), ("hyperlink", "hyperlinks")):
        stored = [range_boundaries(each.get("ref")) for (_, name), element in before.items() if name == list_name
                  for each in element.iterchildren(etree.Element)]
        reported = [(left + 1, top + 1, right + 1, bottom + 1) for _, top, bottom, left, right in items[item]]
        assert sorted(reported) == sorted(stored)

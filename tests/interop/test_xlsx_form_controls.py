"""The form controls of real workbooks."""
import collections
import re
import zipfile

import openpyxl
import pytest
from lxml import etree

import celvo
import corpus
import readers

OBJECT_TYPES = [None, "Button", "CheckBox", "Drop", "GBox", "Label", "List", "Radio", "Scroll", "Spin",
                "EditBox", "Dialog"]


def controls_of(sheet):
    return [sheet.formControl(index) for index in range(sheet.formControlSize())] if sheet else []


def described(sheet):
    return [(OBJECT_TYPES[control.objectType()], control.fmlaLink(), control.name(), control.out.fromAnchor())
            for control in controls_of(sheet)]


def stored(path):
    """The kind and the link of every properties part, counted."""
    with zipfile.ZipFile(path) as package:
        roots = [etree.fromstring(package.read(name)) for name in package.namelist() if "/ctrlProps/" in name]
    return collections.Counter((root.get("objectType"), root.get("fmlaLink", "")) for root in roots)


@corpus.for_each_file("xlsx", having=["form controls"])
def test_controls_are_read_and_survive_a_copy_a_change_and_a_save(path, tmp_path):
    book = celvo.load(path)
    before = [described(sheet) for sheet in book.sheets()]
    assert collections.Counter(control[:2] for controls in before for control in controls if control[0]) == stored(path)

    fullest = max(range(len(before)), key=lambda index: len(before[index]))
    for control in controls_of(book.check(book.addSheet("Copy", book.getSheet(fullest)))):
        control.setFmlaLink("$Z$9")
    saved = book.save_as(tmp_path / path.name)

    assert [described(sheet) for sheet in celvo.load(saved).sheets()[:-1]] == before
    assert stored(saved) == stored(path) + collections.Counter((kind, "$Z$9") for kind, *_ in before[fullest] if kind)


# Texts that XML cannot hold, or that look like the _xHHHH_ escape of ECMA-376 22.9.2.19.
TEXTS = ["A\x01z", "_x0041_", "\x02_x0041_\x0b", "b_x005F_c", "q\ufffer"]


def unescaped(text):
    """An escaped string as the standard reads it: each _xHHHH_ is the character of that code, in one pass."""
    return re.sub("_x([0-9A-Fa-f]{4})_", lambda escape: chr(int(escape[1], 16)), text)


@corpus.for_each_file("xlsx", having=["form controls"])
def test_texts_that_need_escapes_read_back_as_written_here_and_in_the_saved_parts(path, tmp_path):
    book = celvo.load(path)
    controls = [control for sheet in book.sheets() for control in controls_of(sheet) if control]
    if not controls:
        pytest.skip("no control of the book has properties")
    for index, control in enumerate(controls):
        text = TEXTS[index % len(TEXTS)]
        control.setFmlaTxbx(text)
        control.clearItems()
        control.addItem(text)
    saved = book.save_as(tmp_path / path.name)

    written = [[control.fmlaTxbx(), control.item(0)] for control in controls]
    reloaded = [[control.fmlaTxbx(), control.item(0)]
                for sheet in celvo.load(saved).sheets() for control in controls_of(sheet) if control]
    assert reloaded == written
    with zipfile.ZipFile(saved) as package:
        roots = [etree.fromstring(package.read(name)) for name in package.namelist() if "/ctrlProps/" in name]
    stored = collections.Counter(
        (unescaped(root.get("fmlaTxbx")), *(unescaped(item.get("val")) for item in root.iterfind("{*}itemLst/{*}item")))
        for root in roots if root.get("fmlaTxbx") is not None)
    assert stored == collections.Counter((text, text) for text, _ in written)
    assert openpyxl.load_workbook(saved, keep_vba=True).sheetnames == [sheet.name() for sheet in book.sheets()]
    readers.libreoffice_convert([saved], "ods", tmp_path / "out")

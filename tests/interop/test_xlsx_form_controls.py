"""The form controls of real workbooks."""
import collections
import zipfile

from lxml import etree

import celvo
import corpus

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

"""Workbook packages, made and taken apart entry by entry."""
import io
import posixpath
import re
import zipfile
from urllib.parse import unquote

from lxml import etree

import celvo


def parts_of(package):
    """The bytes of each entry of a package, which is a path or bytes."""
    with zipfile.ZipFile(io.BytesIO(package) if isinstance(package, bytes) else package) as archive:
        return {name: archive.read(name) for name in archive.namelist() if not name.endswith("/")}


def write_package(path, parts, method=zipfile.ZIP_DEFLATED, zip64=False):
    with zipfile.ZipFile(path, "w", method) as archive:
        for name, data in parts.items():
            with archive.open(name, "w", force_zip64=zip64) as entry:
                entry.write(data)
    return path


def parse(data):
    return etree.fromstring(data, etree.XMLParser(huge_tree=True, resolve_entities=False))


def chart_formulas(parts):
    """The texts of the series formulas of each chart part, without white space."""
    return {name: ["".join(each.text.split()) for each in parse(data).iter("{*}f") if each.text]
            for name, data in parts.items() if name.startswith("xl/charts/chart") and name.endswith(".xml")}


def check_chart_series(path, folder, expected_of, edit):
    """Loads the book at `path`, takes its first worksheet for which `expected_of(formula, sheet names, that sheet)`
    changes the series formula of a chart, lets `edit(book, index)` change it, and checks that the saved charts hold
    what `expected_of` says and that the others keep their bytes. The sheet and the saved file; None when no sheet
    fits or `edit` fails."""
    parts = parts_of(path)
    formulas = chart_formulas(parts)
    book = celvo.load(path)
    names = [book.getSheetName(index) for index in range(book.sheetCount())]

    def expected(sheet):
        return {part: [expected_of("=" + text, names, sheet)[1:] for text in texts] for part, texts in formulas.items()}
    source = next((name for name in names if expected(name) != formulas and book.getSheet(names.index(name))), None)
    if source is None or not edit(book, names.index(source)):
        return None
    saved_path = book.save_as(posixpath.join(folder, posixpath.basename(str(path))))
    saved = parts_of(saved_path)
    assert chart_formulas(saved) == expected(source)
    assert [part for part in formulas if expected(source)[part] == formulas[part] and saved[part] != parts[part]] == []
    return source, saved_path


def relationships_of(parts, source):
    """The kind and the target part of each internal relationship of a part, by Id."""
    folder, name = posixpath.split(source)
    data = parts.get(posixpath.join(folder, "_rels", name + ".rels"))
    return {each.get("Id"): (each.get("Type").rsplit("/", 1)[-1],
                             posixpath.normpath(posixpath.join("/", folder, unquote(each.get("Target"))))[1:])
            for each in (parse(data).iter("{*}Relationship") if data else ()) if each.get("TargetMode") != "External"}


def dangling_targets(parts):
    """What relationships lead to although the package lacks it."""
    present = {name.lower() for name in parts}
    return {target for source in ["", *parts] for _, target in relationships_of(parts, source).values()
            if target.lower() not in present}


def strict_book(path):
    """A book of the strict flavour without sheets, loaded from a file that is written to `path`."""
    book = celvo.new_book("xlsx")
    book.addSheet("Sheet1")
    parts = parts_of(book.saved_bytes())
    del parts["xl/styles.xml"], parts["xl/worksheets/sheet1.xml"]
    for name, pattern in (("xl/workbook.xml", rb"<bookViews>.*</sheets>"),
                          ("xl/_rels/workbook.xml.rels", rb'<Relationship [^>]*Target="worksheets/sheet1.xml"/>'),
                          ("[Content_Types].xml", rb'<Override PartName="/xl/worksheets/sheet1.xml"[^>]*/>')):
        parts[name] = re.sub(pattern, b"", parts[name])
    for area in (b"spreadsheetml", b"officeDocument"):
        transitional, strict = b"http://schemas.openxmlformats.org/%s/2006/" % area, b"http://purl.oclc.org/ooxml/%s/" % area
        parts = {name: data.replace(transitional, strict) for name, data in parts.items()}
    return celvo.load(write_package(path, parts))

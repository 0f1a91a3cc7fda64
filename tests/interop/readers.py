"""Independent readers that judge what the library saves."""
import functools
import io
import struct
import subprocess
import zipfile
from pathlib import Path

import olefile
from openpyxl.formula.tokenizer import Token, Tokenizer
import xlrd
from lxml import etree

import corpus


def open_xls(path, **options):
    """The workbook as xlrd reads it, without its chatter."""
    return xlrd.open_workbook(str(path), logfile=io.StringIO(), **options)


def records_of(path):
    """The type and the body of each record of a binary workbook."""
    with olefile.OleFileIO(str(path)) as container:
        stream = io.BytesIO(container.openstream("Workbook" if container.exists("Workbook") else "Book").read())
    while len(header := stream.read(4)) == 4 and any(header):
        record_id, size = struct.unpack("<HH", header)
        yield record_id, stream.read(size)


def libreoffice_convert(paths, target_format, folder):
    """Converts workbooks into `folder` with one start of LibreOffice; returns the paths of the results."""
    folder = Path(folder)
    subprocess.run(["soffice", f"-env:UserInstallation={(folder / 'profile').as_uri()}", "--headless", "--convert-to",
                    target_format, "--outdir", str(folder), *map(str, paths)],
                   check=True, capture_output=True, timeout=600)
    return [folder / f"{Path(path).stem}.{target_format.split(':')[0]}" for path in paths]


_SCHEMAS = {
    "http://schemas.openxmlformats.org/spreadsheetml/2006/main": "transitional/sml.xsd",
    "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing": "transitional/dml-spreadsheetDrawing.xsd",
    "http://schemas.openxmlformats.org/drawingml/2006/main": "transitional/dml-main.xsd",
    "http://purl.oclc.org/ooxml/spreadsheetml/main": "strict/sml.xsd",
    "http://purl.oclc.org/ooxml/drawingml/spreadsheetDrawing": "strict/dml-spreadsheetDrawing.xsd",
    "http://purl.oclc.org/ooxml/drawingml/main": "strict/dml-main.xsd",
    "http://schemas.openxmlformats.org/package/2006/content-types": "opc/opc-contentTypes.xsd",
    "http://schemas.openxmlformats.org/package/2006/relationships": "opc/opc-relationships.xsd",
}
_COMPATIBILITY = "{http://schemas.openxmlformats.org/markup-compatibility/2006}"
_OUTSIDE_THE_SCHEMAS = (_COMPATIBILITY, "{http://schemas.microsoft.com/", "{http://www.w3.org/XML/1998/namespace}",
                        "dateCompatibility")


@functools.cache
def _schema(name):
    return etree.XMLSchema(etree.parse(str(corpus.folder_or_skip("CELVO_SCHEMAS") / name)))


def _strip_extensions(root):
    etree.strip_elements(root, _COMPATIBILITY + "AlternateContent", with_tail=False)
    for element in root.iter(etree.Element):
        for name in [name for name in element.attrib if name.startswith(_OUTSIDE_THE_SCHEMAS)]:
            del element.attrib[name]


def schema_errors(path):
    """The first complaint about each part of a package that is ill-formed or that its schema refuses."""
    errors = {}
    with zipfile.ZipFile(path) as package:
        for name in package.namelist():
            if not name.lower().endswith((".xml", ".rels")):
                continue
            try:
                root = etree.fromstring(package.read(name), etree.XMLParser(huge_tree=True, resolve_entities=False))
            except etree.XMLSyntaxError as error:
                errors[name] = str(error)
                continue
            if schema_name := _SCHEMAS.get(etree.QName(root).namespace):
                _strip_extensions(root)
                if not _schema(schema_name).validate(root):
                    errors[name] = _schema(schema_name).error_log[0].message
    return errors


def _sheet_prefix_end(reference):
    """The position behind the "!" of a reference's sheet prefix; 0 when it has none."""
    position = 0
    if reference.startswith("'"):
        position = 1
        while position < len(reference):
            if reference[position] == "'" and reference[position + 1:position + 2] != "'":
                break
            position += 2 if reference[position] == "'" else 1
        position += 1
    bang = reference.find("!", position)
    return bang + 1 if bang > 0 else 0


def _with_prefixes_rewritten(formula, rewrite):
    """A formula as openpyxl's tokenizer reads it, with the sheet prefix of each reference to this book given by
    `rewrite`, which takes the names of its ends and returns the new prefix with its "!" or None, without white space."""
    if not isinstance(formula, str) or not formula.startswith("="):
        return formula
    try:
        tokens = Tokenizer(formula).items
    except Exception:
        return formula
    pieces = []
    for token in tokens:
        text = token.value
        end = _sheet_prefix_end(text) if token.type == Token.OPERAND and token.subtype == Token.RANGE else 0
        if end and not text.startswith("["):
            prefix = text[:end - 1]
            plain = prefix[1:-1].replace("''", "'") if prefix.startswith("'") else prefix
            rewritten = rewrite(plain.split(":"))
            if rewritten is not None:
                text = rewritten + text[end:]
        pieces.append(text)
    return "".join(("=" + "".join(pieces)).split())


def with_sheet_renamed(formula, old, new):
    """The references to the sheet `old` calling it `new`, which must be a name that a formula quotes."""
    def rewrite(ends):
        renamed = [new if each.lower() == old.lower() else each for each in ends]
        return None if renamed == ends else "'" + ":".join(renamed).replace("'", "''") + "'!"
    return _with_prefixes_rewritten(formula, rewrite)


def with_sheet_deleted(formula, sheets, deleted):
    """The references to the sheet `deleted` of `sheets`, in their order, as Excel writes them once it is gone: #REF!
    for that sheet alone, and a range of sheets without it if it was an end, shrunk to the sheets left."""
    lower = [each.lower() for each in sheets]

    def rewrite(ends):
        gone = [each.lower() == deleted.lower() for each in ends]
        if not any(gone):
            return None
        if len(ends) == 1 or any(each.lower() not in lower for each in ends) or ends[0].lower() == ends[-1].lower():
            return "#REF!"
        first, last = (lower.index(each.lower()) for each in ends)
        first, last = (first + (1 if first < last else -1) if gone[0] else first,
                       last + (1 if last < first else -1) if gone[1] else last)
        names = [sheets[first] if gone[0] else ends[0], sheets[last] if gone[1] else ends[1]]
        kept = names[1] if gone[0] else names[0]
        return "'" + (kept if first == last else ":".join(names)).replace("'", "''") + "'!"
    return _with_prefixes_rewritten(formula, rewrite)

"""Whether LibreOffice opens every real workbook after a save, and finds in it the cells that it found before.

usage: ./run sweep [WORKBOOK...]   (by default all in CELVO_CORPUS; takes some minutes, so CI leaves it out)
"""
import collections
import concurrent.futures
import os
import shutil
import subprocess
import sys
import tempfile
import zipfile
from pathlib import Path

from lxml import etree

import celvo
import readers

BATCH = 20
OFFICE = "{urn:oasis:names:tc:opendocument:xmlns:office:1.0}"
TABLE = "{urn:oasis:names:tc:opendocument:xmlns:table:1.0}"
FACTS = [TABLE + "formula", TABLE + "number-rows-spanned", TABLE + "number-columns-spanned",
         *(OFFICE + name for name in ("value-type", "value", "date-value", "time-value", "boolean-value"))]


def cells_of(spreadsheet):
    """{(sheet, row, column): its formula, merged size, value and shown text} of an OpenDocument file."""
    cells, next_row = {}, collections.Counter()
    with zipfile.ZipFile(spreadsheet) as package, package.open("content.xml") as content:
        for _, row in etree.iterparse(content, tag=TABLE + "table-row", huge_tree=True, recover=True):
            sheet = next(row.iterancestors(TABLE + "table")).get(TABLE + "name")
            rows = range(next_row[sheet], next_row[sheet] + int(row.get(TABLE + "number-rows-repeated", 1)))
            next_row[sheet], columns = rows.stop, range(0)
            for cell in row:
                columns = range(columns.stop, columns.stop + int(cell.get(TABLE + "number-columns-repeated", 1)))
                facts = (*map(cell.get, FACTS), "".join(cell.itertext()))
                if any(facts):
                    cells.update(((sheet, r, c), facts) for r in rows for c in columns)
            row.clear()
    return cells


def exports(paths, folder, put):
    """{path: its cells} of the files that LibreOffice opens after `put(path, copy)`.

    The copies have the same place each time, since formulas can tell it."""
    copies = {path: folder / f"{number}{path.suffix}" for number, path in enumerate(paths)}
    for path, copy in copies.items():
        put(path, copy)

    def convert(batch):
        try:
            readers.libreoffice_convert(batch, "ods", folder)
        except subprocess.SubprocessError:
            pass

    convert(copies.values())
    found = {}
    for path, copy in copies.items():
        result = copy.with_suffix(".ods")
        if not result.exists():  # Another file may have ended the batch.
            convert([copy])
        if result.exists():
            found[path] = cells_of(result)
            result.unlink()
    return found


def differences(one, other):
    return {place for place in one.keys() | other.keys() if one.get(place) != other.get(place)}


def judge(paths):
    """(path, verdict, detail) for each path."""
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        before = exports(paths, folder, shutil.copyfile)
        after = exports(paths, folder, lambda path, copy: celvo.load(path).save_as(copy))
        # What differs between two exports of the original depends on the clock or on chance.
        doubtful = any(before[path] != after[path] for path in before.keys() & after.keys())
        again = exports(paths, folder, shutil.copyfile) if doubtful else before

    def verdict(path):
        if path not in before:
            return "unreadable before", ""
        if path not in after:
            return "FAILED", "does not open after a save"
        old, new = before[path], after[path]
        if changed := sorted(differences(old, new) - differences(old, again.get(path, old))):
            return "FAILED", f"{len(changed)} cells differ; {changed[0]}: {old.get(changed[0])} -> {new.get(changed[0])}"
        return "same" if old == new else "same but for volatile cells", ""

    return [(path, *verdict(path)) for path in paths]


def main(arguments):
    paths = [Path(name) for name in arguments] or sorted(Path(os.environ["CELVO_CORPUS"]).glob("xls*/*"))
    totals = collections.Counter()
    with concurrent.futures.ProcessPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        for results in pool.map(judge, (paths[start:start + BATCH] for start in range(0, len(paths), BATCH))):
            for path, verdict, detail in results:
                totals[verdict] += 1
                if verdict != "same":
                    print(f"{path.name}: {verdict} {detail}", flush=True)
    print(dict(totals))
    return 1 if totals["FAILED"] else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))

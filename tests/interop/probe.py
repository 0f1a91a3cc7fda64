"""probe.py FILE: gives a file to both kinds of book (whole, in part, and for its information); reads, edits and saves
what loads, each time within 5 seconds; prints the message of each whole load."""
import itertools
import sys
import time
from pathlib import Path

import celvo


def use(book):
    for sheet in filter(None, book.sheets()[:20]):
        places = ((row, col) for row in range(sheet.firstRow(), sheet.lastRow())
                  for col in range(sheet.firstCol(), sheet.lastCol()))
        for row, col in itertools.islice(places, 1000):
            for read in sheet.readStr, sheet.readFormula, sheet.readComment, sheet.isDate, sheet.getMerge:
                read(row, col)
        for read in sheet.getPicture, sheet.hyperlink, sheet.namedRange, sheet.table:
            read(0)
        sheet.insertRow(1, 1)
    book.saveRaw()


def load(family, route, *arguments):
    start = time.process_time()
    book = celvo.new_book(family)
    loaded = getattr(book, route)(*arguments)
    message = book.errorMessage()
    assert loaded or message not in ("", "ok")
    use(book)
    assert time.process_time() - start < 5
    return message


path = sys.argv[1]
data = Path(path).read_bytes()
for kind in "xls", "xlsx":
    print(load(kind, "load", path))
    load(kind, "loadRawPartially", data, len(data), 0, 1, 10)
    load(kind, "loadInfo", path)

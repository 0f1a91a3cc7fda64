"""A load of one hidden sheet gives a book that the library, openpyxl, xlrd and LibreOffice all show alike."""
import openpyxl
import pytest

import celvo
import readers

SHEETS = {"Shown": celvo.SHEETSTATE_VISIBLE, "Hidden": celvo.SHEETSTATE_HIDDEN, "Deep": celvo.SHEETSTATE_VERYHIDDEN}
ROUTES = ["loadPartially", "loadPartiallyUsingTempFile", "loadRawPartially"]


def source(family, folder):
    book = celvo.new_book(family)
    for name, state in SHEETS.items():
        sheet = book.addSheet(name)
        sheet.writeStr(0, 0, name)
        book.check(sheet.setHidden(state))
    return book.save_as(folder / f"source.{family}")


def load(book, route, path, index, temporary):
    data = path.read_bytes()
    return {"loadPartially": lambda: book.loadPartially(str(path), index, 0, 5),
            "loadPartiallyUsingTempFile": lambda: book.loadPartiallyUsingTempFile(str(path), index, -1, -1,
                                                                                  temporary),
            "loadRawPartially": lambda: book.loadRawPartially(data, len(data), index, 0, -1)}[route]()


@pytest.fixture(scope="module")
def saved(tmp_path_factory):
    """{(family, form, route, name): file saved after loading only that sheet}; the library shows each one."""
    folder = tmp_path_factory.mktemp("hidden")
    files = {}
    for family in ("xls", "xlsx"):
        path = source(family, folder)
        for form in "AW":
            for route in ROUTES:
                for index, name in enumerate(SHEETS):
                    book = celvo.new_book(family, form)
                    book.check(load(book, route, path, index, str(folder / "temporary")))
                    assert book.errorMessage() == "ok"
                    sheet = book.getSheet(0)
                    assert (book.sheetCount(), book.activeSheet(), sheet.name()) == (1, 0, name)
                    assert sheet.hidden() == celvo.SHEETSTATE_VISIBLE
                    files[family, form, route, name] = book.save_as(folder / f"{len(files)}.{family}")
    return files


def check_shown(path, name, tmp_path):
    """openpyxl reads the sheet as shown and active, and writes the book back."""
    book = openpyxl.load_workbook(path)
    assert [(sheet.title, sheet.sheet_state) for sheet in book.worksheets] == [(name, "visible")]
    assert (book.active.title, book.active["A1"].value) == (name, name)
    book.save(tmp_path / "written.xlsx")


def test_openpyxl_shows_and_writes_back_the_sheet(saved, tmp_path):
    for (family, *_, name), path in saved.items():
        if family == "xlsx":
            check_shown(path, name, tmp_path)


def test_xlrd_shows_the_sheet(saved):
    for (family, *_, name), path in saved.items():
        if family == "xls":
            [sheet] = readers.open_xls(path, formatting_info=True).sheets()
            assert (sheet.name, sheet.visibility, sheet.cell_value(0, 0)) == (name, 0, name)


def test_libreoffice_shows_the_sheet(saved, tmp_path):
    converted = readers.libreoffice_convert(saved.values(), "xlsx", tmp_path / "converted")
    for (*_, name), path in zip(saved, converted):
        check_shown(path, name, tmp_path)

"""Edits that a binary sheet refuses leave what other programs read: values that no reader takes, and the changes that
the save of a chart or macro sheet would drop."""
import math

import openpyxl
import pytest

import celvo
import corpus
import readers

NOT_SUPPORTED = "function is not supported for xls files"


@pytest.fixture(scope="module")
def refused_values(tmp_path_factory):
    book = celvo.new_book("xls")
    sheet = book.addSheet("Values")
    sheet.writeNum(0, 0, 7)
    sheet.setZoom(80)
    sheet.setPrintZoom(90)
    sheet.setCol(1, 1, 20)
    sheet.setMarginLeft(1.5)
    for row, col in ((1, 0), (5, 3)):
        sheet.writeStr(row, col, "link")
    sheet.addHyperlink("https://example.com/", 5, 1, 3, 0)
    refusals = [(lambda: sheet.writeError(0, 0, 0x63, None), "unknown error value"),
                (lambda: sheet.setZoom(0), "zoom must be in range 10-400"),
                (lambda: sheet.setPrintZoom(-5), "zoom must be in range 10-400"),
                (lambda: sheet.setCol(1, 1, math.nan), "number must be finite"),
                (lambda: sheet.setMarginLeft(math.nan), "number must be finite"),
                (lambda: sheet.setMarginLeft(1e10), "margin must be at least 0 and less than 49"),
                (lambda: sheet.setMarginLeft(-5), "margin must be at least 0 and less than 49"),
                (lambda: sheet.setPrintFit(-1, 1), "pages must be in range 0-32767")]
    for call, message in refusals:
        call()
        assert book.errorMessage() == message
    return book.save_as(tmp_path_factory.mktemp("refused") / "values.xls")


def test_xlrd_reads_what_was_set_before_the_refusals(refused_values):
    sheet = readers.open_xls(refused_values, formatting_info=True).sheet_by_index(0)
    assert sheet.cell(0, 0).value == 7
    assert sheet.scl_mag_factor == 80
    assert sheet.colinfo_map[1].width > 5000
    (link,) = sheet.hyperlink_list
    assert (link.frowx, link.lrowx, link.fcolx, link.lcolx) == (1, 5, 0, 3)


def test_libreoffice_reads_the_values_and_the_link(refused_values, tmp_path):
    (converted,) = readers.libreoffice_convert([refused_values], "xlsx", tmp_path)
    sheet = openpyxl.load_workbook(converted).active
    assert sheet["A1"].value == 7
    assert (sheet.sheet_view.zoomScale, sheet.page_setup.scale) == (80, 90)
    assert not sheet.sheet_properties.pageSetUpPr.fitToPage
    assert sheet.page_margins.left == pytest.approx(1.5, abs=0.01)
    assert [sheet[place].hyperlink.target for place in ("A2", "D6")] == ["https://example.com/"] * 2


# Each call with its arguments; every one of them would change what a saved worksheet holds.
SHEET_EDITS = [("writeNum", 0, 0, 1.0, None), ("setCol", 1, 2, 20.0, None, 0), ("setRow", 1, 20.0, None, 0),
               ("setRowHidden", 1, 1), ("setColHidden", 1, 1), ("setDefaultRowHeight", 20.0),
               ("groupRows", 1, 2, 1), ("groupCols", 1, 2, 1), ("setGroupSummaryBelow", 0),
               ("setGroupSummaryRight", 0), ("setMerge", 1, 2, 1, 2), ("setHorPageBreak", 3, 1),
               ("setVerPageBreak", 3, 1), ("split", 2, 1), ("insertRow", 1, 2), ("removeCol", 1, 2),
               ("clear", 0, 5, 0, 5), ("setDisplayGridlines", 0), ("setPrintGridlines", 1), ("setZoom", 50),
               ("setPrintZoom", 50), ("setPrintFit", 2, 2), ("setLandscape", 1), ("setPaper", celvo.PAPER_A4),
               ("setHeader", "head", 0.3), ("setFooter", "foot", 0.3), ("setHCenter", 1), ("setMarginTop", 2.0),
               ("setPrintRowCol", 1), ("addHyperlink", "a.xls", 0, 0, 0, 0), ("setProtect", 1),
               ("setTopLeftView", 3, 3), ("setRightToLeft", 1), ("setTabColor", celvo.COLOR_RED),
               ("setActiveCell", 2, 2), ("addIgnoredError", 0, 0, 1, 1, celvo.IGNOREDERROR_EVALERROR),
               ("setAutoFitArea", 0, 0, -1, -1)]


def loaded_with_kept_substreams(path):
    """The book of `path` and its chart and macro sheets; the test is skipped where it has none."""
    book = celvo.load(path)
    kept = [sheet for index, sheet in enumerate(book.sheets()) if book.sheetType(index) != celvo.SHEETTYPE_SHEET]
    if not kept:
        pytest.skip("no chart or macro sheet")
    return book, kept


@corpus.for_each_file("xls", having=["charts", "macros"])
def test_chart_and_macro_sheets_refuse_what_their_save_would_drop(path, tmp_path):
    book, kept = loaded_with_kept_substreams(path)
    before = book.saved_bytes()
    for sheet in kept:
        for operation, *arguments in SHEET_EDITS:
            sheet.getHorPageBreakSize()  # leaves "ok"
            result = getattr(sheet, operation)(*arguments)
            assert (result or 0, book.errorMessage()) == (0, NOT_SUPPORTED), operation
    saved = book.save_as(tmp_path / "edited.xls")
    assert saved.read_bytes() == before
    assert readers.open_xls(saved).nsheets == readers.open_xls(path).nsheets


@corpus.for_each_file("xls", having=["charts", "macros"])
def test_chart_and_macro_sheets_take_a_name_and_a_state(path, tmp_path):
    book, kept = loaded_with_kept_substreams(path)
    for number, sheet in enumerate(kept):
        sheet.setName(f"Kept {number}")
        assert book.errorMessage() == "ok"
        assert sheet.setHidden(celvo.SHEETSTATE_HIDDEN), book.errorMessage()
    (converted,) = readers.libreoffice_convert([book.save_as(tmp_path / "renamed.xls")], "xlsx", tmp_path)
    states = {sheet.title: sheet.sheet_state for sheet in openpyxl.load_workbook(converted).worksheets}
    assert [states.get(f"Kept {number}") for number in range(len(kept))] == ["hidden"] * len(kept)

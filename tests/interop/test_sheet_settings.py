"""View, printing, links, protection, merged ranges and names, as other programs see them."""
import openpyxl
import pytest

import celvo
import packages
import readers

URL = "https://example.com/a?b=1&c=2#part"


def with_settings(book):
    sheet = book.addSheet("First")
    sheet.writeStr(0, 0, "link")
    sheet.writeStr(1, 0, "place")
    sheet.setMerge(3, 4, 1, 3)
    sheet.addHyperlink(URL, 0, 0, 0, 0)
    sheet.addHyperlink("Hidden!B3", 1, 1, 0, 0)
    sheet.setActiveCell(6, 4)
    sheet.split(2, 1)
    sheet.setZoom(80)
    sheet.setDisplayGridlines(False)
    sheet.setRightToLeft(True)
    sheet.setTabColor(celvo.COLOR_RED)
    sheet.setProtectEx(True, None, celvo.ENHANCEDPROTECTION_INSERTROWS)
    sheet.setHorPageBreak(10, True)
    sheet.setVerPageBreak(3, True)
    sheet.setLandscape(True)
    sheet.setPaper(celvo.PAPER_A4)
    sheet.setPrintFit(2, 3)
    sheet.setPrintGridlines(True)
    sheet.setPrintRowCol(True)
    sheet.setHCenter(True)
    sheet.setMarginLeft(1.5)
    sheet.setHeader("&LZürich 😀", 0.25)
    sheet.setFooter("&C&P", 0.25)
    sheet.setPrintArea(0, 19, 0, 5)
    sheet.setPrintRepeatRows(0, 1)
    sheet.setPrintRepeatCols(0, 0)
    sheet.setNamedRange("Block", 3, 4, 1, 3, celvo.SCOPE_WORKBOOK)
    sheet.addIgnoredError(0, 0, 9, 0, celvo.IGNOREDERROR_NUMBERSTOREDASTEXT)
    sheet.setName("My Data")
    book.addSheet("Hidden").setHidden(celvo.SHEETSTATE_HIDDEN)
    return book


def check_view(path):
    sheet = openpyxl.load_workbook(path)["My Data"]
    view = sheet.sheet_view
    assert sheet.sheet_properties.tabColor.value in (celvo.COLOR_RED, "FFFF0000")
    assert (view.pane.ySplit, view.pane.xSplit, view.pane.state) == (2, 1, "frozen")
    assert (view.zoomScale, view.showGridLines, view.rightToLeft) == (80, False, True)


def check_settings(path):
    book = openpyxl.load_workbook(path)
    sheet = book["My Data"]
    options, setup = sheet.print_options, sheet.page_setup
    assert [str(each) for each in sheet.merged_cells.ranges] == ["B4:D5"]
    link = sheet["A1"].hyperlink
    assert "#".join(filter(None, (link.target, link.location))) == URL
    assert sheet["A2"].hyperlink.location == "Hidden!B3"
    assert sheet.protection.sheet and not sheet.protection.insertRows and sheet.protection.deleteRows
    assert ([each.id for each in sheet.row_breaks.brk], [each.id for each in sheet.col_breaks.brk]) == ([10], [3])
    assert (setup.orientation, setup.paperSize, setup.fitToWidth, setup.fitToHeight) == ("landscape", 9, 2, 3)
    assert sheet.sheet_properties.pageSetUpPr.fitToPage
    assert options.gridLines and options.headings and options.horizontalCentered and not options.verticalCentered
    assert sheet.page_margins.left == 1.5
    assert (sheet.oddHeader.left.text, sheet.oddFooter.center.text) == ("Zürich 😀", "&P")
    assert "$A$1:$F$20" in str(sheet.print_area)
    assert (sheet.print_title_rows.replace("$", ""), sheet.print_title_cols.replace("$", "")) == ("1:2", "A:A")
    assert book.defined_names["Block"].value == "'My Data'!$B$4:$D$5"
    assert book["Hidden"].sheet_state == "hidden"


@pytest.fixture(scope="module")
def saved(tmp_path_factory):
    folder = tmp_path_factory.mktemp("settings")
    return {"xls": with_settings(celvo.new_book("xls")).save_as(folder / "binary.xls"),
            "xlsx": with_settings(celvo.new_book("xlsx")).save_as(folder / "transitional.xlsx"),
            "strict": with_settings(packages.strict_book(folder / "blank.xlsx")).save_as(folder / "strict.xlsx")}


def test_libreoffice_sees_the_settings_in_every_format(saved, tmp_path):
    converted = dict(zip(saved, readers.libreoffice_convert(saved.values(), "xlsx", tmp_path)))
    for path in converted.values():
        check_settings(path)
    # Converting a package, whoever wrote it, loses its view and a protected sheet's tab colour.
    check_view(converted["xls"])


def test_openpyxl_sees_the_settings(saved):
    check_settings(saved["xlsx"])
    check_view(saved["xlsx"])


def test_xlrd_sees_the_settings(saved):
    sheet, hidden = readers.open_xls(saved["xls"], formatting_info=True).sheets()
    assert (sheet.name, hidden.visibility) == ("My Data", 1)
    assert sheet.merged_cells == [(3, 5, 1, 4)]
    assert [(link.url_or_path, link.textmark) for link in sheet.hyperlink_list] == [(URL, None), (None, "Hidden!B3")]
    assert (sheet.panes_are_frozen, sheet.horz_split_pos, sheet.vert_split_pos) == (1, 2, 1)
    assert (sheet.scl_mag_factor, sheet.show_grid_lines, sheet.columns_from_right_to_left) == (80, 0, 1)
    assert (sheet.horizontal_page_breaks, sheet.vertical_page_breaks) == ([(10, 0, 255)], [(3, 0, 65535)])


@pytest.mark.parametrize("flavour", ["xlsx", "strict"])
def test_the_settings_are_valid_and_load_again(flavour, saved):
    assert readers.schema_errors(saved[flavour]) == {}
    sheet = celvo.load(saved[flavour]).getSheet(0)
    assert sheet.out.hyperlink(0) == (URL, 0, 0, 0, 0)
    assert sheet.out.printArea() == (1, 0, 19, 0, 5)
    assert sheet.out.splitInfo() == (1, 2, 1)


def test_a_password_gives_the_verifier_that_openpyxl_computes(tmp_path):
    book = celvo.new_book("xlsx")
    book.addSheet("Locked").setProtectEx(True, "secret", celvo.ENHANCEDPROTECTION_DEFAULT)
    protection = openpyxl.load_workbook(book.save_as(tmp_path / "locked.xlsx")).active.protection
    assert protection.password == openpyxl.utils.protection.hash_password("secret")


def merged_book(family, form):
    """A sheet whose merges overlap, touch, repeat and stand alone; with the ranges that the library reads back."""
    book = celvo.new_book(family, form)
    sheet = book.addSheet("Merged")
    sheet.writeStr(1, 1, "corner")
    for merge, done in [((0, 1, 0, 1), True), ((1, 2, 1, 2), False), ((0, 1, 0, 1), True), ((2, 2, 0, 3), True),
                        ((0, 5, 0, 0), False), ((3, 9, 1, 2), True), ((5, 5, 2, 4), False), ((0, 0, 2, 4), True)]:
        assert sheet.setMerge(*merge) == done, merge
        assert book.errorMessage() == ("ok" if done else "range overlaps a merged range")
    return book, {sheet.out.merge(index)[1:] for index in range(sheet.mergeSize())}


def merges_of(path):
    """The merged ranges of each sheet as openpyxl reads them, counted from 0 like the library's."""
    return [{(each.min_row - 1, each.max_row - 1, each.min_col - 1, each.max_col - 1)
             for each in sheet.merged_cells.ranges} for sheet in openpyxl.load_workbook(path).worksheets]


@pytest.mark.parametrize("form", "AW")
def test_the_cells_that_read_back_as_merged_are_those_that_libreoffice_merges(form, tmp_path):
    books = {name: merged_book(family, form) for name, family in [("binary.xls", "xls"), ("package.xlsx", "xlsx")]}
    expected = {(0, 1, 0, 1), (2, 2, 0, 3), (3, 9, 1, 2), (0, 0, 2, 4)}
    paths = []
    for name, (book, merged) in books.items():
        assert merged == expected
        paths.append(book.save_as(tmp_path / name))
    for path in readers.libreoffice_convert(paths, "xlsx", tmp_path / "converted"):
        assert merges_of(path) == [expected]
    assert merges_of(paths[1]) == [expected]
    binary = readers.open_xls(paths[0], formatting_info=True).sheet_by_index(0)
    assert {(top, bottom - 1, left, right - 1) for top, bottom, left, right in binary.merged_cells} == expected


# Places given with the "#" that users and the HYPERLINK function write, and where readers should find them.
HASHED_PLACES = {"#Other!B2": "Other!B2", "#'My Sheet'!C3": "'My Sheet'!C3", "book.xlsx#Other!A1": "Other!A1"}


def book_with_hashed_places(family):
    book = celvo.new_book(family)
    sheet = book.addSheet("Links")
    book.addSheet("Other")
    book.addSheet("My Sheet")
    for row, place in enumerate(HASHED_PLACES):
        sheet.writeStr(row, 0, f"link {row}")
        sheet.addHyperlink(place, row, row, 0, 0)
    return book


def links_by_openpyxl(path):
    sheet = openpyxl.load_workbook(path)["Links"]
    return [(link.target, link.location) for link in (sheet.cell(row + 1, 1).hyperlink for row in range(3))]


@pytest.mark.parametrize("family", ["xls", "xlsx"])
def test_a_place_given_with_its_hash_is_one_that_readers_find(family, tmp_path):
    saved = book_with_hashed_places(family).save_as(tmp_path / f"links.{family}")
    expected = [(None, "Other!B2"), (None, "'My Sheet'!C3"), ("book.xlsx", "Other!A1")]
    if family == "xlsx":
        assert links_by_openpyxl(saved) == expected
    else:
        links = readers.open_xls(saved).sheet_by_name("Links").hyperlink_list
        assert [(link.url_or_path or None, link.textmark) for link in links] == expected
    # LibreOffice, asked to write the book again, keeps the places that it found (it drops the file of a binary one).
    (converted,) = readers.libreoffice_convert([saved], "xlsx", tmp_path / "out")
    assert links_by_openpyxl(converted)[:2] == expected[:2]

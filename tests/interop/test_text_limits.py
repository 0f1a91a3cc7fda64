"""Texts as long as their limits allow, counted in UTF-16 units, in other scripts than Latin: other readers must read
back every one whole, from both families and both forms."""
import openpyxl
import pytest

import celvo
import readers

CHARACTERS = ["a", "é", "中", "𝔸"]


# LibreOffice breaks a rich text into paragraphs of 16,383 characters, and so adds a line break to the rich string.
AFTER_LIBREOFFICE = ["A1", "A2", "A4", "A5"]


def text_of(character, units):
    """`units` UTF-16 units of `character`, with an "a" in front where a pair would not fill them."""
    each = len(character.encode("utf-16-le")) // 2
    return "a" * (units % each) + character * (units // each)


def filled_book(family, form, for_xlrd=False):
    """A book with a sheet for each character; returns it and what each sheet must read as."""
    book = celvo.new_book(family, form)
    expected = {}
    for character in CHARACTERS:
        name = text_of(character, 31)
        sheet = book.check(book.addSheet(name))
        assert book.errorMessage() == "ok"
        cell = text_of(character, 32767)
        book.check(sheet.writeStr(0, 0, cell))
        # xlrd takes the count of a STRING record for characters, not for UTF-16 units, and so cannot open a binary
        # book with a pair in a formula's text result: LibreOffice alone judges that one.
        with_result = family == "xlsx" or character != "𝔸" or not for_xlrd
        if with_result:
            book.check(sheet.writeFormulaStr(1, 0, "A1", cell))
        rich = book.addRichString()
        font = rich.addFont()
        half = text_of(character, 16382)
        for piece in (half, half, "abc"):
            rich.addText(piece, font)
        assert book.errorMessage() == "ok"
        book.check(sheet.writeRichStr(2, 0, rich))
        constant = text_of(character, 255)
        book.check(sheet.writeFormula(3, 0, f'"{constant}"'))
        defined = "n" + text_of(character, 254)
        book.check(sheet.setNamedRange(defined, 0, 0, 0, 0, celvo.SCOPE_WORKBOOK))
        # A formula of 8,192 units: a sum of 33 long names, which every family holds in a few bytes.
        sheet.writeNum(0, 4, 1)
        term, rest = "p" + text_of(character, 249), "q" + text_of(character, 8192 - 32 * 251 - 1)
        for each in (term, rest):
            book.check(sheet.setNamedRange(each, 0, 0, 4, 4, celvo.SCOPE_WORKBOOK))
        formula = (term + "+") * 32 + rest
        assert len(formula.encode("utf-16-le")) == 2 * 8192
        book.check(sheet.writeFormula(4, 0, formula))
        expected[name] = {"A1": cell, "A3": half + half + "abc", "A4": constant, "A5": 33, "formula": formula,
                          "names": {defined, term, rest}}
        if with_result:
            expected[name]["A2"] = cell
    # A name cut to its limit keeps whole characters: 20 pairs become 15.
    cut = book.check(book.addSheet("𝔸" * 20))
    assert book.errorMessage() == "warning: sheet's name is cut to 31 characters"
    cut.writeStr(0, 0, "cut")
    expected["𝔸" * 15] = {"A1": "cut"}
    return book, expected


def check_openpyxl(path, expected, addresses, names_lost=frozenset()):
    workbook = openpyxl.load_workbook(path, data_only=True)
    assert workbook.sheetnames == list(expected)
    for name, cells in expected.items():
        for address in addresses:
            if address in cells:
                assert workbook[name][address].value == cells[address], (name, address)
    read = {name.name for name in workbook.defined_names.definedName}
    assert read - ({""} if names_lost else set()) == defined_names(expected) - names_lost


def defined_names(expected):
    return set().union(*(each.get("names", set()) for each in expected.values()))


@pytest.mark.parametrize("form", "AW")
def test_xlrd_and_libreoffice_read_the_longest_texts_of_a_binary_book(tmp_path, form):
    book, expected = filled_book("xls", form, for_xlrd=True)
    path = book.save_as(tmp_path / "limits.xls")

    workbook = readers.open_xls(path)
    assert workbook.sheet_names() == list(expected)
    for name, cells in expected.items():
        sheet = workbook.sheet_by_name(name)
        for address, (row, col) in [("A1", (0, 0)), ("A2", (1, 0)), ("A3", (2, 0))]:
            if address in cells:
                assert sheet.cell_value(row, col) == cells[address], (name, address)
    assert {name.name for name in workbook.name_obj_list} == defined_names(expected)

    book, expected = filled_book("xls", form)
    [converted] = readers.libreoffice_convert([book.save_as(tmp_path / "all.xls")], "xlsx", tmp_path / "out")
    # LibreOffice reads a defined name with a pair from a binary book as an empty one, however short it is; xlrd
    # read it above.
    with_pairs = {name for name in defined_names(expected) if "𝔸" in name}
    for cells in expected.values():
        if cells.get("names", set()) & with_pairs:
            cells.pop("A5")
    check_openpyxl(converted, expected, AFTER_LIBREOFFICE, names_lost=with_pairs)


@pytest.mark.parametrize("form", "AW")
def test_openpyxl_and_libreoffice_read_the_longest_texts_of_an_xml_book(tmp_path, form):
    book, expected = filled_book("xlsx", form)
    path = book.save_as(tmp_path / "limits.xlsx")

    check_openpyxl(path, expected, ["A1", "A3"])
    workbook = openpyxl.load_workbook(path)
    for name, cells in expected.items():
        if "A4" in cells:
            assert workbook[name]["A4"].value == f'="{cells["A4"]}"', name
            assert workbook[name]["A5"].value == "=" + cells["formula"], name

    [converted] = readers.libreoffice_convert([path], "xlsx", tmp_path / "out")
    check_openpyxl(converted, expected, AFTER_LIBREOFFICE)


def bounded_book(family, form, for_xlrd=False):
    """A book with a sheet for each character that holds, at their limits, the texts that one record of a binary book
    bounds, and in an XML book a data validation's texts at theirs; returns it and what each sheet must read as."""
    book = celvo.new_book(family, form)
    expected = {}
    for character in CHARACTERS:
        name = "S" + str(ord(character))
        sheet = book.check(book.addSheet(name))
        # 4,110 units each, with the code of the section they stand in.
        header, footer = text_of(character, 4108), text_of(character, 4108)
        book.check(sheet.setHeader("&C" + header, 0.3))
        book.check(sheet.setFooter("&L" + footer, 0.3))
        code = f'"{text_of(character, 4107)}"'
        number_format = book.addFormat()
        number_format.setNumFormat(book.check(book.addCustomNumFormat(code)))
        book.check(sheet.writeNum(0, 0, 1, number_format))
        cells = {"header": header, "footer": footer, "code": code}
        # xlrd takes the length of a URL for characters, not for UTF-16 units, and so cannot open a binary book with
        # a pair in one.
        url = "https://example.com/" + text_of(character, 4069 - 20)
        if family == "xlsx" or character != "𝔸" or not for_xlrd:
            cells["url"] = url
            sheet.addHyperlink(url, 1, 1, 0, 0)
        place = text_of(character, 4086) + "!A1"
        file, place_in_file = "other.xls", text_of(character, 4066 - 9)
        sheet.addHyperlink(place, 2, 2, 0, 0)
        sheet.addHyperlink(file + "#" + place_in_file, 3, 3, 0, 0)
        assert book.errorMessage() == "ok"
        for row in range(1, 4):
            sheet.writeStr(row, 0, "link")
        cells.update(place=place, file=file, place_in_file=place_in_file)
        if family == "xls":
            cells["author"] = text_of(character, 4106)
            sheet.writeComment(5, 0, "note", cells["author"], 100, 50)
            assert book.errorMessage() == "ok"
        if family == "xlsx":
            validation = (f'"{text_of(character, 255)}"', text_of(character, 32), text_of(character, 255),
                          text_of(character, 32), text_of(character, 255))
            sheet.addDataValidationEx(celvo.DATAVALIDATIONTYPE_LIST, 0, 4, 4, 0, 0, validation[0], None, 1, 0, 1, 1,
                                      *validation[1:], celvo.DATAVALIDATIONERRORSTYLE_STOP)
            assert book.errorMessage() == "ok"
            cells["validation"] = validation
        expected[name] = cells
    return book, expected


def check_page_texts(path, expected):
    """Headers, footers, number formats and validations, as openpyxl reads them."""
    workbook = openpyxl.load_workbook(path)
    assert workbook.sheetnames == list(expected)
    for name, cells in expected.items():
        sheet = workbook[name]
        assert sheet.oddHeader.center.text == cells["header"], name
        assert sheet.oddFooter.left.text == cells["footer"], name
        assert sheet["A1"].number_format == cells["code"], name
        if "validation" in cells:
            [rule] = sheet.data_validations.dataValidation
            assert (rule.formula1, rule.promptTitle, rule.prompt, rule.errorTitle, rule.error) == cells["validation"]
    return workbook


@pytest.mark.parametrize("form", "AW")
def test_openpyxl_and_libreoffice_read_the_texts_that_a_record_bounds_from_an_xml_book(tmp_path, form):
    book, expected = bounded_book("xlsx", form)
    path = book.save_as(tmp_path / "bounded.xlsx")

    workbook = check_page_texts(path, expected)
    for name, cells in expected.items():
        sheet = workbook[name]
        assert sheet["A2"].hyperlink.target == cells["url"], name
        assert sheet["A3"].hyperlink.location == cells["place"], name
        assert (sheet["A4"].hyperlink.target, sheet["A4"].hyperlink.location) == (cells["file"], cells["place_in_file"])

    # LibreOffice cuts a link's target and its location to 255 units; openpyxl and xlrd judge the links.
    [converted] = readers.libreoffice_convert([path], "xlsx", tmp_path / "out")
    check_page_texts(converted, expected)


@pytest.mark.parametrize("form", "AW")
def test_xlrd_and_libreoffice_read_the_texts_that_a_record_bounds_from_a_binary_book(tmp_path, form):
    book, expected = bounded_book("xls", form, for_xlrd=True)
    path = book.save_as(tmp_path / "bounded.xls")

    workbook = readers.open_xls(path, formatting_info=True)
    assert workbook.sheet_names() == list(expected)
    for name, cells in expected.items():
        sheet = workbook.sheet_by_name(name)
        links = {link.frowx: link for link in sheet.hyperlink_list}
        if "url" in cells:
            assert links[1].url_or_path == cells["url"], name
        assert links[2].textmark == cells["place"], name
        assert (links[3].url_or_path, links[3].textmark) == (cells["file"], cells["place_in_file"]), name
        assert workbook.format_map[workbook.xf_list[sheet.cell_xf_index(0, 0)].format_key].format_str == cells["code"]
        assert sheet.cell_note_map[5, 0].author == cells["author"], name

    # xlrd does not read headers and footers.
    book, expected = bounded_book("xls", form)
    [converted] = readers.libreoffice_convert([book.save_as(tmp_path / "all.xls")], "xlsx", tmp_path / "out")
    check_page_texts(converted, expected)

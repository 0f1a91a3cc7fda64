"""The pictures, comments and form controls of XML workbooks."""
import io

import openpyxl
import pytest
from PIL import Image

import celvo
import corpus
import packages
import readers


def add_picture(book, image_format="png"):
    image = io.BytesIO()
    Image.new("RGB", (120, 60), "red").save(image, image_format, dpi=(96, 96))
    index = book.addPicture2(image.getvalue(), len(image.getvalue()))
    assert index >= 0, book.errorMessage()
    return index


def related(parts, source, kind):
    return [target for each, target in packages.relationships_of(parts, source).values()
            if each == kind and target in parts]


def drawn_in_package(parts, sheet_part):
    """The bytes of a sheet's stored pictures, and the cells of its comments with their letters."""
    images, comments = [], {}
    for drawing in related(parts, sheet_part, "drawing"):
        targets = packages.relationships_of(parts, drawing)
        for blip in packages.parse(parts[drawing]).iterfind("*/{*}pic/{*}blipFill/{*}blip"):
            embedded = [targets[value][1] for name, value in blip.items() if name.endswith("}embed") and value]
            if embedded and not blip.getparent().getparent().getparent().tag.endswith("absoluteAnchor"):
                images.append(parts[embedded[0]])
    for part in related(parts, sheet_part, "comments"):
        for comment in packages.parse(parts[part]).iter("{*}comment"):
            row, col = openpyxl.utils.coordinate_to_tuple(comment.get("ref"))
            texts = comment.findall("{*}text/{*}t") + comment.findall("{*}text/{*}r/{*}t")
            comments[row - 1, col - 1] = letters_of("".join(text.text or "" for text in texts))
    return images, comments


def letters_of(text):
    return "".join(text.replace("_x000D_", "").replace("_x000a_", "").split())


def drawn_on_sheet(book, sheet, comment_cells):
    indexes = [sheet.getPicture(index) for index in range(sheet.pictureSize())]
    return ([book.picture(index)[1] for index in indexes if index >= 0],
            {cell: letters_of(sheet.readComment(*cell)) for cell in comment_cells})


def controls_of(sheet):
    controls = [sheet.formControl(index) for index in range(sheet.formControlSize())]
    return [control and (control.objectType(), control.name(), control.checked(), control.fmlaLink())
            for control in controls]


@corpus.for_each_file("xlsx", having=["pictures", "charts", "comments", "form controls", "tables"])
def test_what_is_drawn_survives_a_copy_a_new_picture_and_a_save(path, tmp_path):
    parts, book = packages.parts_of(path), celvo.load(path)
    targets = packages.relationships_of(parts, "xl/workbook.xml")
    entries = packages.parse(parts["xl/workbook.xml"]).findall("{*}sheets/{*}sheet")
    new_picture, expected = add_picture(book), {}
    for index, (entry, sheet) in enumerate(zip(entries, book.sheets())):
        if not sheet:
            continue
        [sheet_part] = [targets[value][1] for name, value in entry.items() if name.endswith("}id")]
        images, comments = drawn_in_package(parts, sheet_part)
        expected[index] = (images, comments, controls_of(sheet))
        expected[book.sheetCount()] = (images + [book.picture(new_picture)[1]], comments, controls_of(sheet))
        book.check(book.addSheet(f"Copy of {index}", sheet)).setPicture(1, 1, new_picture, 1.0)
        assert book.errorMessage() == "ok"

    saved = book.save_as(tmp_path / path.name)
    book = celvo.load(saved)
    for index, (images, comments, controls) in expected.items():
        sheet = book.getSheet(index)
        assert (*drawn_on_sheet(book, sheet, comments), controls_of(sheet)) == (images, comments, controls)

    saved_parts = packages.parts_of(saved)
    assert packages.dangling_targets(saved_parts) <= packages.dangling_targets(parts)
    tables = [packages.parse(data) for name, data in saved_parts.items() if name.startswith("xl/tables/t")]
    assert len({table.get("id") for table in tables}) == len({table.get("displayName") for table in tables}) == len(tables)
    if errors := readers.schema_errors(saved):
        assert readers.schema_errors(path), errors


def book_with_pictures(strict, path):
    book = packages.strict_book(path) if strict else celvo.new_book("xlsx")
    book.addSheet("Pictures")
    for row, image_format in enumerate(("png", "jpeg", "gif", "bmp")):
        book.getSheet(0).setPicture(row * 4, 1, add_picture(book, image_format), 1.0)
    return book.save_as(path)


@pytest.mark.parametrize("strict", [False, True], ids=["transitional", "strict"])
def test_libreoffice_and_the_schemas_accept_new_pictures(strict, tmp_path):
    path = book_with_pictures(strict, tmp_path / "pictures.xlsx")
    assert readers.schema_errors(path) == {}
    [converted] = readers.libreoffice_convert([path], "xlsx", tmp_path / "converted")
    images = openpyxl.load_workbook(converted).active._images
    assert [(image.anchor._from.row, image.anchor._from.col, image.width, image.height) for image in images] == [
        (row, 1, 120, 60) for row in (0, 4, 8, 12)]


SHAPE = (b'<xdr:twoCellAnchor><xdr:from><xdr:col>5</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>0</xdr:row>'
         b'<xdr:rowOff>0</xdr:rowOff></xdr:from><xdr:to><xdr:col>6</xdr:col><xdr:colOff>0</xdr:colOff><xdr:row>2</xdr:row>'
         b'<xdr:rowOff>0</xdr:rowOff></xdr:to><xdr:sp macro="" textlink=""><xdr:nvSpPr><xdr:cNvPr id="3" name="Box"/>'
         b'<xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></xdr:spPr></xdr:sp>'
         b'<xdr:clientData/></xdr:twoCellAnchor>')


def test_pictures_added_to_a_loaded_drawing_have_ids_of_their_own_and_links_that_lead_to_their_files(tmp_path):
    book = celvo.new_book("xlsx")
    book.addSheet("Pictures").setPicture(0, 0, add_picture(book), 1.0)
    parts = packages.parts_of(book.saved_bytes())
    parts["xl/drawings/drawing1.xml"] = parts["xl/drawings/drawing1.xml"].replace(b"</xdr:wsDr>", SHAPE + b"</xdr:wsDr>")
    book = celvo.load(packages.write_package(tmp_path / "loaded.xlsx", parts))
    image = tmp_path / "linked folder" / "blue #1.png"
    image.parent.mkdir()
    Image.new("RGB", (40, 20), "blue").save(image, dpi=(96, 96))
    sheet = book.getSheet(0)
    sheet.setPicture(4, 0, add_picture(book), 1.0)
    for row in 8, 12:
        sheet.setPicture(row, 0, book.check(book.addPictureAsLink(str(image), 0)), 1.0)
        assert book.errorMessage() == "ok"

    path = book.save_as(tmp_path / "pictures.xlsx")
    saved = packages.parts_of(path)
    ids = [shape.get("id") for shape in packages.parse(saved["xl/drawings/drawing1.xml"]).iter("{*}cNvPr")]
    assert len(ids) == len(set(ids)) == 5 and ids[:2] == ["2", "3"]
    links = [each.get("Target") for each in packages.parse(saved["xl/drawings/_rels/drawing1.xml.rels"])
             if each.get("TargetMode") == "External"]
    assert links == [image.as_uri()] * 2
    assert readers.schema_errors(path) == {}
    assert [image.anchor._from.row for image in openpyxl.load_workbook(path).active._images] == [0, 4]
    [converted] = readers.libreoffice_convert([path], "xlsx", tmp_path / "converted")
    images = openpyxl.load_workbook(converted).active._images
    assert sorted((image.anchor._from.row, image.width, image.height) for image in images) == [
        (0, 120, 60), (4, 120, 60), (8, 40, 20), (12, 40, 20)]

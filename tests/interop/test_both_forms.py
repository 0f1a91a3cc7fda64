"""Every exported function is called: the two forms must agree, and each setter must reach its own getter."""
import io

import PIL.Image
import pytest

import celvo
import packages

SKIPPED = ("Load", "Save", "Release", "SetLocale", "AddPicture", "DelSheet")


def with_form_control(book):
    parts = packages.parts_of(book.saved_bytes())
    office = b"http://schemas.openxmlformats.org/officeDocument/2006/relationships"
    for name, end, addition in [
            ("xl/worksheets/sheet1.xml", b"</worksheet>", b'<controls><control shapeId="1" r:id="c"/></controls>'),
            ("[Content_Types].xml", b"</Types>",
             b'<Override PartName="/c.xml" ContentType="application/vnd.ms-excel.controlproperties+xml"/>')]:
        parts[name] = parts[name].replace(end, addition + end)
    parts["c.xml"] = b'<formControlPr xmlns="http://schemas.microsoft.com/office/spreadsheetml/2009/9/main"/>'
    parts["xl/worksheets/_rels/sheet1.xml.rels"] = (
        b'<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">'
        b'<Relationship Id="c" Type="%s/ctrlProp" Target="/c.xml"/></Relationships>' % office)
    data = packages.write_package(io.BytesIO(), parts).getvalue()
    book.check(book.loadRaw(data, len(data)))


def handles_of(family, form):
    """One handle of each kind that the family has, by the name of the kind."""
    book = celvo.new_book(family, form)
    book.addSheet("First")
    book.addSheet("Second")
    if family == "xlsx":
        with_form_control(book)
    image = io.BytesIO()
    PIL.Image.new("RGB", (8, 8)).save(image, "PNG")
    for _ in range(2):
        book.addPicture2(image.getvalue(), len(image.getvalue()))
    sheet = book.getSheet(0)
    handles = [book, sheet, book.addFormat(), book.addFont(), book.addRichString(), book.addConditionalFormat(),
               sheet.addConditionalFormatting(), sheet.formControl(0)]
    if auto_filter := sheet.autoFilter():
        auto_filter.setRef(0, 5, 0, 5)
        handles += auto_filter, auto_filter.column(0)
    return {handle.type_name[2:-1]: handle for handle in handles if handle}


def operations(handle):
    """The name and the argument types of each of a handle's functions."""
    for name, (_, types) in celvo.DECLARATIONS.items():
        operation = name[len(handle.type_name) - 1:-1]
        if types[:1] == [handle.type_name] and not (types[0].startswith("cvBook") and operation.startswith(SKIPPED)):
            yield operation, [each for each in types[1:] if not celvo.is_output(each)]


def transcript(family, form, kind):
    handles = handles_of(family, form)
    for operation, types in 2 * list(operations(handles[kind])):
        if operation in ("GetPicture", "ErrorMessage") and kind == "Book":
            continue
        text = "SUM(1)" if "Formula" in operation else "B2" if "Addr" in operation or "Selection" in operation else "é😀"
        arguments = [handles.get(each[2:-1]) if each.startswith("cv") else text if "char" in each else 1 for each in types]
        results = getattr(handles[kind].out, operation)(*arguments)
        yield operation, [isinstance(each, celvo.Handle) or each for each in results], handles["Book"].errorMessage()
    yield handles["Book"].saved_bytes() if family == "xls" else packages.parts_of(handles["Book"].saved_bytes())


KINDS = [(family, kind) for family in ("xls", "xlsx") for kind in handles_of(family, "A")]


@pytest.mark.parametrize("family, kind", KINDS)
def test_the_wide_form_answers_and_saves_as_the_narrow_one(family, kind):
    assert list(transcript(family, "W", kind)) == list(transcript(family, "A", kind))


@pytest.mark.parametrize("form", "AW")
@pytest.mark.parametrize("family, kind", KINDS)
def test_each_property_reads_back_what_was_set(family, kind, form):
    arguments = dict(operations(handles_of(family, form)[kind]))
    for setter, types in arguments.items():
        getter = next((name for name in (setter[3:], "Get" + setter[3:], "Is" + setter[3:]) if arguments.get(name) == []), None)
        if not setter.startswith("Set") or not getter or len(types) != 1 or types[0].startswith("cv"):
            continue
        handle = handles_of(family, form)[kind]
        for value in ["é😀"] if "char" in types[0] else [10, 12] if "Color" in setter else [1, 0] if "Zoom" not in setter else [50]:
            getattr(handle, setter)(value)
            assert getattr(handle, getter)() == value, setter

"""The shared library as Python objects, bound by reading the declarations of celvo.h.

    book = celvo.new_book("xlsx")                  # form="W" for the wide functions
    sheet = book.addSheet("Data")                  # arguments left out are 0 or null
    sheet.writeStr(0, 0, "text")
    ok, *bounds = sheet.out.getMerge(0, 0)         # `out` supplies and returns the output arguments
    celvo.ALIGNH_CENTER                            # the enumerators
"""
import ctypes
import functools
import os
import re
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
LIBRARY = os.environ.get("CELVO_LIBRARY", str(ROOT / "build/release/libcelvo.so"))
_library = ctypes.CDLL(LIBRARY)
_SCALARS = {"void": None, "int": ctypes.c_int, "unsigned int": ctypes.c_uint, "double": ctypes.c_double,
            "const char*": ctypes.c_char_p, "const wchar_t*": ctypes.c_wchar_p}


def _declarations():
    header = (ROOT / "include/celvo/celvo.h").read_text()
    for result, name, parameters in re.findall(r"CELVO_API ([\w* ]+?)\s+(cv\w+)\(([^)]*)\);", header):
        types = [" ".join(parameter.split()[:-1]) for parameter in parameters.split(",") if parameter != "void"]
        yield name, (result, types)


DECLARATIONS = dict(_declarations())
globals().update((name, int(value, 0)) for name, value in
                 re.findall(r"(?m)^\s+([A-Z]\w+) = (-?\w+)", (ROOT / "include/celvo/enums.h").read_text()))


def _is_handle(type_name):
    return type_name.startswith("cv") and not type_name.endswith("*")


def is_output(type_name):
    return type_name.endswith("*") and type_name not in _SCALARS


def _ctype(type_name):
    if is_output(type_name):
        return ctypes.POINTER(_ctype(type_name[:-1]))
    return ctypes.c_void_p if _is_handle(type_name) else _SCALARS[type_name]


@functools.cache
def _function(name):
    result, types = DECLARATIONS[name]
    function = getattr(_library, name)
    function.restype, function.argtypes = _ctype(result), [_ctype(each) for each in types]
    return function, result, types


def _to_c(type_name, value):
    if isinstance(value, Handle):
        return value.pointer
    return value.encode() if type_name == "const char*" and isinstance(value, str) else value


class Handle:
    """Any object of the library; `sheet.readNum(...)` calls cvSheetReadNumA or cvSheetReadNumW."""

    def __init__(self, type_name, pointer, owner):
        self.type_name, self.pointer, self.owner = type_name, pointer, owner

    def __getattr__(self, operation):
        method = functools.partial(type(self)._call, self, operation, False)
        setattr(self, operation, method)
        return method

    @property
    def out(self):
        handle = self

        class WithOutputs:
            def __getattr__(self, operation):
                return functools.partial(handle._call, operation, True)
        return WithOutputs()

    def unchecked(self, operation):
        """An operation on plain numbers without any conversion, for loops over millions of cells."""
        return functools.partial(self._bound(operation)[0], self.pointer)

    def _bound(self, operation):
        return _function(self.type_name[:-1] + operation[0].upper() + operation[1:] + self.type_name[-1])

    def _from_c(self, type_name, value):
        if _is_handle(type_name):
            return Handle(type_name, value, self) if value else None
        return value.decode(errors="surrogateescape") if isinstance(value, bytes) else value

    def _call(self, operation, with_outputs, *given):
        function, result, types = self._bound(operation)
        given, arguments, outputs = [self, *given], [], []
        for type_name in types:
            if with_outputs and is_output(type_name):
                outputs.append((type_name[:-1], _ctype(type_name[:-1])()))
                arguments.append(ctypes.byref(outputs[-1][1]))
            elif given:
                arguments.append(_to_c(type_name, given.pop(0)))
            else:
                arguments.append(0 if type_name in ("int", "unsigned int", "double") else None)
        assert not given, f"too many arguments for {operation}"
        value = self._from_c(result, function(*arguments))
        if not with_outputs:
            return value
        return (value, *(self._from_c(type_name, output.value) for type_name, output in outputs))


class Book(Handle):
    def __del__(self):
        function, _, _ = self._bound("release")
        function(self.pointer)

    def check(self, result):
        """Returns `result`, or fails with the book's message when it is 0 or null."""
        assert result, self.errorMessage()
        return result

    def sheets(self):
        return [self.getSheet(index) for index in range(self.sheetCount())]

    def _bytes_of(self, operation, *given):
        data, size = ctypes.c_char_p(), ctypes.c_uint()
        result = self._call(operation, False, *given, ctypes.byref(data), ctypes.byref(size))
        return result, ctypes.string_at(data, size.value)

    def saved_bytes(self):
        result, data = self._bytes_of("saveRaw")
        self.check(result)
        return data

    def picture(self, index):
        """The type and the bytes of a picture."""
        return self._bytes_of("getPicture", index)

    def save_as(self, path):
        self.check(self.save(str(path)))
        return path


def new_book(family, form="A"):
    """An empty "xls" or "xlsx" book; a narrow one is in UTF-8 mode with the comma as its list separator."""
    create, _, _ = _function({"xls": "cvCreateBook", "xlsx": "cvCreateXMLBook"}[family] + form)
    book = Book("cvBook" + form, create(), None)
    if form == "A":
        book.setLocale("UTF-8.comma")
    return book


def load(path, form="A"):
    """Loads a file into a book of the family that its content shows."""
    with open(path, "rb") as file:
        book = new_book("xlsx" if file.read(2) == b"PK" else "xls", form)
    book.check(book.load(str(path)))
    return book

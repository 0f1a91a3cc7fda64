"""from_python.py LIBCELVO.SO: writes a workbook through ctypes, whose strings are the wide form's."""
import sys
from ctypes import CDLL, c_char_p, c_void_p


class Handle(c_void_p):
    """As a subclass it stays a pointer when it is returned, and is not turned into an int."""


celvo = CDLL(sys.argv[1])
celvo.cvCreateXMLBookW.restype = celvo.cvBookAddSheetW.restype = Handle
celvo.cvBookErrorMessageW.restype = c_char_p

book = celvo.cvCreateXMLBookW()
sheet = celvo.cvBookAddSheetW(book, "Greetings", None)
celvo.cvSheetWriteStrW(sheet, 0, 0, "Hello from Python 🐍", None)
if not celvo.cvBookSaveW(book, "greetings.xlsx"):
    sys.exit(celvo.cvBookErrorMessageW(book).decode())
celvo.cvBookReleaseW(book)
print("wrote greetings.xlsx")

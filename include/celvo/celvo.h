/** @file
 * The C interface of Celvo, and the reference for the C++ one.
 *
 * These rules hold for every function.
 * - Each operation has an `A` form for narrow text and a `W` form for wide text. A handle belongs to one form.
 * - The first argument must be a valid handle. The book owns every handle and every returned pointer: free nothing
 *   but the book. A returned text is valid at least until the next call on the same book or on anything it owns.
 * - Narrow text is read in the process's locale until cvBookSetLocaleA() chooses UTF-8, as most callers should.
 * - Rows, columns and indexes count from 0, and a range includes both of its ends.
 * - A flag is an int that counts when it is not 0. An output pointer may be null.
 * - A call that fails returns 0 or null unless its text names another value, leaves the reason in
 *   cvBookErrorMessageA() and, unless it is a load, changes nothing. A call without a result reports through that
 *   message alone. Plain accessors and some writers leave the message as it was when they succeed, so test the result
 *   first.
 * - A "binary" book or sheet is one of an .xls file, an "XML" one that of an .xlsx file or its relatives.
 * - A book and what it owns are used by one thread at a time.
 */
#ifndef CELVO_CELVO_H
#define CELVO_CELVO_H

#include <celvo/enums.h>
#include <celvo/handles.h>
#include <stddef.h>

#ifdef __cplusplus
using namespace celvo::enums;
extern "C" {
#endif

/** @defgroup groupCreate Creating a book
 * A book handles one file family, chosen here. Creating one sets the process's LC_CTYPE from the environment.
 * @{ */

/** A new, empty binary book (.xls), to be ended by cvBookReleaseA(); null when memory runs out. */
CELVO_API cvBookA cvCreateBookA(void);
CELVO_API cvBookW cvCreateBookW(void);

/** Like cvCreateBookA(), for C++ callers: a failure is thrown. */
CELVO_API cvBookA cvCreateBookCA(void);
CELVO_API cvBookW cvCreateBookCW(void);

/** A new, empty XML book (.xlsx, .xlsm, .xltx, .xltm), to be ended by cvBookReleaseA(); null when memory runs out. */
CELVO_API cvBookA cvCreateXMLBookA(void);
CELVO_API cvBookW cvCreateXMLBookW(void);

/** Like cvCreateXMLBookA(), for C++ callers: a failure is thrown. */
CELVO_API cvBookA cvCreateXMLBookCA(void);
CELVO_API cvBookW cvCreateXMLBookCW(void);

/** @} */

/** @defgroup groupBook Books
 * A workbook, which owns every other handle.
 * @{ */

/** @name Loading and saving
 * @{ */

/** Replaces the book's content by a file's; all earlier handles but the book's become invalid. Returns 0, and leaves
 * an empty book, for a file that is missing, damaged, encrypted or of the other family. A binary file whose directory
 * or Workbook stream, or a sheet in it, ends early is refused as a file cut there is, whatever ends it. A package
 * that lists a sheet whose part it lacks is refused on every route, with a message that names the part, rather than
 * loaded without it. */
CELVO_API int cvBookLoadA(cvBookA book, const char* filename);
CELVO_API int cvBookLoadW(cvBookW book, const wchar_t* filename);

/** Like cvBookLoadA(). An XML book passes each part through `tempFile`, which it overwrites and deletes; a binary
 * book ignores that name. */
CELVO_API int cvBookLoadUsingTempFileA(cvBookA book, const char* filename, const char* tempFile);
CELVO_API int cvBookLoadUsingTempFileW(cvBookW book, const wchar_t* filename, const wchar_t* tempFile);

/** Loads only the sheet `sheetIndex`, which becomes sheet 0 (-1: all sheets), and of it only the rows `rowFirst` to
 * `rowLast` (-1: no bound), which keep their numbers. A save then writes only what was loaded. The sheet is shown and
 * active, even if the file hid it, since a book needs a visible sheet. Returns 0 on failure. */
CELVO_API int cvBookLoadPartiallyA(cvBookA book, const char* filename, int sheetIndex, int rowFirst, int rowLast);
CELVO_API int cvBookLoadPartiallyW(cvBookW book, const wchar_t* filename, int sheetIndex, int rowFirst, int rowLast);

/** cvBookLoadPartiallyA() through a temporary file; see cvBookLoadUsingTempFileA(). */
CELVO_API int cvBookLoadPartiallyUsingTempFileA(cvBookA book, const char* filename, int sheetIndex, int rowFirst,
                                                int rowLast, const char* tempFile);
CELVO_API int cvBookLoadPartiallyUsingTempFileW(cvBookW book, const wchar_t* filename, int sheetIndex, int rowFirst,
                                                int rowLast, const wchar_t* tempFile);

/** Like cvBookLoadA(), but leaves out the cells that have only a format. Binary books only: an XML book returns 0. */
CELVO_API int cvBookLoadWithoutEmptyCellsA(cvBookA book, const char* filename);
CELVO_API int cvBookLoadWithoutEmptyCellsW(cvBookW book, const wchar_t* filename);

/** Loads only the list of sheets, for cvBookSheetCountA() and cvBookGetSheetNameA(). Such a book cannot be saved.
 * Returns 0 on failure. */
CELVO_API int cvBookLoadInfoA(cvBookA book, const char* filename);
CELVO_API int cvBookLoadInfoW(cvBookW book, const wchar_t* filename);

/** Writes the book to a file. Returns 0 on failure, also when the disk is full, and then leaves an existing file as it
 * was. For an XML book the extension (.xlsx, .xlsm, .xltx, .xltm) decides the kind of workbook; it never changes the
 * family. An XML book without sheets is not saved, here or into memory. */
CELVO_API int cvBookSaveA(cvBookA book, const char* filename);
CELVO_API int cvBookSaveW(cvBookW book, const wchar_t* filename);

/** Like cvBookSaveA(). With `useTempFile` above 0 an XML book passes each part through a temporary file in the
 * target's folder; a binary book ignores the flag. */
CELVO_API int cvBookSaveUsingTempFileA(cvBookA book, const char* filename, int useTempFile);
CELVO_API int cvBookSaveUsingTempFileW(cvBookW book, const wchar_t* filename, int useTempFile);

/** Like cvBookLoadA(), from `size` bytes in memory, which are not needed afterwards. */
CELVO_API int cvBookLoadRawA(cvBookA book, const char* data, unsigned int size);
CELVO_API int cvBookLoadRawW(cvBookW book, const char* data, unsigned int size);

/** Like cvBookLoadPartiallyA(), from `size` bytes in memory. */
CELVO_API int cvBookLoadRawPartiallyA(cvBookA book, const char* data, unsigned int size, int sheetIndex, int rowFirst,
                                      int rowLast);
CELVO_API int cvBookLoadRawPartiallyW(cvBookW book, const char* data, unsigned int size, int sheetIndex, int rowFirst,
                                      int rowLast);

/** Saves the book into memory that it owns, valid until its next load or save to memory. Returns 0 on failure. */
CELVO_API int cvBookSaveRawA(cvBookA book, const char** data, unsigned int* size);
CELVO_API int cvBookSaveRawW(cvBookW book, const char** data, unsigned int* size);

/** @} */

/** @name Sheets
 * @{ */

/** Appends an empty sheet, or a copy of `initSheet`, a sheet of this book. The name must be unique without regard to
 * case, must hold none of `[ ] : ? * \\ /`, and is cut to 31 UTF-16 units with a warning, never inside a pair. Null
 * on failure. */
CELVO_API cvSheetA cvBookAddSheetA(cvBookA book, const char* name, cvSheetA initSheet);
CELVO_API cvSheetW cvBookAddSheetW(cvBookW book, const wchar_t* name, cvSheetW initSheet);

/** Like cvBookAddSheetA(), at `index`, from 0 to the number of sheets. */
CELVO_API cvSheetA cvBookInsertSheetA(cvBookA book, int index, const char* name, cvSheetA initSheet);
CELVO_API cvSheetW cvBookInsertSheetW(cvBookW book, int index, const wchar_t* name, cvSheetW initSheet);

/** The sheet at `index`; null when there is none. */
CELVO_API cvSheetA cvBookGetSheetA(cvBookA book, int index);
CELVO_API cvSheetW cvBookGetSheetW(cvBookW book, int index);

/** The name of the sheet at `index`, also after cvBookLoadInfoA(); null when there is none. */
CELVO_API const char* cvBookGetSheetNameA(cvBookA book, int index);
CELVO_API const wchar_t* cvBookGetSheetNameW(cvBookW book, int index);

/** The #SheetType of the sheet at `index`; SHEETTYPE_UNKNOWN when there is none. A binary book saves a chart or macro
 * sheet as it was loaded: such a sheet takes a new name, state and defined names, and refuses any other change with
 * "function is not supported for xls files". */
CELVO_API int cvBookSheetTypeA(cvBookA book, int index);
CELVO_API int cvBookSheetTypeW(cvBookW book, int index);

/** Moves a sheet in front of the one that is now at `dstIndex`, or to the end when that is the number of sheets.
 * Returns 0 for a bad index. */
CELVO_API int cvBookMoveSheetA(cvBookA book, int srcIndex, int dstIndex);
CELVO_API int cvBookMoveSheetW(cvBookW book, int srcIndex, int dstIndex);

/** Deletes a sheet with the names that are local to it; its handle, and those of what it owned, become invalid.
 * References to it become `#REF!` in a binary book's formulas, and stay as they are in an XML book's cells. Returns 0
 * for a bad index, for the book's only sheet and for its only visible sheet. */
CELVO_API int cvBookDelSheetA(cvBookA book, int index);
CELVO_API int cvBookDelSheetW(cvBookW book, int index);

/** The number of sheets, chart sheets included. */
CELVO_API int cvBookSheetCountA(cvBookA book);
CELVO_API int cvBookSheetCountW(cvBookW book);

/** @} */

/** @name Formats, fonts and colours
 * @{ */

/** A new cell format: the default one, or a copy of `initFormat`, which may belong to any book. Null when the book is
 * full: a binary one holds 65,490 formats, an XML one 65,430. */
CELVO_API cvFormatA cvBookAddFormatA(cvBookA book, cvFormatA initFormat);
CELVO_API cvFormatW cvBookAddFormatW(cvBookW book, cvFormatW initFormat);

/** A new font: a plain one (in an XML book without a name or size in the file), or a copy of `initFont`, which may
 * belong to any book. The copy keeps the fraction of the size that cvFontSizeA() cuts off, to the nearest twentieth of
 * a point in a binary book. Null when the book is full: a binary one holds 510 fonts, an XML one 65,430. */
CELVO_API cvFontA cvBookAddFontA(cvBookA book, cvFontA initFont);
CELVO_API cvFontW cvBookAddFontW(cvBookW book, cvFontW initFont);

/** A new, empty rich string for cvSheetWriteRichStrA(); null on failure. */
CELVO_API cvRichStringA cvBookAddRichStringA(cvBookA book);
CELVO_API cvRichStringW cvBookAddRichStringW(cvBookW book);

/** The id, for cvFormatSetNumFormatA(), of a number-format code such as "0.0%"; the same code gives the same id. 0 on
 * failure, also when the book is full, at a little under 230 codes, and for a new code beyond 4,109 UTF-16 units. */
CELVO_API int cvBookAddCustomNumFormatA(cvBookA book, const char* code);
CELVO_API int cvBookAddCustomNumFormatW(cvBookW book, const wchar_t* code);

/** The code of a custom number format; null when the book has none with that id. */
CELVO_API const char* cvBookCustomNumFormatA(cvBookA book, int numFormat);
CELVO_API const wchar_t* cvBookCustomNumFormatW(cvBookW book, int numFormat);

/** The format at `index` of the book's list; null when there is none. */
CELVO_API cvFormatA cvBookFormatA(cvBookA book, int index);
CELVO_API cvFormatW cvBookFormatW(cvBookW book, int index);

/** The number of formats, the book's own included. */
CELVO_API int cvBookFormatSizeA(cvBookA book);
CELVO_API int cvBookFormatSizeW(cvBookW book);

/** The font at `index` of the book's list; null when there is none. */
CELVO_API cvFontA cvBookFontA(cvBookA book, int index);
CELVO_API cvFontW cvBookFontW(cvBookW book, int index);

/** The number of fonts. */
CELVO_API int cvBookFontSizeA(cvBookA book);
CELVO_API int cvBookFontSizeW(cvBookW book);

/** A new look for conditional formatting rules. XML books only: a binary book returns null. */
CELVO_API cvConditionalFormatA cvBookAddConditionalFormatA(cvBookA book);
CELVO_API cvConditionalFormatW cvBookAddConditionalFormatW(cvBookW book);

/** @} */

/** @name Dates and colours
 * @{ */

/** The serial number of a date and time in the book's date system. A year, month and day of 0 give a time alone;
 * fields beyond their range carry. */
CELVO_API double cvBookDatePackA(cvBookA book, int year, int month, int day, int hour, int minute, int second,
                                 int msec);
CELVO_API double cvBookDatePackW(cvBookW book, int year, int month, int day, int hour, int minute, int second,
                                 int msec);

/** The date and time of a serial number of 0 or more; the date of a value below 1 is all 0. Returns 0 for NaN and for a
 * value beyond the year 9999. */
CELVO_API int cvBookDateUnpackA(cvBookA book, double value, int* year, int* month, int* day, int* hour, int* minute,
                                int* second, int* msec);
CELVO_API int cvBookDateUnpackW(cvBookW book, double value, int* year, int* month, int* day, int* hour, int* minute,
                                int* second, int* msec);

/** The #Color of components from 0 to 255. A binary book answers with a palette index, and changes an unused palette
 * entry when none matches; COLOR_AUTOMATIC when all 56 are taken. An XML book answers with a packed value, which needs
 * cvBookSetRgbModeA(). */
CELVO_API int cvBookColorPackA(cvBookA book, int red, int green, int blue);
CELVO_API int cvBookColorPackW(cvBookW book, int red, int green, int blue);

/** The components of a palette index (binary books) or of a packed value (XML books). */
CELVO_API void cvBookColorUnpackA(cvBookA book, int color, int* red, int* green, int* blue);
CELVO_API void cvBookColorUnpackW(cvBookW book, int color, int* red, int* green, int* blue);

/** @} */

/** @name The active sheet
 * @{ */

/** The index of the sheet that is shown when the file is opened. */
CELVO_API int cvBookActiveSheetA(cvBookA book);
CELVO_API int cvBookActiveSheetW(cvBookW book);

/** Chooses the sheet that is shown when the file is opened; fails for a bad index and for a hidden sheet, which
 * applications would show. Deleting or moving sheets moves the active tab off a hidden one. */
CELVO_API void cvBookSetActiveSheetA(cvBookA book, int index);
CELVO_API void cvBookSetActiveSheetW(cvBookW book, int index);

/** @} */

/** @name Pictures
 * @{ */

/** The number of pictures that the book holds, placed or not. */
CELVO_API int cvBookPictureSizeA(cvBookA book);
CELVO_API int cvBookPictureSizeW(cvBookW book);

/** The #PictureType and the bytes of the picture at `index`, which the book owns until its next load;
 * PICTURETYPE_ERROR when there is none. A binary book drops the file header of BMP and WMF pictures; a picture that
 * is only linked has no bytes. */
CELVO_API int cvBookGetPictureA(cvBookA book, int index, const char** data, unsigned int* size);
CELVO_API int cvBookGetPictureW(cvBookW book, int index, const char** data, unsigned int* size);

/** Adds a picture file (PNG, JPEG, BMP, EMF, WMF, TIFF; GIF to XML books only) and returns its index for
 * cvSheetSetPictureA(); -1 on failure. */
CELVO_API int cvBookAddPictureA(cvBookA book, const char* filename);
CELVO_API int cvBookAddPictureW(cvBookW book, const wchar_t* filename);

/** Like cvBookAddPictureA(), from `size` bytes in memory, which are copied. */
CELVO_API int cvBookAddPicture2A(cvBookA book, const char* data, unsigned int size);
CELVO_API int cvBookAddPicture2W(cvBookW book, const char* data, unsigned int size);

/** Adds a link to a picture file, and with `insert` its bytes too; returns its index, or -1 on failure. XML books
 * only; the saved link is a file URI for an absolute path, and a relative reference for a relative one. */
CELVO_API int cvBookAddPictureAsLinkA(cvBookA book, const char* filename, int insert);
CELVO_API int cvBookAddPictureAsLinkW(cvBookW book, const wchar_t* filename, int insert);

/** @} */

/** @name Settings
 * @{ */

/** The name of the default font, and its size in points; null on failure. */
CELVO_API const char* cvBookDefaultFontA(cvBookA book, int* size);
CELVO_API const wchar_t* cvBookDefaultFontW(cvBookW book, int* size);

/** Sets the default font; the size is in points. */
CELVO_API void cvBookSetDefaultFontA(cvBookA book, const char* fontName, int size);
CELVO_API void cvBookSetDefaultFontW(cvBookW book, const wchar_t* fontName, int size);

/** Whether formula texts use R1C1 references in place of A1. */
CELVO_API int cvBookRefR1C1A(cvBookA book);
CELVO_API int cvBookRefR1C1W(cvBookW book);

/** Chooses R1C1 or A1 references for the formulas that are written and read from now on. In R1C1 style R2 or
 * C[-1] alone names the whole row or column (a binary book stores the area that spans the sheet, and reads that
 * back); a formula whose range joins a whole row to a cell or to a column is refused. */
CELVO_API void cvBookSetRefR1C1A(cvBookA book, int refR1C1);
CELVO_API void cvBookSetRefR1C1W(cvBookW book, int refR1C1);

/** Whether colours are packed RGB values in place of palette indexes. */
CELVO_API int cvBookRgbModeA(cvBookA book);
CELVO_API int cvBookRgbModeW(cvBookW book);

/** Switches the RGB mode, which is off at first. A binary book only keeps the flag: its colours are always palette
 * indexes. */
CELVO_API void cvBookSetRgbModeA(cvBookA book, int rgbMode);
CELVO_API void cvBookSetRgbModeW(cvBookW book, int rgbMode);

/** The book's #CalcModeType. */
CELVO_API int cvBookCalcModeA(cvBookA book);
CELVO_API int cvBookCalcModeW(cvBookW book);

/** Sets the #CalcModeType with which an application opens the file. */
CELVO_API void cvBookSetCalcModeA(cvBookA book, int mode);
CELVO_API void cvBookSetCalcModeW(cvBookW book, int mode);

/** The library's version as one number. */
CELVO_API int cvBookVersionA(cvBookA book);
CELVO_API int cvBookVersionW(cvBookW book);

/** The version of a binary book's format, 0x0600 for BIFF8; 0 for an XML book. */
CELVO_API int cvBookBiffVersionA(cvBookA book);
CELVO_API int cvBookBiffVersionW(cvBookW book);

/** Whether serial numbers count from 1904 in place of 1900. */
CELVO_API int cvBookIsDate1904A(cvBookA book);
CELVO_API int cvBookIsDate1904W(cvBookW book);

/** Chooses the date system; the numbers in the cells are not converted. */
CELVO_API void cvBookSetDate1904A(cvBookA book, int date1904);
CELVO_API void cvBookSetDate1904W(cvBookW book, int date1904);

/** Whether the book is marked as a template. */
CELVO_API int cvBookIsTemplateA(cvBookA book);
CELVO_API int cvBookIsTemplateW(cvBookW book);

/** Marks the book as a template. When an XML book is saved to a file, a known extension decides instead. */
CELVO_API void cvBookSetTemplateA(cvBookA book, int isTemplate);
CELVO_API void cvBookSetTemplateW(cvBookW book, int isTemplate);

/** Whether the loaded file asks to be opened read-only or with a password to modify. The library does not enforce
 * it. */
CELVO_API int cvBookIsWriteProtectedA(cvBookA book);
CELVO_API int cvBookIsWriteProtectedW(cvBookW book);

/** Chooses how narrow text is encoded, and the list separator of formulas. "UTF-8.comma" gives UTF-8 and ","; "UTF-8"
 * and "UTF-8.semicolon" give UTF-8 and ";". Any other name sets the whole process's LC_CTYPE until the book is
 * released, and the separator of its country; a wide binary book takes only such names. Returns 0 for null and for a
 * name that the C library refuses. */
CELVO_API int cvBookSetLocaleA(cvBookA book, const char* locale);
CELVO_API int cvBookSetLocaleW(cvBookW book, const char* locale);

/** The book's message: "ok", "warning: ..." or why the last call failed. Valid until the next call on the book or on
 * anything it owns. */
CELVO_API const char* cvBookErrorMessageA(cvBookA book);
CELVO_API const char* cvBookErrorMessageW(cvBookW book);

/** Frees the book and all that it owns; every handle from it becomes invalid. */
CELVO_API void cvBookReleaseA(cvBookA book);
CELVO_API void cvBookReleaseW(cvBookW book);

/** @} */

/** @} */

/** @defgroup groupSheet Sheets
 * A binary sheet has 65,536 rows of 256 columns, an XML sheet 1,048,576 rows of 16,384. A writer that is given a null
 * format keeps the cell's format, or takes its column's; a reader stores the cell's format through `format`.
 * @{ */

/** @name Cells
 * A write into a cell of an array formula or data table over several cells fails with "can't change part of an
 * array formula"; a binary sheet writes no array formulas, an XML sheet takes "{=...}" in the top-left cell.
 * @{ */

/** The #CellType of a cell; for a formula, that of its last result. */
CELVO_API int cvSheetCellTypeA(cvSheetA sheet, int row, int col);
CELVO_API int cvSheetCellTypeW(cvSheetW sheet, int row, int col);

/** Whether the cell holds a formula. */
CELVO_API int cvSheetIsFormulaA(cvSheetA sheet, int row, int col);
CELVO_API int cvSheetIsFormulaW(cvSheetW sheet, int row, int col);

/** The format of a cell; for a place without one, that of its row or column or the book's first. Null on failure. */
CELVO_API cvFormatA cvSheetCellFormatA(cvSheetA sheet, int row, int col);
CELVO_API cvFormatW cvSheetCellFormatW(cvSheetW sheet, int row, int col);

/** Gives a cell a format of this book, and leaves its content. Null takes the format away on an XML sheet, and fails on
 * a binary one. */
CELVO_API void cvSheetSetCellFormatA(cvSheetA sheet, int row, int col, cvFormatA format);
CELVO_API void cvSheetSetCellFormatW(cvSheetW sheet, int row, int col, cvFormatW format);

/** The text of a string cell or of a formula's last result, or a number's digits without its format; null for any other
 * cell. Valid until the sheet returns another text. */
CELVO_API const char* cvSheetReadStrA(cvSheetA sheet, int row, int col, cvFormatA* format);
CELVO_API const wchar_t* cvSheetReadStrW(cvSheetW sheet, int row, int col, cvFormatW* format);

/** Writes a text of at most 32,767 UTF-16 units, in which a character beyond U+FFFF counts two, in both forms.
 * Returns 0 on failure, with the cell unchanged. */
CELVO_API int cvSheetWriteStrA(cvSheetA sheet, int row, int col, const char* text, cvFormatA format);
CELVO_API int cvSheetWriteStrW(cvSheetW sheet, int row, int col, const wchar_t* text, cvFormatW format);

/** Writes a text that spells a decimal number as that number, and any other as a text. A binary sheet always writes
 * a text. Returns 0 on failure. */
CELVO_API int cvSheetWriteStrAsNumA(cvSheetA sheet, int row, int col, const char* text, cvFormatA format);
CELVO_API int cvSheetWriteStrAsNumW(cvSheetW sheet, int row, int col, const wchar_t* text, cvFormatW format);

/** A string cell as runs of text with their fonts, for reading: in a binary book, a run that is added to it shows in
 * every cell with that text. Null for another cell, and for a formula. */
CELVO_API cvRichStringA cvSheetReadRichStrA(cvSheetA sheet, int row, int col, cvFormatA* format);
CELVO_API cvRichStringW cvSheetReadRichStrW(cvSheetW sheet, int row, int col, cvFormatW* format);

/** Writes a rich string of this book. Returns 0 on failure. */
CELVO_API int cvSheetWriteRichStrA(cvSheetA sheet, int row, int col, cvRichStringA richString, cvFormatA format);
CELVO_API int cvSheetWriteRichStrW(cvSheetW sheet, int row, int col, cvRichStringW richString, cvFormatW format);

/** The number in a cell, or a formula's last numeric result; a date is its serial number. 0, with a message, for
 * another cell. */
CELVO_API double cvSheetReadNumA(cvSheetA sheet, int row, int col, cvFormatA* format);
CELVO_API double cvSheetReadNumW(cvSheetW sheet, int row, int col, cvFormatW* format);

/** Writes a number; NaN and infinity become the error value `#NUM!`. Returns 0 on failure. */
CELVO_API int cvSheetWriteNumA(cvSheetA sheet, int row, int col, double value, cvFormatA format);
CELVO_API int cvSheetWriteNumW(cvSheetW sheet, int row, int col, double value, cvFormatW format);

/** The boolean in a cell, or a formula's last boolean result. 0, with a message, for another cell. */
CELVO_API int cvSheetReadBoolA(cvSheetA sheet, int row, int col, cvFormatA* format);
CELVO_API int cvSheetReadBoolW(cvSheetW sheet, int row, int col, cvFormatW* format);

/** Writes a boolean. Returns 0 on failure. */
CELVO_API int cvSheetWriteBoolA(cvSheetA sheet, int row, int col, int value, cvFormatA format);
CELVO_API int cvSheetWriteBoolW(cvSheetW sheet, int row, int col, int value, cvFormatW format);

/** Whether the cell exists and has only a format. On a binary sheet `format` must not be null. */
CELVO_API int cvSheetReadBlankA(cvSheetA sheet, int row, int col, cvFormatA* format);
CELVO_API int cvSheetReadBlankW(cvSheetW sheet, int row, int col, cvFormatW* format);

/** Writes a cell that has only a format; on an XML sheet one that gets none counts as empty. Returns 0 on failure. */
CELVO_API int cvSheetWriteBlankA(cvSheetA sheet, int row, int col, cvFormatA format);
CELVO_API int cvSheetWriteBlankW(cvSheetW sheet, int row, int col, cvFormatW format);

/** @} */

/** @name Formulas
 * @{ */

/** A cell's formula without "=", with the book's list separator and reference style. Null for a cell without one,
 * and on a binary sheet for an array formula, a union or an intersection. Valid until the sheet returns another
 * text. */
CELVO_API const char* cvSheetReadFormulaA(cvSheetA sheet, int row, int col, cvFormatA* format);
CELVO_API const wchar_t* cvSheetReadFormulaW(cvSheetW sheet, int row, int col, cvFormatW* format);

/** Writes a formula, with or without "="; applications calculate it, the library does not. A binary sheet compiles
 * the text, and returns 0 with the cell unchanged for one that it does not know. An XML sheet stores it unchecked,
 * and takes "{=...}" for an array formula. Both refuse more than 8,192 UTF-16 units after the "=", and a string
 * constant of more than 255. */
CELVO_API int cvSheetWriteFormulaA(cvSheetA sheet, int row, int col, const char* formula, cvFormatA format);
CELVO_API int cvSheetWriteFormulaW(cvSheetW sheet, int row, int col, const wchar_t* formula, cvFormatW format);

/** Like cvSheetWriteFormulaA(), with a number as the last result, for readers that do not calculate. */
CELVO_API int cvSheetWriteFormulaNumA(cvSheetA sheet, int row, int col, const char* formula, double value,
                                      cvFormatA format);
CELVO_API int cvSheetWriteFormulaNumW(cvSheetW sheet, int row, int col, const wchar_t* formula, double value,
                                      cvFormatW format);

/** Like cvSheetWriteFormulaA(), with a text as the last result. */
CELVO_API int cvSheetWriteFormulaStrA(cvSheetA sheet, int row, int col, const char* formula, const char* value,
                                      cvFormatA format);
CELVO_API int cvSheetWriteFormulaStrW(cvSheetW sheet, int row, int col, const wchar_t* formula, const wchar_t* value,
                                      cvFormatW format);

/** Like cvSheetWriteFormulaA(), with a boolean as the last result. */
CELVO_API int cvSheetWriteFormulaBoolA(cvSheetA sheet, int row, int col, const char* formula, int value,
                                       cvFormatA format);
CELVO_API int cvSheetWriteFormulaBoolW(cvSheetW sheet, int row, int col, const wchar_t* formula, int value,
                                       cvFormatW format);

/** @} */

/** @name Comments
 * @{ */

/** The text of a cell's comment; null without one. Valid until the sheet returns another text. */
CELVO_API const char* cvSheetReadCommentA(cvSheetA sheet, int row, int col);
CELVO_API const wchar_t* cvSheetReadCommentW(cvSheetW sheet, int row, int col);

/** Gives a cell a comment in a box of `width` by `height` pixels, at least 1 each, in place of the one it has; `author`
 * may be null. Binary sheets only. */
CELVO_API void cvSheetWriteCommentA(cvSheetA sheet, int row, int col, const char* text, const char* author, int width,
                                    int height);
CELVO_API void cvSheetWriteCommentW(cvSheetW sheet, int row, int col, const wchar_t* text, const wchar_t* author,
                                    int width, int height);

/** Removes a cell's comment. Binary sheets only. */
CELVO_API void cvSheetRemoveCommentA(cvSheetA sheet, int row, int col);
CELVO_API void cvSheetRemoveCommentW(cvSheetW sheet, int row, int col);

/** @} */

/** @name Dates and errors
 * @{ */

/** Whether the cell holds a number whose format shows a date or a time, or a date as text. */
CELVO_API int cvSheetIsDateA(cvSheetA sheet, int row, int col);
CELVO_API int cvSheetIsDateW(cvSheetW sheet, int row, int col);

/** Whether the cell holds a text in runs. */
CELVO_API int cvSheetIsRichStrA(cvSheetA sheet, int row, int col);
CELVO_API int cvSheetIsRichStrW(cvSheetW sheet, int row, int col);

/** The #ErrorType in a cell, or of a formula's last result; ERRORTYPE_NOERROR for another cell. */
CELVO_API int cvSheetReadErrorA(cvSheetA sheet, int row, int col);
CELVO_API int cvSheetReadErrorW(cvSheetW sheet, int row, int col);

/** Writes an #ErrorType. Returns 0 on failure, also for a value that is none, and leaves the cell as it was. */
CELVO_API int cvSheetWriteErrorA(cvSheetA sheet, int row, int col, int error, cvFormatA format);
CELVO_API int cvSheetWriteErrorW(cvSheetW sheet, int row, int col, int error, cvFormatW format);

/** @} */

/** @name Rows and columns
 * @{ */

/** A column's width in characters of the default font. A binary sheet gives 0 for a hidden column, and -1 outside
 * the sheet. */
CELVO_API double cvSheetColWidthA(cvSheetA sheet, int col);
CELVO_API double cvSheetColWidthW(cvSheetW sheet, int col);

/** A row's height in points. A binary sheet gives -1 outside the sheet. */
CELVO_API double cvSheetRowHeightA(cvSheetA sheet, int row);
CELVO_API double cvSheetRowHeightW(cvSheetW sheet, int row);

/** A column's width in pixels, at 96 to the inch. A binary sheet gives 0 for a hidden column. */
CELVO_API int cvSheetColWidthPxA(cvSheetA sheet, int col);
CELVO_API int cvSheetColWidthPxW(cvSheetW sheet, int col);

/** A row's height in pixels, at 96 to the inch. */
CELVO_API int cvSheetRowHeightPxA(cvSheetA sheet, int row);
CELVO_API int cvSheetRowHeightPxW(cvSheetW sheet, int row);

/** Sets the width in characters (cut to 255), the format (unless null) and the hidden state of
 * columns. A negative width fits each column to its cells. Returns 0 on failure. */
CELVO_API int cvSheetSetColA(cvSheetA sheet, int colFirst, int colLast, double width, cvFormatA format, int hidden);
CELVO_API int cvSheetSetColW(cvSheetW sheet, int colFirst, int colLast, double width, cvFormatW format, int hidden);

/** Sets a row's height in points, its format and its hidden state. A binary sheet takes heights from 0 to 410; on an
 * XML sheet one of 0 or less leaves the height as it is. Returns 0 on failure. */
CELVO_API int cvSheetSetRowA(cvSheetA sheet, int row, double height, cvFormatA format, int hidden);
CELVO_API int cvSheetSetRowW(cvSheetW sheet, int row, double height, cvFormatW format, int hidden);

/** Whether a row is hidden. */
CELVO_API int cvSheetRowHiddenA(cvSheetA sheet, int row);
CELVO_API int cvSheetRowHiddenW(cvSheetW sheet, int row);

/** Hides or shows a row. Returns 0 outside the sheet. */
CELVO_API int cvSheetSetRowHiddenA(cvSheetA sheet, int row, int hidden);
CELVO_API int cvSheetSetRowHiddenW(cvSheetW sheet, int row, int hidden);

/** Whether a column is hidden. */
CELVO_API int cvSheetColHiddenA(cvSheetA sheet, int col);
CELVO_API int cvSheetColHiddenW(cvSheetW sheet, int col);

/** Hides or shows a column. Returns 0 outside the sheet. */
CELVO_API int cvSheetSetColHiddenA(cvSheetA sheet, int col, int hidden);
CELVO_API int cvSheetSetColHiddenW(cvSheetW sheet, int col, int hidden);

/** The height in points of the rows that have none of their own. */
CELVO_API double cvSheetDefaultRowHeightA(cvSheetA sheet);
CELVO_API double cvSheetDefaultRowHeightW(cvSheetW sheet);

/** Sets the height in points of the rows that have none of their own; a binary sheet refuses more than 410. */
CELVO_API void cvSheetSetDefaultRowHeightA(cvSheetA sheet, double height);
CELVO_API void cvSheetSetDefaultRowHeightW(cvSheetW sheet, double height);

/** @} */

/** @name Merged ranges
 * @{ */

/** The first merged range that holds a cell; returns 0 when there is none. */
CELVO_API int cvSheetGetMergeA(cvSheetA sheet, int row, int col, int* rowFirst, int* rowLast, int* colFirst,
                               int* colLast);
CELVO_API int cvSheetGetMergeW(cvSheetW sheet, int row, int col, int* rowFirst, int* rowLast, int* colFirst,
                               int* colLast);

/** Merges a range, whose cells all get the format of its top-left one. A range that shares a cell with a merged range
 * is refused, unless it is that range. Returns 0 on failure. */
CELVO_API int cvSheetSetMergeA(cvSheetA sheet, int rowFirst, int rowLast, int colFirst, int colLast);
CELVO_API int cvSheetSetMergeW(cvSheetW sheet, int rowFirst, int rowLast, int colFirst, int colLast);

/** Unmerges the range that holds a cell; returns 0 when there is none. */
CELVO_API int cvSheetDelMergeA(cvSheetA sheet, int row, int col);
CELVO_API int cvSheetDelMergeW(cvSheetW sheet, int row, int col);

/** The number of merged ranges. */
CELVO_API int cvSheetMergeSizeA(cvSheetA sheet);
CELVO_API int cvSheetMergeSizeW(cvSheetW sheet);

/** The merged range at `index`; returns 0 when there is none. */
CELVO_API int cvSheetMergeA(cvSheetA sheet, int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast);
CELVO_API int cvSheetMergeW(cvSheetW sheet, int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast);

/** Unmerges the range at `index`; returns 0 when there is none. */
CELVO_API int cvSheetDelMergeByIndexA(cvSheetA sheet, int index);
CELVO_API int cvSheetDelMergeByIndexW(cvSheetW sheet, int index);

/** @} */

/** @name Pictures
 * @{ */

/** The number of pictures on the sheet; -1 on failure. */
CELVO_API int cvSheetPictureSizeA(cvSheetA sheet);
CELVO_API int cvSheetPictureSizeW(cvSheetW sheet);

/** The cells, the size and the offsets in pixels of the sheet's picture at `index`. Returns its index among the
 * book's pictures, -2 for one that is only linked, and -1 on failure. */
CELVO_API int cvSheetGetPictureA(cvSheetA sheet, int index, int* rowTop, int* colLeft, int* rowBottom, int* colRight,
                                 int* width, int* height, int* offsetX, int* offsetY);
CELVO_API int cvSheetGetPictureW(cvSheetW sheet, int index, int* rowTop, int* colLeft, int* rowBottom, int* colRight,
                                 int* width, int* height, int* offsetX, int* offsetY);

/** Takes the picture at `index` off the sheet; the book keeps its bytes. Returns 0 when there is none. */
CELVO_API int cvSheetRemovePictureByIndexA(cvSheetA sheet, int index);
CELVO_API int cvSheetRemovePictureByIndexW(cvSheetW sheet, int index);

/** Places a picture of the book at a cell, with offsets in pixels and a #Position. A `scale` above 0 multiplies the
 * size that the picture's resolution gives it (192 dpi for a PNG that states none); 0 fills the cell or its merged
 * range; below 0, the picture is scaled by -`scale`, shrunk to fit that area, and centred. */
CELVO_API void cvSheetSetPictureA(cvSheetA sheet, int row, int col, int pictureIndex, double scale, int offsetX,
                                  int offsetY, int position);
CELVO_API void cvSheetSetPictureW(cvSheetW sheet, int row, int col, int pictureIndex, double scale, int offsetX,
                                  int offsetY, int position);

/** Like cvSheetSetPictureA(), with a size in pixels; -1 for either side takes both from the picture. Offsets beyond the
 * cell are cut, with a warning. */
CELVO_API void cvSheetSetPicture2A(cvSheetA sheet, int row, int col, int pictureIndex, int width, int height,
                                   int offsetX, int offsetY, int position);
CELVO_API void cvSheetSetPicture2W(cvSheetW sheet, int row, int col, int pictureIndex, int width, int height,
                                   int offsetX, int offsetY, int position);

/** Takes off the first picture whose top-left corner lies in a cell; returns 0 when there is none. */
CELVO_API int cvSheetRemovePictureA(cvSheetA sheet, int row, int col);
CELVO_API int cvSheetRemovePictureW(cvSheetW sheet, int row, int col);

/** @} */

/** @name Page breaks and panes
 * @{ */

/** The row below the horizontal page break at `index`; -1 when there is none. */
CELVO_API int cvSheetGetHorPageBreakA(cvSheetA sheet, int index);
CELVO_API int cvSheetGetHorPageBreakW(cvSheetW sheet, int index);

/** The number of horizontal page breaks. */
CELVO_API int cvSheetGetHorPageBreakSizeA(cvSheetA sheet);
CELVO_API int cvSheetGetHorPageBreakSizeW(cvSheetW sheet);

/** The column right of the vertical page break at `index`; -1 when there is none. */
CELVO_API int cvSheetGetVerPageBreakA(cvSheetA sheet, int index);
CELVO_API int cvSheetGetVerPageBreakW(cvSheetW sheet, int index);

/** The number of vertical page breaks. */
CELVO_API int cvSheetGetVerPageBreakSizeA(cvSheetA sheet);
CELVO_API int cvSheetGetVerPageBreakSizeW(cvSheetW sheet);

/** Adds or removes the page break above a row. Returns 0 on failure, as for removing a break that is not there; a
 * binary sheet also refuses one that it has, and more than 1,026. */
CELVO_API int cvSheetSetHorPageBreakA(cvSheetA sheet, int row, int pageBreak);
CELVO_API int cvSheetSetHorPageBreakW(cvSheetW sheet, int row, int pageBreak);

/** Like cvSheetSetHorPageBreakA(), for the break left of a column. */
CELVO_API int cvSheetSetVerPageBreakA(cvSheetA sheet, int col, int pageBreak);
CELVO_API int cvSheetSetVerPageBreakW(cvSheetW sheet, int col, int pageBreak);

/** Freezes the rows above and the columns left of a cell. */
CELVO_API void cvSheetSplitA(cvSheetA sheet, int row, int col);
CELVO_API void cvSheetSplitW(cvSheetW sheet, int row, int col);

/** The first cell behind the split; returns 0 for a sheet without one. */
CELVO_API int cvSheetSplitInfoA(cvSheetA sheet, int* row, int* col);
CELVO_API int cvSheetSplitInfoW(cvSheetW sheet, int* row, int* col);

/** @} */

/** @name Grouping
 * @{ */

/** Moves rows a level down in the outline; a collapsed group is hidden. Returns 0 for rows of different levels, beyond
 * the seventh level and outside the sheet. */
CELVO_API int cvSheetGroupRowsA(cvSheetA sheet, int rowFirst, int rowLast, int collapsed);
CELVO_API int cvSheetGroupRowsW(cvSheetW sheet, int rowFirst, int rowLast, int collapsed);

/** Like cvSheetGroupRowsA(), for columns. */
CELVO_API int cvSheetGroupColsA(cvSheetA sheet, int colFirst, int colLast, int collapsed);
CELVO_API int cvSheetGroupColsW(cvSheetW sheet, int colFirst, int colLast, int collapsed);

/** Whether a group's summary row lies below it, not above. */
CELVO_API int cvSheetGroupSummaryBelowA(cvSheetA sheet);
CELVO_API int cvSheetGroupSummaryBelowW(cvSheetW sheet);

/** Chooses the side of summary rows; call it before grouping. */
CELVO_API void cvSheetSetGroupSummaryBelowA(cvSheetA sheet, int groupSummaryBelow);
CELVO_API void cvSheetSetGroupSummaryBelowW(cvSheetW sheet, int groupSummaryBelow);

/** Whether a group's summary column lies right of it, not left. */
CELVO_API int cvSheetGroupSummaryRightA(cvSheetA sheet);
CELVO_API int cvSheetGroupSummaryRightW(cvSheetW sheet);

/** Chooses the side of summary columns; call it before grouping. */
CELVO_API void cvSheetSetGroupSummaryRightA(cvSheetA sheet, int groupSummaryRight);
CELVO_API void cvSheetSetGroupSummaryRightW(cvSheetW sheet, int groupSummaryRight);

/** @} */

/** @name Editing
 * An edit that would take part of an array formula or data table over several cells, or pass through it, fails with
 * "can't change part of an array formula" and changes nothing; one that takes all of it moves or removes it whole.
 * @{ */

/** Deletes the cells of a range and the merged ranges that touch it, and on a binary sheet its comments. Returns 0 for
 * a reversed range. */
CELVO_API int cvSheetClearA(cvSheetA sheet, int rowFirst, int rowLast, int colFirst, int colLast);
CELVO_API int cvSheetClearW(cvSheetW sheet, int rowFirst, int rowLast, int colFirst, int colLast);

/** Inserts empty columns at `colFirst` to `colLast`; see cvSheetInsertRowA(). */
CELVO_API int cvSheetInsertColA(cvSheetA sheet, int colFirst, int colLast);
CELVO_API int cvSheetInsertColW(cvSheetW sheet, int colFirst, int colLast);

/** Like cvSheetInsertColA(), but defined names stay as they are. */
CELVO_API int cvSheetInsertColAndKeepRangesA(cvSheetA sheet, int colFirst, int colLast);
CELVO_API int cvSheetInsertColAndKeepRangesW(cvSheetW sheet, int colFirst, int colLast);

/** Inserts empty rows at `rowFirst` to `rowLast`. Cells, row settings, merged ranges (split when the rows fall inside),
 * defined names, a binary sheet's comments and an XML sheet's auto-filter move; references in formulas, hyperlinks,
 * pictures, breaks, rules and tables do not. A cell that would be pushed off the sheet is lost on a binary one, and
 * makes the call fail on an XML one. Returns 0 on failure. */
CELVO_API int cvSheetInsertRowA(cvSheetA sheet, int rowFirst, int rowLast);
CELVO_API int cvSheetInsertRowW(cvSheetW sheet, int rowFirst, int rowLast);

/** Like cvSheetInsertRowA(), but defined names stay as they are. */
CELVO_API int cvSheetInsertRowAndKeepRangesA(cvSheetA sheet, int rowFirst, int rowLast);
CELVO_API int cvSheetInsertRowAndKeepRangesW(cvSheetW sheet, int rowFirst, int rowLast);

/** Removes columns; see cvSheetRemoveRowA(). */
CELVO_API int cvSheetRemoveColA(cvSheetA sheet, int colFirst, int colLast);
CELVO_API int cvSheetRemoveColW(cvSheetW sheet, int colFirst, int colLast);

/** Like cvSheetRemoveColA(), but defined names stay as they are. */
CELVO_API int cvSheetRemoveColAndKeepRangesA(cvSheetA sheet, int colFirst, int colLast);
CELVO_API int cvSheetRemoveColAndKeepRangesW(cvSheetW sheet, int colFirst, int colLast);

/** Removes rows and moves up what cvSheetInsertRowA() moves; a name that loses all its cells goes. Returns 0 on
 * failure, with nothing changed. */
CELVO_API int cvSheetRemoveRowA(cvSheetA sheet, int rowFirst, int rowLast);
CELVO_API int cvSheetRemoveRowW(cvSheetW sheet, int rowFirst, int rowLast);

/** Like cvSheetRemoveRowA(), but defined names stay as they are. */
CELVO_API int cvSheetRemoveRowAndKeepRangesA(cvSheetA sheet, int rowFirst, int rowLast);
CELVO_API int cvSheetRemoveRowAndKeepRangesW(cvSheetW sheet, int rowFirst, int rowLast);

/** Copies a cell with its format; a formula's references are not adjusted. An empty source fails on a binary sheet, and
 * empties the target on an XML one. Returns 0 on failure. */
CELVO_API int cvSheetCopyCellA(cvSheetA sheet, int rowSrc, int colSrc, int rowDst, int colDst);
CELVO_API int cvSheetCopyCellW(cvSheetW sheet, int rowSrc, int colSrc, int rowDst, int colDst);

/** @} */

/** @name The used range
 * @{ */

/** The first used row; 0 on an empty sheet. */
CELVO_API int cvSheetFirstRowA(cvSheetA sheet);
CELVO_API int cvSheetFirstRowW(cvSheetW sheet);

/** One past the last used row; 0 on an empty sheet. */
CELVO_API int cvSheetLastRowA(cvSheetA sheet);
CELVO_API int cvSheetLastRowW(cvSheetW sheet);

/** The first used column; 0 on an empty sheet. */
CELVO_API int cvSheetFirstColA(cvSheetA sheet);
CELVO_API int cvSheetFirstColW(cvSheetW sheet);

/** One past the last used column; 0 on an empty sheet. */
CELVO_API int cvSheetLastColA(cvSheetA sheet);
CELVO_API int cvSheetLastColW(cvSheetW sheet);

/** The first row with a value or a formula; 0 without any. */
CELVO_API int cvSheetFirstFilledRowA(cvSheetA sheet);
CELVO_API int cvSheetFirstFilledRowW(cvSheetW sheet);

/** One past the last row with a value or a formula; 0 without any. */
CELVO_API int cvSheetLastFilledRowA(cvSheetA sheet);
CELVO_API int cvSheetLastFilledRowW(cvSheetW sheet);

/** The first column with a value or a formula; 0 without any. */
CELVO_API int cvSheetFirstFilledColA(cvSheetA sheet);
CELVO_API int cvSheetFirstFilledColW(cvSheetW sheet);

/** One past the last column with a value or a formula; 0 without any. */
CELVO_API int cvSheetLastFilledColA(cvSheetA sheet);
CELVO_API int cvSheetLastFilledColW(cvSheetW sheet);

/** @} */

/** @name Gridlines and zoom
 * @{ */

/** Whether gridlines are shown on the screen. */
CELVO_API int cvSheetDisplayGridlinesA(cvSheetA sheet);
CELVO_API int cvSheetDisplayGridlinesW(cvSheetW sheet);

/** Shows or hides the gridlines on the screen. */
CELVO_API void cvSheetSetDisplayGridlinesA(cvSheetA sheet, int displayGridlines);
CELVO_API void cvSheetSetDisplayGridlinesW(cvSheetW sheet, int displayGridlines);

/** Whether gridlines are printed. */
CELVO_API int cvSheetPrintGridlinesA(cvSheetA sheet);
CELVO_API int cvSheetPrintGridlinesW(cvSheetW sheet);

/** Chooses whether gridlines are printed. */
CELVO_API void cvSheetSetPrintGridlinesA(cvSheetA sheet, int printGridlines);
CELVO_API void cvSheetSetPrintGridlinesW(cvSheetW sheet, int printGridlines);

/** The zoom on the screen, in percent. */
CELVO_API int cvSheetZoomA(cvSheetA sheet);
CELVO_API int cvSheetZoomW(cvSheetW sheet);

/** Sets the zoom on the screen, from 10 to 400 percent; another leaves it as it is, with a message. */
CELVO_API void cvSheetSetZoomA(cvSheetA sheet, int percent);
CELVO_API void cvSheetSetZoomW(cvSheetW sheet, int percent);

/** @} */

/** @name Printing
 * @{ */

/** The scale on paper, in percent. */
CELVO_API int cvSheetPrintZoomA(cvSheetA sheet);
CELVO_API int cvSheetPrintZoomW(cvSheetW sheet);

/** Sets the scale on paper, from 10 to 400 percent, and ends fitting to pages; another changes nothing, with a
 * message. */
CELVO_API void cvSheetSetPrintZoomA(cvSheetA sheet, int percent);
CELVO_API void cvSheetSetPrintZoomW(cvSheetW sheet, int percent);

/** The pages across and down to which the sheet is fitted; returns whether fitting is on. */
CELVO_API int cvSheetGetPrintFitA(cvSheetA sheet, int* pagesWide, int* pagesHigh);
CELVO_API int cvSheetGetPrintFitW(cvSheetW sheet, int* pagesWide, int* pagesHigh);

/** Fits the sheet to pages, from 0 to 32,767; 0 leaves a direction free. */
CELVO_API void cvSheetSetPrintFitA(cvSheetA sheet, int pagesWide, int pagesHigh);
CELVO_API void cvSheetSetPrintFitW(cvSheetW sheet, int pagesWide, int pagesHigh);

/** Whether pages are printed in landscape orientation. */
CELVO_API int cvSheetLandscapeA(cvSheetA sheet);
CELVO_API int cvSheetLandscapeW(cvSheetW sheet);

/** Chooses landscape or portrait. */
CELVO_API void cvSheetSetLandscapeA(cvSheetA sheet, int landscape);
CELVO_API void cvSheetSetLandscapeW(cvSheetW sheet, int landscape);

/** The #Paper size. */
CELVO_API int cvSheetPaperA(cvSheetA sheet);
CELVO_API int cvSheetPaperW(cvSheetW sheet);

/** Sets the #Paper size. */
CELVO_API void cvSheetSetPaperA(cvSheetA sheet, int paper);
CELVO_API void cvSheetSetPaperW(cvSheetW sheet, int paper);

/** The page header with its codes; null without one. */
CELVO_API const char* cvSheetHeaderA(cvSheetA sheet);
CELVO_API const wchar_t* cvSheetHeaderW(cvSheetW sheet);

/** Sets the page header, which may hold codes such as &L, &C, &R and &P, and its distance from the edge in inches. A
 * null text keeps a binary sheet's header, and empties an XML sheet's. Returns 0 on failure, also for a text of more
 * than 4,110 UTF-16 units. */
CELVO_API int cvSheetSetHeaderA(cvSheetA sheet, const char* text, double margin);
CELVO_API int cvSheetSetHeaderW(cvSheetW sheet, const wchar_t* text, double margin);

/** The header's distance from the edge of the page, in inches. */
CELVO_API double cvSheetHeaderMarginA(cvSheetA sheet);
CELVO_API double cvSheetHeaderMarginW(cvSheetW sheet);

/** The page footer with its codes; null without one. */
CELVO_API const char* cvSheetFooterA(cvSheetA sheet);
CELVO_API const wchar_t* cvSheetFooterW(cvSheetW sheet);

/** Like cvSheetSetHeaderA(), for the footer. */
CELVO_API int cvSheetSetFooterA(cvSheetA sheet, const char* text, double margin);
CELVO_API int cvSheetSetFooterW(cvSheetW sheet, const wchar_t* text, double margin);

/** The footer's distance from the edge of the page, in inches. */
CELVO_API double cvSheetFooterMarginA(cvSheetA sheet);
CELVO_API double cvSheetFooterMarginW(cvSheetW sheet);

/** Whether the print is centred between the left and right margins. */
CELVO_API int cvSheetHCenterA(cvSheetA sheet);
CELVO_API int cvSheetHCenterW(cvSheetW sheet);

/** Chooses whether the print is centred horizontally. */
CELVO_API void cvSheetSetHCenterA(cvSheetA sheet, int hCenter);
CELVO_API void cvSheetSetHCenterW(cvSheetW sheet, int hCenter);

/** Whether the print is centred between the top and bottom margins. */
CELVO_API int cvSheetVCenterA(cvSheetA sheet);
CELVO_API int cvSheetVCenterW(cvSheetW sheet);

/** Chooses whether the print is centred vertically. */
CELVO_API void cvSheetSetVCenterA(cvSheetA sheet, int vCenter);
CELVO_API void cvSheetSetVCenterW(cvSheetW sheet, int vCenter);

/** The left margin of the page, in inches. */
CELVO_API double cvSheetMarginLeftA(cvSheetA sheet);
CELVO_API double cvSheetMarginLeftW(cvSheetW sheet);

/** Sets the left margin, in inches: at least 0 and less than 49, as are the other margins and those of the header and
 * footer. */
CELVO_API void cvSheetSetMarginLeftA(cvSheetA sheet, double margin);
CELVO_API void cvSheetSetMarginLeftW(cvSheetW sheet, double margin);

/** The right margin of the page, in inches. */
CELVO_API double cvSheetMarginRightA(cvSheetA sheet);
CELVO_API double cvSheetMarginRightW(cvSheetW sheet);

/** Sets the right margin, in inches. */
CELVO_API void cvSheetSetMarginRightA(cvSheetA sheet, double margin);
CELVO_API void cvSheetSetMarginRightW(cvSheetW sheet, double margin);

/** The top margin of the page, in inches. */
CELVO_API double cvSheetMarginTopA(cvSheetA sheet);
CELVO_API double cvSheetMarginTopW(cvSheetW sheet);

/** Sets the top margin, in inches. */
CELVO_API void cvSheetSetMarginTopA(cvSheetA sheet, double margin);
CELVO_API void cvSheetSetMarginTopW(cvSheetW sheet, double margin);

/** The bottom margin of the page, in inches. */
CELVO_API double cvSheetMarginBottomA(cvSheetA sheet);
CELVO_API double cvSheetMarginBottomW(cvSheetW sheet);

/** Sets the bottom margin, in inches. */
CELVO_API void cvSheetSetMarginBottomA(cvSheetA sheet, double margin);
CELVO_API void cvSheetSetMarginBottomW(cvSheetW sheet, double margin);

/** Whether row numbers and column letters are printed. */
CELVO_API int cvSheetPrintRowColA(cvSheetA sheet);
CELVO_API int cvSheetPrintRowColW(cvSheetW sheet);

/** Chooses whether row numbers and column letters are printed. */
CELVO_API void cvSheetSetPrintRowColA(cvSheetA sheet, int printRowCol);
CELVO_API void cvSheetSetPrintRowColW(cvSheetW sheet, int printRowCol);

/** The rows that are repeated on every page; returns 0 when there are none. */
CELVO_API int cvSheetPrintRepeatRowsA(cvSheetA sheet, int* rowFirst, int* rowLast);
CELVO_API int cvSheetPrintRepeatRowsW(cvSheetW sheet, int* rowFirst, int* rowLast);

/** Repeats rows at the top of every page. */
CELVO_API void cvSheetSetPrintRepeatRowsA(cvSheetA sheet, int rowFirst, int rowLast);
CELVO_API void cvSheetSetPrintRepeatRowsW(cvSheetW sheet, int rowFirst, int rowLast);

/** The columns that are repeated on every page; returns 0 when there are none. */
CELVO_API int cvSheetPrintRepeatColsA(cvSheetA sheet, int* colFirst, int* colLast);
CELVO_API int cvSheetPrintRepeatColsW(cvSheetW sheet, int* colFirst, int* colLast);

/** Repeats columns at the left of every page. */
CELVO_API void cvSheetSetPrintRepeatColsA(cvSheetA sheet, int colFirst, int colLast);
CELVO_API void cvSheetSetPrintRepeatColsW(cvSheetW sheet, int colFirst, int colLast);

/** The range that is printed, the first when there are several; returns 0 when none is set. */
CELVO_API int cvSheetPrintAreaA(cvSheetA sheet, int* rowFirst, int* rowLast, int* colFirst, int* colLast);
CELVO_API int cvSheetPrintAreaW(cvSheetW sheet, int* rowFirst, int* rowLast, int* colFirst, int* colLast);

/** Prints only this range. */
CELVO_API void cvSheetSetPrintAreaA(cvSheetA sheet, int rowFirst, int rowLast, int colFirst, int colLast);
CELVO_API void cvSheetSetPrintAreaW(cvSheetW sheet, int rowFirst, int rowLast, int colFirst, int colLast);

/** Ends the repeating of rows and columns. */
CELVO_API void cvSheetClearPrintRepeatsA(cvSheetA sheet);
CELVO_API void cvSheetClearPrintRepeatsW(cvSheetW sheet);

/** Prints the whole sheet again. */
CELVO_API void cvSheetClearPrintAreaA(cvSheetA sheet);
CELVO_API void cvSheetClearPrintAreaW(cvSheetW sheet);

/** @} */

/** @name Defined names
 * @{ */

/** The range of this sheet that a name, in any case, stands for within a #Scope; returns 0 when there is none. */
CELVO_API int cvSheetGetNamedRangeA(cvSheetA sheet, const char* name, int* rowFirst, int* rowLast, int* colFirst,
                                    int* colLast, int scope, int* hidden);
CELVO_API int cvSheetGetNamedRangeW(cvSheetW sheet, const wchar_t* name, int* rowFirst, int* rowLast, int* colFirst,
                                    int* colLast, int scope, int* hidden);

/** Lets a new or existing name of a #Scope stand for a range of this sheet. SCOPE_UNDEFINED means this sheet, but on a
 * binary sheet it also finds an existing name of the whole book. A new name must start with a letter, "_" or a
 * backslash, hold only these, digits, "." and "?", and not read as a cell of the sheet such as A1 or R1C1. On an XML
 * sheet a pair of bounds of -1 means whole columns or rows. A name holds at most 255 UTF-16 units. Returns 0 on
 * failure. */
CELVO_API int cvSheetSetNamedRangeA(cvSheetA sheet, const char* name, int rowFirst, int rowLast, int colFirst,
                                    int colLast, int scope);
CELVO_API int cvSheetSetNamedRangeW(cvSheetW sheet, const wchar_t* name, int rowFirst, int rowLast, int colFirst,
                                    int colLast, int scope);

/** Deletes a name of a #Scope, which an XML sheet must be given in its exact case; returns 0 when there is none. */
CELVO_API int cvSheetDelNamedRangeA(cvSheetA sheet, const char* name, int scope);
CELVO_API int cvSheetDelNamedRangeW(cvSheetW sheet, const wchar_t* name, int scope);

/** The number of names that stand for ranges of this sheet, its print area included. */
CELVO_API int cvSheetNamedRangeSizeA(cvSheetA sheet);
CELVO_API int cvSheetNamedRangeSizeW(cvSheetW sheet);

/** The name at `index` with its range and #Scope; null when there is none. */
CELVO_API const char* cvSheetNamedRangeA(cvSheetA sheet, int index, int* rowFirst, int* rowLast, int* colFirst,
                                         int* colLast, int* scope, int* hidden);
CELVO_API const wchar_t* cvSheetNamedRangeW(cvSheetW sheet, int index, int* rowFirst, int* rowLast, int* colFirst,
                                            int* colLast, int* scope, int* hidden);

/** @} */

/** @name Tables and hyperlinks
 * @{ */

/** The number of tables that the sheet was loaded with. */
CELVO_API int cvSheetTableSizeA(cvSheetA sheet);
CELVO_API int cvSheetTableSizeW(cvSheetW sheet);

/** The name of the table at `index`, with its range and its numbers of header and totals rows; null when there is
 * none. */
CELVO_API const char* cvSheetTableA(cvSheetA sheet, int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast,
                                    int* headerRowCount, int* totalsRowCount);
CELVO_API const wchar_t* cvSheetTableW(cvSheetW sheet, int index, int* rowFirst, int* rowLast, int* colFirst,
                                       int* colLast, int* headerRowCount, int* totalsRowCount);

/** The number of hyperlinks. */
CELVO_API int cvSheetHyperlinkSizeA(cvSheetA sheet);
CELVO_API int cvSheetHyperlinkSizeW(cvSheetW sheet);

/** The target of the hyperlink at `index`, with its range; null when there is none. */
CELVO_API const char* cvSheetHyperlinkA(cvSheetA sheet, int index, int* rowFirst, int* rowLast, int* colFirst,
                                        int* colLast);
CELVO_API const wchar_t* cvSheetHyperlinkW(cvSheetW sheet, int index, int* rowFirst, int* rowLast, int* colFirst,
                                           int* colLast);

/** Deletes the hyperlink at `index`; returns 0 when there is none. */
CELVO_API int cvSheetDelHyperlinkA(cvSheetA sheet, int index);
CELVO_API int cvSheetDelHyperlinkW(cvSheetW sheet, int index);

/** Links a range to a URL, a file, or a place in this book such as "Sheet2!A1". The cells are not changed. A place
 * given as "#Sheet2!A1" is stored, and read back, without its "#" in both families. A target holds 4,069 UTF-16 units
 * for a URL or a file, 4,089 for a place, and 4,066 for a file and a place joined by "#", which does not count. */
CELVO_API void cvSheetAddHyperlinkA(cvSheetA sheet, const char* target, int rowFirst, int rowLast, int colFirst,
                                    int colLast);
CELVO_API void cvSheetAddHyperlinkW(cvSheetW sheet, const wchar_t* target, int rowFirst, int rowLast, int colFirst,
                                    int colLast);

/** @} */

/** @name Filters (XML sheets only)
 * @{ */

/** Whether the sheet has an auto-filter. */
CELVO_API int cvSheetIsAutoFilterA(cvSheetA sheet);
CELVO_API int cvSheetIsAutoFilterW(cvSheetW sheet);

/** The sheet's auto-filter, which is added when it has none; null on a binary sheet. */
CELVO_API cvAutoFilterA cvSheetAutoFilterA(cvSheetA sheet);
CELVO_API cvAutoFilterW cvSheetAutoFilterW(cvSheetW sheet);

/** Sorts the rows of the auto-filter by its first sort condition, then hides or shows them by its criteria. Does
 * nothing before cvSheetAutoFilterA() was called. */
CELVO_API void cvSheetApplyFilterA(cvSheetA sheet);
CELVO_API void cvSheetApplyFilterW(cvSheetW sheet);

/** Removes the auto-filter; hidden rows stay hidden. */
CELVO_API void cvSheetRemoveFilterA(cvSheetA sheet);
CELVO_API void cvSheetRemoveFilterW(cvSheetW sheet);

/** @} */

/** @name Name, protection and visibility
 * @{ */

/** The sheet's name. */
CELVO_API const char* cvSheetNameA(cvSheetA sheet);
CELVO_API const wchar_t* cvSheetNameW(cvSheetW sheet);

/** Renames the sheet, by the rules of cvBookAddSheetA(). Defined names follow; the formulas in an XML book's cells
 * do not. */
CELVO_API void cvSheetSetNameA(cvSheetA sheet, const char* name);
CELVO_API void cvSheetSetNameW(cvSheetW sheet, const wchar_t* name);

/** Whether the sheet is protected. */
CELVO_API int cvSheetProtectA(cvSheetA sheet);
CELVO_API int cvSheetProtectW(cvSheetW sheet);

/** Switches the sheet's protection, without giving it a password. */
CELVO_API void cvSheetSetProtectA(cvSheetA sheet, int protect);
CELVO_API void cvSheetSetProtectW(cvSheetW sheet, int protect);

/** Switches the protection, with a password unless that is null, and with the #EnhancedProtection flags of what stays
 * allowed. Only a weak 16-bit verifier is stored: this guards against mistakes, not against attackers. The library
 * itself enforces no protection. */
CELVO_API void cvSheetSetProtectExA(cvSheetA sheet, int protect, const char* password, int enhancedProtection);
CELVO_API void cvSheetSetProtectExW(cvSheetW sheet, int protect, const wchar_t* password, int enhancedProtection);

/** The sheet's #SheetState. */
CELVO_API int cvSheetHiddenA(cvSheetA sheet);
CELVO_API int cvSheetHiddenW(cvSheetW sheet);

/** Sets the #SheetState. Returns 0 for another value, and for hiding the last visible sheet. */
CELVO_API int cvSheetSetHiddenA(cvSheetA sheet, int state);
CELVO_API int cvSheetSetHiddenW(cvSheetW sheet, int state);

/** @} */

/** @name View
 * @{ */

/** The cell in the top-left corner of the window. */
CELVO_API void cvSheetGetTopLeftViewA(cvSheetA sheet, int* row, int* col);
CELVO_API void cvSheetGetTopLeftViewW(cvSheetW sheet, int* row, int* col);

/** Scrolls a cell into the top-left corner of the window. */
CELVO_API void cvSheetSetTopLeftViewA(cvSheetA sheet, int row, int col);
CELVO_API void cvSheetSetTopLeftViewW(cvSheetW sheet, int row, int col);

/** Whether the columns run from right to left. */
CELVO_API int cvSheetRightToLeftA(cvSheetA sheet);
CELVO_API int cvSheetRightToLeftW(cvSheetW sheet);

/** Chooses the direction of the columns. */
CELVO_API void cvSheetSetRightToLeftA(cvSheetA sheet, int rightToLeft);
CELVO_API void cvSheetSetRightToLeftW(cvSheetW sheet, int rightToLeft);

/** Fits the columns of an area to its cells, by an estimate that needs no fonts; a last row or column of -1 means
 * the last used one. Mind the order of the bounds. */
CELVO_API void cvSheetSetAutoFitAreaA(cvSheetA sheet, int rowFirst, int colFirst, int rowLast, int colLast);
CELVO_API void cvSheetSetAutoFitAreaW(cvSheetW sheet, int rowFirst, int colFirst, int rowLast, int colLast);

/** @} */

/** @name Addresses
 * @{ */

/** Reads an address such as "$B3"; a part that is missing gives -1, and a part with "$" is not relative. */
CELVO_API void cvSheetAddrToRowColA(cvSheetA sheet, const char* address, int* row, int* col, int* rowRelative,
                                    int* colRelative);
CELVO_API void cvSheetAddrToRowColW(cvSheetW sheet, const wchar_t* address, int* row, int* col, int* rowRelative,
                                    int* colRelative);

/** The address of a cell, such as "$B3", with "$" before a part whose flag is not above 0; null beyond the sheet. */
CELVO_API const char* cvSheetRowColToAddrA(cvSheetA sheet, int row, int col, int rowRelative, int colRelative);
CELVO_API const wchar_t* cvSheetRowColToAddrW(cvSheetW sheet, int row, int col, int rowRelative, int colRelative);

/** @} */

/** @name Tab colour
 * @{ */

/** The #Color of the sheet's tab; a value that is no palette index when it has none, or an RGB one outside the RGB
 * mode. */
CELVO_API int cvSheetTabColorA(cvSheetA sheet);
CELVO_API int cvSheetTabColorW(cvSheetW sheet);

/** Sets the #Color of the sheet's tab. */
CELVO_API void cvSheetSetTabColorA(cvSheetA sheet, int color);
CELVO_API void cvSheetSetTabColorW(cvSheetW sheet, int color);

/** The components of the tab's colour. Returns 0 when it has none, and on a binary sheet for a palette colour. */
CELVO_API int cvSheetGetTabRgbColorA(cvSheetA sheet, int* red, int* green, int* blue);
CELVO_API int cvSheetGetTabRgbColorW(cvSheetW sheet, int* red, int* green, int* blue);

/** Sets the tab's colour from components of 0 to 255, in any mode. */
CELVO_API void cvSheetSetTabRgbColorA(cvSheetA sheet, int red, int green, int blue);
CELVO_API void cvSheetSetTabRgbColorW(cvSheetW sheet, int red, int green, int blue);

/** @} */

/** @name Ignored errors, validation, controls and conditional formatting
 * @{ */

/** Keeps applications from marking the #IgnoredError kinds in a range. Mind the order of the bounds. Returns 0 on
 * failure, also when an earlier range of these kinds holds this one. */
CELVO_API int cvSheetAddIgnoredErrorA(cvSheetA sheet, int rowFirst, int colFirst, int rowLast, int colLast, int errors);
CELVO_API int cvSheetAddIgnoredErrorW(cvSheetW sheet, int rowFirst, int colFirst, int rowLast, int colLast, int errors);

/** Limits what may be typed into a range, by a #DataValidationType, a #DataValidationOperator and one or two
 * formulas; a list is a range, or "\"a,b,c\"" with its quotation marks. A rule for any value reads no formula, a
 * comparison between or not between two, and any other rule the first; a formula that is read must not be null or
 * empty. An explicit list holds at most 255 UTF-16 units between its quotation marks, a title 32, a prompt and an
 * error message 255. XML sheets only. */
CELVO_API void cvSheetAddDataValidationA(cvSheetA sheet, int type, int op, int rowFirst, int rowLast, int colFirst,
                                         int colLast, const char* value1, const char* value2);
CELVO_API void cvSheetAddDataValidationW(cvSheetW sheet, int type, int op, int rowFirst, int rowLast, int colFirst,
                                         int colLast, const wchar_t* value1, const wchar_t* value2);

/** Like cvSheetAddDataValidationA(), with flags that count when above 0, texts for the prompt and the alert that may
 * be null, and a #DataValidationErrorStyle. */
CELVO_API void cvSheetAddDataValidationExA(cvSheetA sheet, int type, int op, int rowFirst, int rowLast, int colFirst,
                                           int colLast, const char* value1, const char* value2, int allowBlank,
                                           int hideDropDown, int showInputMessage, int showErrorMessage,
                                           const char* promptTitle, const char* prompt, const char* errorTitle,
                                           const char* error, int errorStyle);
CELVO_API void cvSheetAddDataValidationExW(cvSheetW sheet, int type, int op, int rowFirst, int rowLast, int colFirst,
                                           int colLast, const wchar_t* value1, const wchar_t* value2, int allowBlank,
                                           int hideDropDown, int showInputMessage, int showErrorMessage,
                                           const wchar_t* promptTitle, const wchar_t* prompt, const wchar_t* errorTitle,
                                           const wchar_t* error, int errorStyle);

/** Like cvSheetAddDataValidationA(), with numbers as the bounds. */
CELVO_API void cvSheetAddDataValidationDoubleA(cvSheetA sheet, int type, int op, int rowFirst, int rowLast,
                                               int colFirst, int colLast, double value1, double value2);
CELVO_API void cvSheetAddDataValidationDoubleW(cvSheetW sheet, int type, int op, int rowFirst, int rowLast,
                                               int colFirst, int colLast, double value1, double value2);

/** Like cvSheetAddDataValidationExA(), with numbers as the bounds. */
CELVO_API void cvSheetAddDataValidationDoubleExA(cvSheetA sheet, int type, int op, int rowFirst, int rowLast,
                                                 int colFirst, int colLast, double value1, double value2,
                                                 int allowBlank, int hideDropDown, int showInputMessage,
                                                 int showErrorMessage, const char* promptTitle, const char* prompt,
                                                 const char* errorTitle, const char* error, int errorStyle);
CELVO_API void cvSheetAddDataValidationDoubleExW(cvSheetW sheet, int type, int op, int rowFirst, int rowLast,
                                                 int colFirst, int colLast, double value1, double value2,
                                                 int allowBlank, int hideDropDown, int showInputMessage,
                                                 int showErrorMessage, const wchar_t* promptTitle,
                                                 const wchar_t* prompt, const wchar_t* errorTitle, const wchar_t* error,
                                                 int errorStyle);

/** Removes all validations. XML sheets only. */
CELVO_API void cvSheetRemoveDataValidationsA(cvSheetA sheet);
CELVO_API void cvSheetRemoveDataValidationsW(cvSheetW sheet);

/** The number of form controls that an XML sheet was loaded with. A binary sheet keeps its controls but counts none. */
CELVO_API int cvSheetFormControlSizeA(cvSheetA sheet);
CELVO_API int cvSheetFormControlSizeW(cvSheetW sheet);

/** The form control at `index`; null when there is none. */
CELVO_API cvFormControlA cvSheetFormControlA(cvSheetA sheet, int index);
CELVO_API cvFormControlW cvSheetFormControlW(cvSheetW sheet, int index);

/** A new conditional formatting, which is saved once it has a range and a rule. XML sheets only: a binary sheet
 * returns null. */
CELVO_API cvConditionalFormattingA cvSheetAddConditionalFormattingA(cvSheetA sheet);
CELVO_API cvConditionalFormattingW cvSheetAddConditionalFormattingW(cvSheetW sheet);

/** @} */

/** @name Selection
 * @{ */

/** The cell that holds the cursor; returns 0 when the sheet names none. */
CELVO_API int cvSheetGetActiveCellA(cvSheetA sheet, int* row, int* col);
CELVO_API int cvSheetGetActiveCellW(cvSheetW sheet, int* row, int* col);

/** Puts the cursor into a cell. */
CELVO_API void cvSheetSetActiveCellA(cvSheetA sheet, int row, int col);
CELVO_API void cvSheetSetActiveCellW(cvSheetW sheet, int row, int col);

/** The selected ranges, as in "B2 D4:E9"; null on failure. */
CELVO_API const char* cvSheetSelectionRangeA(cvSheetA sheet);
CELVO_API const wchar_t* cvSheetSelectionRangeW(cvSheetW sheet);

/** Adds a range such as "D4:E9" to the selection. Does nothing on a binary sheet. */
CELVO_API void cvSheetAddSelectionRangeA(cvSheetA sheet, const char* range);
CELVO_API void cvSheetAddSelectionRangeW(cvSheetW sheet, const wchar_t* range);

/** Leaves only the active cell selected. Does nothing on a binary sheet. */
CELVO_API void cvSheetRemoveSelectionA(cvSheetA sheet);
CELVO_API void cvSheetRemoveSelectionW(cvSheetW sheet);

/** @} */

/** @} */

/** @defgroup groupFormat Formats
 * How cells look. A change shows in every cell that has the format.
 * @{ */

/** The format's font; null when the book lacks it. */
CELVO_API cvFontA cvFormatFontA(cvFormatA format);
CELVO_API cvFontW cvFormatFontW(cvFormatW format);

/** Sets the font, which must belong to the same book. Returns 0 on failure. */
CELVO_API int cvFormatSetFontA(cvFormatA format, cvFontA font);
CELVO_API int cvFormatSetFontW(cvFormatW format, cvFontW font);

/** The id of the number format. */
CELVO_API int cvFormatNumFormatA(cvFormatA format);
CELVO_API int cvFormatNumFormatW(cvFormatW format);

/** Sets a #NumFormat, or an id from cvBookAddCustomNumFormatA(). */
CELVO_API void cvFormatSetNumFormatA(cvFormatA format, int numFormat);
CELVO_API void cvFormatSetNumFormatW(cvFormatW format, int numFormat);

/** The horizontal alignment, an #AlignH. */
CELVO_API int cvFormatAlignHA(cvFormatA format);
CELVO_API int cvFormatAlignHW(cvFormatW format);

/** Sets the #AlignH. */
CELVO_API void cvFormatSetAlignHA(cvFormatA format, int alignment);
CELVO_API void cvFormatSetAlignHW(cvFormatW format, int alignment);

/** The vertical alignment, an #AlignV. */
CELVO_API int cvFormatAlignVA(cvFormatA format);
CELVO_API int cvFormatAlignVW(cvFormatW format);

/** Sets the #AlignV. */
CELVO_API void cvFormatSetAlignVA(cvFormatA format, int alignment);
CELVO_API void cvFormatSetAlignVW(cvFormatW format, int alignment);

/** Whether text wraps inside the cell. */
CELVO_API int cvFormatWrapA(cvFormatA format);
CELVO_API int cvFormatWrapW(cvFormatW format);

/** Chooses whether text wraps. */
CELVO_API void cvFormatSetWrapA(cvFormatA format, int wrap);
CELVO_API void cvFormatSetWrapW(cvFormatW format, int wrap);

/** The rotation of the text; see cvFormatSetRotationA(). */
CELVO_API int cvFormatRotationA(cvFormatA format);
CELVO_API int cvFormatRotationW(cvFormatW format);

/** Turns the text: 0 to 90 degrees anticlockwise, 91 to 180 for 1 to 90 degrees clockwise, 255 for stacked letters.
 * Returns 0 for any other value. */
CELVO_API int cvFormatSetRotationA(cvFormatA format, int degrees);
CELVO_API int cvFormatSetRotationW(cvFormatW format, int degrees);

/** The level of indentation. */
CELVO_API int cvFormatIndentA(cvFormatA format);
CELVO_API int cvFormatIndentW(cvFormatW format);

/** Sets the level of indentation: a binary format holds 0 to 15 and an XML one 0 to 255, and each keeps a larger level
 * as its largest. A negative level changes nothing. */
CELVO_API void cvFormatSetIndentA(cvFormatA format, int indent);
CELVO_API void cvFormatSetIndentW(cvFormatW format, int indent);

/** Whether text shrinks to fit the cell. */
CELVO_API int cvFormatShrinkToFitA(cvFormatA format);
CELVO_API int cvFormatShrinkToFitW(cvFormatW format);

/** Chooses whether text shrinks to fit. */
CELVO_API void cvFormatSetShrinkToFitA(cvFormatA format, int shrinkToFit);
CELVO_API void cvFormatSetShrinkToFitW(cvFormatW format, int shrinkToFit);

/** Sets the #BorderStyle of all four borders. */
CELVO_API void cvFormatSetBorderA(cvFormatA format, int style);
CELVO_API void cvFormatSetBorderW(cvFormatW format, int style);

/** Sets the #Color of all four borders. */
CELVO_API void cvFormatSetBorderColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetBorderColorW(cvFormatW format, int color);

/** The #BorderStyle of the left border. */
CELVO_API int cvFormatBorderLeftA(cvFormatA format);
CELVO_API int cvFormatBorderLeftW(cvFormatW format);

/** Sets the #BorderStyle of the left border. */
CELVO_API void cvFormatSetBorderLeftA(cvFormatA format, int style);
CELVO_API void cvFormatSetBorderLeftW(cvFormatW format, int style);

/** The #BorderStyle of the right border. */
CELVO_API int cvFormatBorderRightA(cvFormatA format);
CELVO_API int cvFormatBorderRightW(cvFormatW format);

/** Sets the #BorderStyle of the right border. */
CELVO_API void cvFormatSetBorderRightA(cvFormatA format, int style);
CELVO_API void cvFormatSetBorderRightW(cvFormatW format, int style);

/** The #BorderStyle of the top border. */
CELVO_API int cvFormatBorderTopA(cvFormatA format);
CELVO_API int cvFormatBorderTopW(cvFormatW format);

/** Sets the #BorderStyle of the top border. */
CELVO_API void cvFormatSetBorderTopA(cvFormatA format, int style);
CELVO_API void cvFormatSetBorderTopW(cvFormatW format, int style);

/** The #BorderStyle of the bottom border. */
CELVO_API int cvFormatBorderBottomA(cvFormatA format);
CELVO_API int cvFormatBorderBottomW(cvFormatW format);

/** Sets the #BorderStyle of the bottom border. */
CELVO_API void cvFormatSetBorderBottomA(cvFormatA format, int style);
CELVO_API void cvFormatSetBorderBottomW(cvFormatW format, int style);

/** The #Color of the left border. */
CELVO_API int cvFormatBorderLeftColorA(cvFormatA format);
CELVO_API int cvFormatBorderLeftColorW(cvFormatW format);

/** Sets the #Color of the left border. */
CELVO_API void cvFormatSetBorderLeftColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetBorderLeftColorW(cvFormatW format, int color);

/** The #Color of the right border. */
CELVO_API int cvFormatBorderRightColorA(cvFormatA format);
CELVO_API int cvFormatBorderRightColorW(cvFormatW format);

/** Sets the #Color of the right border. */
CELVO_API void cvFormatSetBorderRightColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetBorderRightColorW(cvFormatW format, int color);

/** The #Color of the top border. */
CELVO_API int cvFormatBorderTopColorA(cvFormatA format);
CELVO_API int cvFormatBorderTopColorW(cvFormatW format);

/** Sets the #Color of the top border. */
CELVO_API void cvFormatSetBorderTopColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetBorderTopColorW(cvFormatW format, int color);

/** The #Color of the bottom border. */
CELVO_API int cvFormatBorderBottomColorA(cvFormatA format);
CELVO_API int cvFormatBorderBottomColorW(cvFormatW format);

/** Sets the #Color of the bottom border. */
CELVO_API void cvFormatSetBorderBottomColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetBorderBottomColorW(cvFormatW format, int color);

/** The diagonals that are drawn, a #BorderDiagonal. */
CELVO_API int cvFormatBorderDiagonalA(cvFormatA format);
CELVO_API int cvFormatBorderDiagonalW(cvFormatW format);

/** Chooses the #BorderDiagonal. */
CELVO_API void cvFormatSetBorderDiagonalA(cvFormatA format, int diagonal);
CELVO_API void cvFormatSetBorderDiagonalW(cvFormatW format, int diagonal);

/** The #BorderStyle of the diagonals. */
CELVO_API int cvFormatBorderDiagonalStyleA(cvFormatA format);
CELVO_API int cvFormatBorderDiagonalStyleW(cvFormatW format);

/** Sets the #BorderStyle of the diagonals. */
CELVO_API void cvFormatSetBorderDiagonalStyleA(cvFormatA format, int style);
CELVO_API void cvFormatSetBorderDiagonalStyleW(cvFormatW format, int style);

/** The #Color of the diagonals. */
CELVO_API int cvFormatBorderDiagonalColorA(cvFormatA format);
CELVO_API int cvFormatBorderDiagonalColorW(cvFormatW format);

/** Sets the #Color of the diagonals. */
CELVO_API void cvFormatSetBorderDiagonalColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetBorderDiagonalColorW(cvFormatW format, int color);

/** The #FillPattern. */
CELVO_API int cvFormatFillPatternA(cvFormatA format);
CELVO_API int cvFormatFillPatternW(cvFormatW format);

/** Sets the #FillPattern. */
CELVO_API void cvFormatSetFillPatternA(cvFormatA format, int pattern);
CELVO_API void cvFormatSetFillPatternW(cvFormatW format, int pattern);

/** The #Color of the pattern's lines and dots. */
CELVO_API int cvFormatPatternForegroundColorA(cvFormatA format);
CELVO_API int cvFormatPatternForegroundColorW(cvFormatW format);

/** Sets the #Color of the pattern's lines and dots, which is that of a solid fill. */
CELVO_API void cvFormatSetPatternForegroundColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetPatternForegroundColorW(cvFormatW format, int color);

/** The #Color behind the pattern. */
CELVO_API int cvFormatPatternBackgroundColorA(cvFormatA format);
CELVO_API int cvFormatPatternBackgroundColorW(cvFormatW format);

/** Sets the #Color behind the pattern. */
CELVO_API void cvFormatSetPatternBackgroundColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetPatternBackgroundColorW(cvFormatW format, int color);

/** Whether the cell is locked while its sheet is protected. */
CELVO_API int cvFormatLockedA(cvFormatA format);
CELVO_API int cvFormatLockedW(cvFormatW format);

/** Chooses whether the cell is locked while its sheet is protected. */
CELVO_API void cvFormatSetLockedA(cvFormatA format, int locked);
CELVO_API void cvFormatSetLockedW(cvFormatW format, int locked);

/** Whether the cell's formula is hidden while its sheet is protected. */
CELVO_API int cvFormatHiddenA(cvFormatA format);
CELVO_API int cvFormatHiddenW(cvFormatW format);

/** Chooses whether the formula is hidden while the sheet is protected. */
CELVO_API void cvFormatSetHiddenA(cvFormatA format, int hidden);
CELVO_API void cvFormatSetHiddenW(cvFormatW format, int hidden);

/** @} */

/** @defgroup groupFont Fonts
 * A change shows in every format that has the font.
 * @{ */

/** The size in whole points. */
CELVO_API int cvFontSizeA(cvFontA font);
CELVO_API int cvFontSizeW(cvFontW font);

/** Sets the size in points; a binary font holds at most 409. */
CELVO_API void cvFontSetSizeA(cvFontA font, int size);
CELVO_API void cvFontSetSizeW(cvFontW font, int size);

/** Whether the font is italic. */
CELVO_API int cvFontItalicA(cvFontA font);
CELVO_API int cvFontItalicW(cvFontW font);

/** Switches italics. */
CELVO_API void cvFontSetItalicA(cvFontA font, int italic);
CELVO_API void cvFontSetItalicW(cvFontW font, int italic);

/** Whether the text is struck out. */
CELVO_API int cvFontStrikeOutA(cvFontA font);
CELVO_API int cvFontStrikeOutW(cvFontW font);

/** Switches striking out. */
CELVO_API void cvFontSetStrikeOutA(cvFontA font, int strikeOut);
CELVO_API void cvFontSetStrikeOutW(cvFontW font, int strikeOut);

/** The #Color of the text. */
CELVO_API int cvFontColorA(cvFontA font);
CELVO_API int cvFontColorW(cvFontW font);

/** Sets the #Color of the text. */
CELVO_API void cvFontSetColorA(cvFontA font, int color);
CELVO_API void cvFontSetColorW(cvFontW font, int color);

/** Whether the font is bold. */
CELVO_API int cvFontBoldA(cvFontA font);
CELVO_API int cvFontBoldW(cvFontW font);

/** Switches bold. */
CELVO_API void cvFontSetBoldA(cvFontA font, int bold);
CELVO_API void cvFontSetBoldW(cvFontW font, int bold);

/** The #Script position. */
CELVO_API int cvFontScriptA(cvFontA font);
CELVO_API int cvFontScriptW(cvFontW font);

/** Sets the #Script position. */
CELVO_API void cvFontSetScriptA(cvFontA font, int script);
CELVO_API void cvFontSetScriptW(cvFontW font, int script);

/** The kind of #Underline. */
CELVO_API int cvFontUnderlineA(cvFontA font);
CELVO_API int cvFontUnderlineW(cvFontW font);

/** Sets the kind of #Underline. */
CELVO_API void cvFontSetUnderlineA(cvFontA font, int underline);
CELVO_API void cvFontSetUnderlineW(cvFontW font, int underline);

/** The name of the typeface; null on failure. */
CELVO_API const char* cvFontNameA(cvFontA font);
CELVO_API const wchar_t* cvFontNameW(cvFontW font);

/** Sets the name of the typeface. Returns 0 for one that does not convert, and for more than 255 UTF-16 units. */
CELVO_API int cvFontSetNameA(cvFontA font, const char* name);
CELVO_API int cvFontSetNameW(cvFontW font, const wchar_t* name);

/** @} */

/** @defgroup groupRichString Rich strings
 * A text in runs, each with its own font.
 * @{ */

/** A new font for runs: the default one, or a copy of `initFont`. Null on failure. */
CELVO_API cvFontA cvRichStringAddFontA(cvRichStringA richString, cvFontA initFont);
CELVO_API cvFontW cvRichStringAddFontW(cvRichStringW richString, cvFontW initFont);

/** Appends a run; `font` may be null. An XML book copies the font, so set its properties before this call. In a
 * The whole text must fit a cell, 32,767 UTF-16 units. */
CELVO_API void cvRichStringAddTextA(cvRichStringA richString, const char* text, cvFontA font);
CELVO_API void cvRichStringAddTextW(cvRichStringW richString, const wchar_t* text, cvFontW font);

/** The text and the font of the run at `index`. The text is valid until the next call. For a bad index a binary book
 * gives null, an XML book the empty text. */
CELVO_API const char* cvRichStringGetTextA(cvRichStringA richString, int index, cvFontA* font);
CELVO_API const wchar_t* cvRichStringGetTextW(cvRichStringW richString, int index, cvFontW* font);

/** The number of runs. */
CELVO_API int cvRichStringTextSizeA(cvRichStringA richString);
CELVO_API int cvRichStringTextSizeW(cvRichStringW richString);

/** @} */

/** @defgroup groupAutoFilter Auto-filters
 * The filtered range of an XML sheet, whose first row is its heading. Columns are counted from the range's first. Rows
 * only change with cvSheetApplyFilterA().
 * @{ */

/** The range; returns 0 when there is none of two corners. */
CELVO_API int cvAutoFilterGetRefA(cvAutoFilterA filter, int* rowFirst, int* rowLast, int* colFirst, int* colLast);
CELVO_API int cvAutoFilterGetRefW(cvAutoFilterW filter, int* rowFirst, int* rowLast, int* colFirst, int* colLast);

/** Sets the range. A pair of bounds of -1 means whole columns or rows. */
CELVO_API void cvAutoFilterSetRefA(cvAutoFilterA filter, int rowFirst, int rowLast, int colFirst, int colLast);
CELVO_API void cvAutoFilterSetRefW(cvAutoFilterW filter, int rowFirst, int rowLast, int colFirst, int colLast);

/** The filter column `colId`, which is added when missing; null outside the range. */
CELVO_API cvFilterColumnA cvAutoFilterColumnA(cvAutoFilterA filter, int colId);
CELVO_API cvFilterColumnW cvAutoFilterColumnW(cvAutoFilterW filter, int colId);

/** The number of filter columns; -1 on failure. */
CELVO_API int cvAutoFilterColumnSizeA(cvAutoFilterA filter);
CELVO_API int cvAutoFilterColumnSizeW(cvAutoFilterW filter);

/** The filter column at `index`, in ascending order of columns; null when there is none. */
CELVO_API cvFilterColumnA cvAutoFilterColumnByIndexA(cvAutoFilterA filter, int index);
CELVO_API cvFilterColumnW cvAutoFilterColumnByIndexW(cvAutoFilterW filter, int index);

/** The range that is sorted; returns 0 when there is none. */
CELVO_API int cvAutoFilterGetSortRangeA(cvAutoFilterA filter, int* rowFirst, int* rowLast, int* colFirst, int* colLast);
CELVO_API int cvAutoFilterGetSortRangeW(cvAutoFilterW filter, int* rowFirst, int* rowLast, int* colFirst, int* colLast);

/** The column and the direction of the first sort condition; returns 0 when there is none. */
CELVO_API int cvAutoFilterGetSortA(cvAutoFilterA filter, int* columnIndex, int* descending);
CELVO_API int cvAutoFilterGetSortW(cvAutoFilterW filter, int* columnIndex, int* descending);

/** Sorts by this column alone. Returns 0 without a range, and for a column outside it. */
CELVO_API int cvAutoFilterSetSortA(cvAutoFilterA filter, int columnIndex, int descending);
CELVO_API int cvAutoFilterSetSortW(cvAutoFilterW filter, int columnIndex, int descending);

/** Appends a sort condition, which is saved for applications; the library sorts by the first only. Returns 0 as
 * cvAutoFilterSetSortA() does. */
CELVO_API int cvAutoFilterAddSortA(cvAutoFilterA filter, int columnIndex, int descending);
CELVO_API int cvAutoFilterAddSortW(cvAutoFilterW filter, int columnIndex, int descending);

/** @} */

/** @defgroup groupFilterColumn Filter columns
 * The criterion of one column. Setting one kind discards any other.
 * @{ */

/** The column, counted from the filter's first. */
CELVO_API int cvFilterColumnIndexA(cvFilterColumnA column);
CELVO_API int cvFilterColumnIndexW(cvFilterColumnW column);

/** The #FilterType of the criterion. */
CELVO_API int cvFilterColumnFilterTypeA(cvFilterColumnA column);
CELVO_API int cvFilterColumnFilterTypeW(cvFilterColumnW column);

/** The number of values in a value list; 0 for another kind. */
CELVO_API int cvFilterColumnFilterSizeA(cvFilterColumnA column);
CELVO_API int cvFilterColumnFilterSizeW(cvFilterColumnW column);

/** The value at `index` of a value list; null when there is none. */
CELVO_API const char* cvFilterColumnFilterA(cvFilterColumnA column, int index);
CELVO_API const wchar_t* cvFilterColumnFilterW(cvFilterColumnW column, int index);

/** Adds a value whose rows stay visible; "*" in it stands for any characters. */
CELVO_API void cvFilterColumnAddFilterA(cvFilterColumnA column, const char* value);
CELVO_API void cvFilterColumnAddFilterW(cvFilterColumnW column, const wchar_t* value);

/** The settings of a top-10 criterion; returns 0 for another kind. */
CELVO_API int cvFilterColumnGetTop10A(cvFilterColumnA column, double* value, int* top, int* percent);
CELVO_API int cvFilterColumnGetTop10W(cvFilterColumnW column, double* value, int* top, int* percent);

/** Keeps the `value` (1 to 500) largest or, without `top`, smallest numbers, or that percentage of the cells. */
CELVO_API void cvFilterColumnSetTop10A(cvFilterColumnA column, double value, int top, int percent);
CELVO_API void cvFilterColumnSetTop10W(cvFilterColumnW column, double value, int top, int percent);

/** The one or two conditions of a custom criterion, each an #Operator and a text that is null when absent; returns 0
 * without a first one. */
CELVO_API int cvFilterColumnGetCustomFilterA(cvFilterColumnA column, int* op1, const char** value1, int* op2,
                                             const char** value2, int* andJoin);
CELVO_API int cvFilterColumnGetCustomFilterW(cvFilterColumnW column, int* op1, const wchar_t** value1, int* op2,
                                             const wchar_t** value2, int* andJoin);

/** Adds the condition that cells compare to `value1` by an #Operator; a third condition replaces the two held. */
CELVO_API void cvFilterColumnSetCustomFilterA(cvFilterColumnA column, int op1, const char* value1);
CELVO_API void cvFilterColumnSetCustomFilterW(cvFilterColumnW column, int op1, const wchar_t* value1);

/** Like cvFilterColumnSetCustomFilterA(), with a second condition unless `value2` is null; with `andJoin` both must
 * hold. */
CELVO_API void cvFilterColumnSetCustomFilterExA(cvFilterColumnA column, int op1, const char* value1, int op2,
                                                const char* value2, int andJoin);
CELVO_API void cvFilterColumnSetCustomFilterExW(cvFilterColumnW column, int op1, const wchar_t* value1, int op2,
                                                const wchar_t* value2, int andJoin);

/** Removes the criterion. */
CELVO_API void cvFilterColumnClearA(cvFilterColumnA column);
CELVO_API void cvFilterColumnClearW(cvFilterColumnW column);

/** @} */

/** @defgroup groupConditionalFormat Conditional formats
 * What a rule changes in a cell's look; what is not set stays as it is. These functions leave the book's message
 * alone.
 * @{ */

/** The font properties that the rule applies; null on failure. */
CELVO_API cvFontA cvConditionalFormatFontA(cvConditionalFormatA format);
CELVO_API cvFontW cvConditionalFormatFontW(cvConditionalFormatW format);

/** The id of the number format. */
CELVO_API int cvConditionalFormatNumFormatA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatNumFormatW(cvConditionalFormatW format);

/** Sets a #NumFormat. */
CELVO_API void cvConditionalFormatSetNumFormatA(cvConditionalFormatA format, int numFormat);
CELVO_API void cvConditionalFormatSetNumFormatW(cvConditionalFormatW format, int numFormat);

/** The code of the number format; null without one. */
CELVO_API const char* cvConditionalFormatCustomNumFormatA(cvConditionalFormatA format);
CELVO_API const wchar_t* cvConditionalFormatCustomNumFormatW(cvConditionalFormatW format);

/** Sets a number-format code. */
CELVO_API void cvConditionalFormatSetCustomNumFormatA(cvConditionalFormatA format, const char* code);
CELVO_API void cvConditionalFormatSetCustomNumFormatW(cvConditionalFormatW format, const wchar_t* code);

/** Sets the #BorderStyle of all four borders. */
CELVO_API void cvConditionalFormatSetBorderA(cvConditionalFormatA format, int style);
CELVO_API void cvConditionalFormatSetBorderW(cvConditionalFormatW format, int style);

/** Sets the #Color of all four borders. */
CELVO_API void cvConditionalFormatSetBorderColorA(cvConditionalFormatA format, int color);
CELVO_API void cvConditionalFormatSetBorderColorW(cvConditionalFormatW format, int color);

/** The #BorderStyle of the left border. */
CELVO_API int cvConditionalFormatBorderLeftA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderLeftW(cvConditionalFormatW format);

/** Sets the #BorderStyle of the left border. */
CELVO_API void cvConditionalFormatSetBorderLeftA(cvConditionalFormatA format, int style);
CELVO_API void cvConditionalFormatSetBorderLeftW(cvConditionalFormatW format, int style);

/** The #BorderStyle of the right border. */
CELVO_API int cvConditionalFormatBorderRightA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderRightW(cvConditionalFormatW format);

/** Sets the #BorderStyle of the right border. */
CELVO_API void cvConditionalFormatSetBorderRightA(cvConditionalFormatA format, int style);
CELVO_API void cvConditionalFormatSetBorderRightW(cvConditionalFormatW format, int style);

/** The #BorderStyle of the top border. */
CELVO_API int cvConditionalFormatBorderTopA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderTopW(cvConditionalFormatW format);

/** Sets the #BorderStyle of the top border. */
CELVO_API void cvConditionalFormatSetBorderTopA(cvConditionalFormatA format, int style);
CELVO_API void cvConditionalFormatSetBorderTopW(cvConditionalFormatW format, int style);

/** The #BorderStyle of the bottom border. */
CELVO_API int cvConditionalFormatBorderBottomA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderBottomW(cvConditionalFormatW format);

/** Sets the #BorderStyle of the bottom border. */
CELVO_API void cvConditionalFormatSetBorderBottomA(cvConditionalFormatA format, int style);
CELVO_API void cvConditionalFormatSetBorderBottomW(cvConditionalFormatW format, int style);

/** The #Color of the left border. */
CELVO_API int cvConditionalFormatBorderLeftColorA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderLeftColorW(cvConditionalFormatW format);

/** Sets the #Color of the left border. */
CELVO_API void cvConditionalFormatSetBorderLeftColorA(cvConditionalFormatA format, int color);
CELVO_API void cvConditionalFormatSetBorderLeftColorW(cvConditionalFormatW format, int color);

/** The #Color of the right border. */
CELVO_API int cvConditionalFormatBorderRightColorA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderRightColorW(cvConditionalFormatW format);

/** Sets the #Color of the right border. */
CELVO_API void cvConditionalFormatSetBorderRightColorA(cvConditionalFormatA format, int color);
CELVO_API void cvConditionalFormatSetBorderRightColorW(cvConditionalFormatW format, int color);

/** The #Color of the top border. */
CELVO_API int cvConditionalFormatBorderTopColorA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderTopColorW(cvConditionalFormatW format);

/** Sets the #Color of the top border. */
CELVO_API void cvConditionalFormatSetBorderTopColorA(cvConditionalFormatA format, int color);
CELVO_API void cvConditionalFormatSetBorderTopColorW(cvConditionalFormatW format, int color);

/** The #Color of the bottom border. */
CELVO_API int cvConditionalFormatBorderBottomColorA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderBottomColorW(cvConditionalFormatW format);

/** Sets the #Color of the bottom border. */
CELVO_API void cvConditionalFormatSetBorderBottomColorA(cvConditionalFormatA format, int color);
CELVO_API void cvConditionalFormatSetBorderBottomColorW(cvConditionalFormatW format, int color);

/** The #FillPattern. */
CELVO_API int cvConditionalFormatFillPatternA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatFillPatternW(cvConditionalFormatW format);

/** Sets the #FillPattern. */
CELVO_API void cvConditionalFormatSetFillPatternA(cvConditionalFormatA format, int pattern);
CELVO_API void cvConditionalFormatSetFillPatternW(cvConditionalFormatW format, int pattern);

/** The #Color of the pattern's lines and dots. */
CELVO_API int cvConditionalFormatPatternForegroundColorA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatPatternForegroundColorW(cvConditionalFormatW format);

/** Sets the #Color of the pattern's lines and dots. */
CELVO_API void cvConditionalFormatSetPatternForegroundColorA(cvConditionalFormatA format, int color);
CELVO_API void cvConditionalFormatSetPatternForegroundColorW(cvConditionalFormatW format, int color);

/** The #Color behind the pattern. */
CELVO_API int cvConditionalFormatPatternBackgroundColorA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatPatternBackgroundColorW(cvConditionalFormatW format);

/** Sets the #Color behind the pattern, which applications take for the solid fill of a rule. */
CELVO_API void cvConditionalFormatSetPatternBackgroundColorA(cvConditionalFormatA format, int color);
CELVO_API void cvConditionalFormatSetPatternBackgroundColorW(cvConditionalFormatW format, int color);

/** @} */

/** @defgroup groupConditionalFormatting Conditional formattings
 * Rules over ranges of an XML sheet; the newest rule takes precedence. Formats must belong to the same book. With
 * `stopIfTrue` a rule that holds keeps those of lower precedence from applying.
 * @{ */

/** Adds a range. A pair of bounds of -1 means whole columns or rows. */
CELVO_API void cvConditionalFormattingAddRangeA(cvConditionalFormattingA formatting, int rowFirst, int rowLast,
                                                int colFirst, int colLast);
CELVO_API void cvConditionalFormattingAddRangeW(cvConditionalFormattingW formatting, int rowFirst, int rowLast,
                                                int colFirst, int colLast);

/** Adds a rule of a #CFormatType; `value` is the text to look for, or the formula of an expression. */
CELVO_API void cvConditionalFormattingAddRuleA(cvConditionalFormattingA formatting, int type,
                                               cvConditionalFormatA format, const char* value, int stopIfTrue);
CELVO_API void cvConditionalFormattingAddRuleW(cvConditionalFormattingW formatting, int type,
                                               cvConditionalFormatW format, const wchar_t* value, int stopIfTrue);

/** Adds a rule for the `value` largest or, with `bottom`, smallest numbers, or for that percentage. */
CELVO_API void cvConditionalFormattingAddTopRuleA(cvConditionalFormattingA formatting, cvConditionalFormatA format,
                                                  int value, int bottom, int percent, int stopIfTrue);
CELVO_API void cvConditionalFormattingAddTopRuleW(cvConditionalFormattingW formatting, cvConditionalFormatW format,
                                                  int value, int bottom, int percent, int stopIfTrue);

/** Adds a rule that compares with a number by a #CFormatOperator; only "between" and "not between" take `value2`. */
CELVO_API void cvConditionalFormattingAddOpNumRuleA(cvConditionalFormattingA formatting, int op,
                                                    cvConditionalFormatA format, double value1, double value2,
                                                    int stopIfTrue);
CELVO_API void cvConditionalFormattingAddOpNumRuleW(cvConditionalFormattingW formatting, int op,
                                                    cvConditionalFormatW format, double value1, double value2,
                                                    int stopIfTrue);

/** Like cvConditionalFormattingAddOpNumRuleA(), with formulas as the values. */
CELVO_API void cvConditionalFormattingAddOpStrRuleA(cvConditionalFormattingA formatting, int op,
                                                    cvConditionalFormatA format, const char* value1, const char* value2,
                                                    int stopIfTrue);
CELVO_API void cvConditionalFormattingAddOpStrRuleW(cvConditionalFormattingW formatting, int op,
                                                    cvConditionalFormatW format, const wchar_t* value1,
                                                    const wchar_t* value2, int stopIfTrue);

/** Adds a rule for numbers above or below the average, or as many standard deviations beyond it. */
CELVO_API void cvConditionalFormattingAddAboveAverageRuleA(cvConditionalFormattingA formatting,
                                                           cvConditionalFormatA format, int aboveAverage,
                                                           int equalAverage, int stdDev, int stopIfTrue);
CELVO_API void cvConditionalFormattingAddAboveAverageRuleW(cvConditionalFormattingW formatting,
                                                           cvConditionalFormatW format, int aboveAverage,
                                                           int equalAverage, int stdDev, int stopIfTrue);

/** Adds a rule for dates in a #CFormatTimePeriod. */
CELVO_API void cvConditionalFormattingAddTimePeriodRuleA(cvConditionalFormattingA formatting,
                                                         cvConditionalFormatA format, int timePeriod, int stopIfTrue);
CELVO_API void cvConditionalFormattingAddTimePeriodRuleW(cvConditionalFormattingW formatting,
                                                         cvConditionalFormatW format, int timePeriod, int stopIfTrue);

/** Adds a scale between two colours; each end has a #CFVOType, and a value that the types "min" and "max" ignore. */
CELVO_API void cvConditionalFormattingAdd2ColorScaleRuleA(cvConditionalFormattingA formatting, int minColor,
                                                          int maxColor, int minType, double minValue, int maxType,
                                                          double maxValue, int stopIfTrue);
CELVO_API void cvConditionalFormattingAdd2ColorScaleRuleW(cvConditionalFormattingW formatting, int minColor,
                                                          int maxColor, int minType, double minValue, int maxType,
                                                          double maxValue, int stopIfTrue);

/** Like cvConditionalFormattingAdd2ColorScaleRuleA(), with formulas as the values. */
CELVO_API void cvConditionalFormattingAdd2ColorScaleFormulaRuleA(cvConditionalFormattingA formatting, int minColor,
                                                                 int maxColor, int minType, const char* minValue,
                                                                 int maxType, const char* maxValue, int stopIfTrue);
CELVO_API void cvConditionalFormattingAdd2ColorScaleFormulaRuleW(cvConditionalFormattingW formatting, int minColor,
                                                                 int maxColor, int minType, const wchar_t* minValue,
                                                                 int maxType, const wchar_t* maxValue, int stopIfTrue);

/** Like cvConditionalFormattingAdd2ColorScaleRuleA(), with a third colour in the middle. */
CELVO_API void cvConditionalFormattingAdd3ColorScaleRuleA(cvConditionalFormattingA formatting, int minColor,
                                                          int midColor, int maxColor, int minType, double minValue,
                                                          int midType, double midValue, int maxType, double maxValue,
                                                          int stopIfTrue);
CELVO_API void cvConditionalFormattingAdd3ColorScaleRuleW(cvConditionalFormattingW formatting, int minColor,
                                                          int midColor, int maxColor, int minType, double minValue,
                                                          int midType, double midValue, int maxType, double maxValue,
                                                          int stopIfTrue);

/** Like cvConditionalFormattingAdd3ColorScaleRuleA(), with formulas as the values. */
CELVO_API void cvConditionalFormattingAdd3ColorScaleFormulaRuleA(cvConditionalFormattingA formatting, int minColor,
                                                                 int midColor, int maxColor, int minType,
                                                                 const char* minValue, int midType,
                                                                 const char* midValue, int maxType,
                                                                 const char* maxValue, int stopIfTrue);
CELVO_API void cvConditionalFormattingAdd3ColorScaleFormulaRuleW(cvConditionalFormattingW formatting, int minColor,
                                                                 int midColor, int maxColor, int minType,
                                                                 const wchar_t* minValue, int midType,
                                                                 const wchar_t* midValue, int maxType,
                                                                 const wchar_t* maxValue, int stopIfTrue);

/** @} */

/** @defgroup groupFormControl Form controls
 * A button, box, list or the like that an XML sheet was loaded with. A text that the control lacks is null, and
 * returned texts live as long as the book. These functions leave the book's message alone.
 * @{ */

/** The control's #ObjectType. */
CELVO_API int cvFormControlObjectTypeA(cvFormControlA control);
CELVO_API int cvFormControlObjectTypeW(cvFormControlW control);

/** The #CheckedType of a check box or radio button. */
CELVO_API int cvFormControlCheckedA(cvFormControlA control);
CELVO_API int cvFormControlCheckedW(cvFormControlW control);

/** Sets the #CheckedType. */
CELVO_API void cvFormControlSetCheckedA(cvFormControlA control, int state);
CELVO_API void cvFormControlSetCheckedW(cvFormControlW control, int state);

/** The cell that a group box is linked to. */
CELVO_API const char* cvFormControlFmlaGroupA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlFmlaGroupW(cvFormControlW control);

/** Links a group box to a cell. */
CELVO_API void cvFormControlSetFmlaGroupA(cvFormControlA control, const char* text);
CELVO_API void cvFormControlSetFmlaGroupW(cvFormControlW control, const wchar_t* text);

/** The cell that holds the control's value. */
CELVO_API const char* cvFormControlFmlaLinkA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlFmlaLinkW(cvFormControlW control);

/** Links the control's value to a cell. */
CELVO_API void cvFormControlSetFmlaLinkA(cvFormControlA control, const char* text);
CELVO_API void cvFormControlSetFmlaLinkW(cvFormControlW control, const wchar_t* text);

/** The range that fills a list. */
CELVO_API const char* cvFormControlFmlaRangeA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlFmlaRangeW(cvFormControlW control);

/** Sets the range that fills a list. */
CELVO_API void cvFormControlSetFmlaRangeA(cvFormControlA control, const char* text);
CELVO_API void cvFormControlSetFmlaRangeW(cvFormControlW control, const wchar_t* text);

/** The cell that gives the control its text. */
CELVO_API const char* cvFormControlFmlaTxbxA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlFmlaTxbxW(cvFormControlW control);

/** Sets the cell that gives the control its text. */
CELVO_API void cvFormControlSetFmlaTxbxA(cvFormControlA control, const char* text);
CELVO_API void cvFormControlSetFmlaTxbxW(cvFormControlW control, const wchar_t* text);

/** The control's name. */
CELVO_API const char* cvFormControlNameA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlNameW(cvFormControlW control);

/** The linked cell, as the worksheet states it. */
CELVO_API const char* cvFormControlLinkedCellA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlLinkedCellW(cvFormControlW control);

/** The range that fills a list, as the worksheet states it. */
CELVO_API const char* cvFormControlListFillRangeA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlListFillRangeW(cvFormControlW control);

/** The macro that the control runs. */
CELVO_API const char* cvFormControlMacroA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlMacroW(cvFormControlW control);

/** The alternative text. */
CELVO_API const char* cvFormControlAltTextA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlAltTextW(cvFormControlW control);

/** Whether the control is locked while its sheet is protected. */
CELVO_API int cvFormControlLockedA(cvFormControlA control);
CELVO_API int cvFormControlLockedW(cvFormControlW control);

/** Whether the control has its default size. */
CELVO_API int cvFormControlDefaultSizeA(cvFormControlA control);
CELVO_API int cvFormControlDefaultSizeW(cvFormControlW control);

/** Whether the control is printed. */
CELVO_API int cvFormControlPrintA(cvFormControlA control);
CELVO_API int cvFormControlPrintW(cvFormControlW control);

/** Whether the control is disabled. */
CELVO_API int cvFormControlDisabledA(cvFormControlA control);
CELVO_API int cvFormControlDisabledW(cvFormControlW control);

/** The list's own item at `index`; null when there is none. */
CELVO_API const char* cvFormControlItemA(cvFormControlA control, int index);
CELVO_API const wchar_t* cvFormControlItemW(cvFormControlW control, int index);

/** The number of the list's own items. */
CELVO_API int cvFormControlItemSizeA(cvFormControlA control);
CELVO_API int cvFormControlItemSizeW(cvFormControlW control);

/** Appends an item. */
CELVO_API void cvFormControlAddItemA(cvFormControlA control, const char* text);
CELVO_API void cvFormControlAddItemW(cvFormControlW control, const wchar_t* text);

/** Inserts an item before the one at `index`; does nothing when there is none. */
CELVO_API void cvFormControlInsertItemA(cvFormControlA control, int index, const char* text);
CELVO_API void cvFormControlInsertItemW(cvFormControlW control, int index, const wchar_t* text);

/** Removes all items. */
CELVO_API void cvFormControlClearItemsA(cvFormControlA control);
CELVO_API void cvFormControlClearItemsW(cvFormControlW control);

/** The number of lines that a drop-down list shows. */
CELVO_API int cvFormControlDropLinesA(cvFormControlA control);
CELVO_API int cvFormControlDropLinesW(cvFormControlW control);

/** Sets the number of lines that a drop-down list shows. */
CELVO_API void cvFormControlSetDropLinesA(cvFormControlA control, int count);
CELVO_API void cvFormControlSetDropLinesW(cvFormControlW control, int count);

/** The width of the scroll bar, in pixels. */
CELVO_API int cvFormControlDxA(cvFormControlA control);
CELVO_API int cvFormControlDxW(cvFormControlW control);

/** Sets the width of the scroll bar, in pixels. */
CELVO_API void cvFormControlSetDxA(cvFormControlA control, int width);
CELVO_API void cvFormControlSetDxW(cvFormControlW control, int width);

/** Whether a radio button is the first of its group. */
CELVO_API int cvFormControlFirstButtonA(cvFormControlA control);
CELVO_API int cvFormControlFirstButtonW(cvFormControlW control);

/** Chooses whether a radio button is the first of its group. */
CELVO_API void cvFormControlSetFirstButtonA(cvFormControlA control, int firstButton);
CELVO_API void cvFormControlSetFirstButtonW(cvFormControlW control, int firstButton);

/** Whether a scroll bar is horizontal. */
CELVO_API int cvFormControlHorizA(cvFormControlA control);
CELVO_API int cvFormControlHorizW(cvFormControlW control);

/** Chooses whether a scroll bar is horizontal. */
CELVO_API void cvFormControlSetHorizA(cvFormControlA control, int horiz);
CELVO_API void cvFormControlSetHorizW(cvFormControlW control, int horiz);

/** The step of a scroll bar or spin button. */
CELVO_API int cvFormControlIncA(cvFormControlA control);
CELVO_API int cvFormControlIncW(cvFormControlW control);

/** Sets the step. */
CELVO_API void cvFormControlSetIncA(cvFormControlA control, int step);
CELVO_API void cvFormControlSetIncW(cvFormControlW control, int step);

/** The largest value of a scroll bar or spin button. */
CELVO_API int cvFormControlGetMaxA(cvFormControlA control);
CELVO_API int cvFormControlGetMaxW(cvFormControlW control);

/** Sets the largest value. */
CELVO_API void cvFormControlSetMaxA(cvFormControlA control, int maximum);
CELVO_API void cvFormControlSetMaxW(cvFormControlW control, int maximum);

/** The smallest value of a scroll bar or spin button. */
CELVO_API int cvFormControlGetMinA(cvFormControlA control);
CELVO_API int cvFormControlGetMinW(cvFormControlW control);

/** Sets the smallest value. */
CELVO_API void cvFormControlSetMinA(cvFormControlA control, int minimum);
CELVO_API void cvFormControlSetMinW(cvFormControlW control, int minimum);

/** The selected items of a list, as indexes separated by commas. */
CELVO_API const char* cvFormControlMultiSelA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlMultiSelW(cvFormControlW control);

/** Sets the selected items. */
CELVO_API void cvFormControlSetMultiSelA(cvFormControlA control, const char* text);
CELVO_API void cvFormControlSetMultiSelW(cvFormControlW control, const wchar_t* text);

/** The selected item of a list, counted from 1; 0 for none. */
CELVO_API int cvFormControlSelA(cvFormControlA control);
CELVO_API int cvFormControlSelW(cvFormControlW control);

/** Selects an item. */
CELVO_API void cvFormControlSetSelA(cvFormControlA control, int index);
CELVO_API void cvFormControlSetSelW(cvFormControlW control, int index);

/** The cell of the top-left corner, and the offsets into it in English Metric Units (9,525 to the pixel); returns 0
 * without an anchor. */
CELVO_API int cvFormControlFromAnchorA(cvFormControlA control, int* col, int* offsetX, int* row, int* offsetY);
CELVO_API int cvFormControlFromAnchorW(cvFormControlW control, int* col, int* offsetX, int* row, int* offsetY);

/** Like cvFormControlFromAnchorA(), for the bottom-right corner. */
CELVO_API int cvFormControlToAnchorA(cvFormControlA control, int* col, int* offsetX, int* row, int* offsetY);
CELVO_API int cvFormControlToAnchorW(cvFormControlW control, int* col, int* offsetX, int* row, int* offsetY);

/** @} */

#ifdef __cplusplus
}
#endif

#endif

/** @file
 * The C interface of Celvo. Every operation comes in an A form (narrow text) and a W form (wide text).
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

CELVO_API cvBookA cvCreateBookA(void);
CELVO_API cvBookW cvCreateBookW(void);
CELVO_API cvBookA cvCreateBookCA(void);
CELVO_API cvBookW cvCreateBookCW(void);
CELVO_API cvBookA cvCreateXMLBookA(void);
CELVO_API cvBookW cvCreateXMLBookW(void);
CELVO_API cvBookA cvCreateXMLBookCA(void);
CELVO_API cvBookW cvCreateXMLBookCW(void);

CELVO_API int cvBookLoadA(cvBookA book, const char* filename);
CELVO_API int cvBookLoadW(cvBookW book, const wchar_t* filename);

CELVO_API int cvBookLoadUsingTempFileA(cvBookA book, const char* filename, const char* tempFile);
CELVO_API int cvBookLoadUsingTempFileW(cvBookW book, const wchar_t* filename, const wchar_t* tempFile);

CELVO_API int cvBookLoadPartiallyA(cvBookA book, const char* filename, int sheetIndex, int rowFirst, int rowLast);
CELVO_API int cvBookLoadPartiallyW(cvBookW book, const wchar_t* filename, int sheetIndex, int rowFirst, int rowLast);

CELVO_API int cvBookLoadPartiallyUsingTempFileA(cvBookA book, const char* filename, int sheetIndex, int rowFirst,
                                                int rowLast, const char* tempFile);
CELVO_API int cvBookLoadPartiallyUsingTempFileW(cvBookW book, const wchar_t* filename, int sheetIndex, int rowFirst,
                                                int rowLast, const wchar_t* tempFile);

CELVO_API int cvBookLoadWithoutEmptyCellsA(cvBookA book, const char* filename);
CELVO_API int cvBookLoadWithoutEmptyCellsW(cvBookW book, const wchar_t* filename);

CELVO_API int cvBookLoadInfoA(cvBookA book, const char* filename);
CELVO_API int cvBookLoadInfoW(cvBookW book, const wchar_t* filename);

CELVO_API int cvBookSaveA(cvBookA book, const char* filename);
CELVO_API int cvBookSaveW(cvBookW book, const wchar_t* filename);

CELVO_API int cvBookSaveUsingTempFileA(cvBookA book, const char* filename, int useTempFile);
CELVO_API int cvBookSaveUsingTempFileW(cvBookW book, const wchar_t* filename, int useTempFile);

CELVO_API int cvBookLoadRawA(cvBookA book, const char* data, unsigned int size);
CELVO_API int cvBookLoadRawW(cvBookW book, const char* data, unsigned int size);

CELVO_API int cvBookLoadRawPartiallyA(cvBookA book, const char* data, unsigned int size, int sheetIndex, int rowFirst,
                                      int rowLast);
CELVO_API int cvBookLoadRawPartiallyW(cvBookW book, const char* data, unsigned int size, int sheetIndex, int rowFirst,
                                      int rowLast);

CELVO_API int cvBookSaveRawA(cvBookA book, const char** data, unsigned int* size);
CELVO_API int cvBookSaveRawW(cvBookW book, const char** data, unsigned int* size);

CELVO_API cvSheetA cvBookAddSheetA(cvBookA book, const char* name, cvSheetA initSheet);
CELVO_API cvSheetW cvBookAddSheetW(cvBookW book, const wchar_t* name, cvSheetW initSheet);

CELVO_API cvSheetA cvBookInsertSheetA(cvBookA book, int index, const char* name, cvSheetA initSheet);
CELVO_API cvSheetW cvBookInsertSheetW(cvBookW book, int index, const wchar_t* name, cvSheetW initSheet);

CELVO_API cvSheetA cvBookGetSheetA(cvBookA book, int index);
CELVO_API cvSheetW cvBookGetSheetW(cvBookW book, int index);

CELVO_API const char* cvBookGetSheetNameA(cvBookA book, int index);
CELVO_API const wchar_t* cvBookGetSheetNameW(cvBookW book, int index);

CELVO_API int cvBookSheetTypeA(cvBookA book, int index);
CELVO_API int cvBookSheetTypeW(cvBookW book, int index);

CELVO_API int cvBookMoveSheetA(cvBookA book, int srcIndex, int dstIndex);
CELVO_API int cvBookMoveSheetW(cvBookW book, int srcIndex, int dstIndex);

CELVO_API int cvBookDelSheetA(cvBookA book, int index);
CELVO_API int cvBookDelSheetW(cvBookW book, int index);

CELVO_API int cvBookSheetCountA(cvBookA book);
CELVO_API int cvBookSheetCountW(cvBookW book);

CELVO_API cvFormatA cvBookAddFormatA(cvBookA book, cvFormatA initFormat);
CELVO_API cvFormatW cvBookAddFormatW(cvBookW book, cvFormatW initFormat);

CELVO_API cvFontA cvBookAddFontA(cvBookA book, cvFontA initFont);
CELVO_API cvFontW cvBookAddFontW(cvBookW book, cvFontW initFont);

CELVO_API cvRichStringA cvBookAddRichStringA(cvBookA book);
CELVO_API cvRichStringW cvBookAddRichStringW(cvBookW book);

CELVO_API int cvBookAddCustomNumFormatA(cvBookA book, const char* code);
CELVO_API int cvBookAddCustomNumFormatW(cvBookW book, const wchar_t* code);

CELVO_API const char* cvBookCustomNumFormatA(cvBookA book, int numFormat);
CELVO_API const wchar_t* cvBookCustomNumFormatW(cvBookW book, int numFormat);

CELVO_API cvFormatA cvBookFormatA(cvBookA book, int index);
CELVO_API cvFormatW cvBookFormatW(cvBookW book, int index);

CELVO_API int cvBookFormatSizeA(cvBookA book);
CELVO_API int cvBookFormatSizeW(cvBookW book);

CELVO_API cvFontA cvBookFontA(cvBookA book, int index);
CELVO_API cvFontW cvBookFontW(cvBookW book, int index);

CELVO_API int cvBookFontSizeA(cvBookA book);
CELVO_API int cvBookFontSizeW(cvBookW book);

CELVO_API cvConditionalFormatA cvBookAddConditionalFormatA(cvBookA book);
CELVO_API cvConditionalFormatW cvBookAddConditionalFormatW(cvBookW book);

CELVO_API double cvBookDatePackA(cvBookA book, int year, int month, int day, int hour, int minute, int second,
                                 int msec);
CELVO_API double cvBookDatePackW(cvBookW book, int year, int month, int day, int hour, int minute, int second,
                                 int msec);

CELVO_API int cvBookDateUnpackA(cvBookA book, double value, int* year, int* month, int* day, int* hour, int* minute,
                                int* second, int* msec);
CELVO_API int cvBookDateUnpackW(cvBookW book, double value, int* year, int* month, int* day, int* hour, int* minute,
                                int* second, int* msec);

CELVO_API int cvBookColorPackA(cvBookA book, int red, int green, int blue);
CELVO_API int cvBookColorPackW(cvBookW book, int red, int green, int blue);

CELVO_API void cvBookColorUnpackA(cvBookA book, int color, int* red, int* green, int* blue);
CELVO_API void cvBookColorUnpackW(cvBookW book, int color, int* red, int* green, int* blue);

CELVO_API int cvBookActiveSheetA(cvBookA book);
CELVO_API int cvBookActiveSheetW(cvBookW book);

CELVO_API void cvBookSetActiveSheetA(cvBookA book, int index);
CELVO_API void cvBookSetActiveSheetW(cvBookW book, int index);

CELVO_API int cvBookPictureSizeA(cvBookA book);
CELVO_API int cvBookPictureSizeW(cvBookW book);

CELVO_API int cvBookGetPictureA(cvBookA book, int index, const char** data, unsigned int* size);
CELVO_API int cvBookGetPictureW(cvBookW book, int index, const char** data, unsigned int* size);

CELVO_API int cvBookAddPictureA(cvBookA book, const char* filename);
CELVO_API int cvBookAddPictureW(cvBookW book, const wchar_t* filename);

CELVO_API int cvBookAddPicture2A(cvBookA book, const char* data, unsigned int size);
CELVO_API int cvBookAddPicture2W(cvBookW book, const char* data, unsigned int size);

CELVO_API int cvBookAddPictureAsLinkA(cvBookA book, const char* filename, int insert);
CELVO_API int cvBookAddPictureAsLinkW(cvBookW book, const wchar_t* filename, int insert);

CELVO_API const char* cvBookDefaultFontA(cvBookA book, int* size);
CELVO_API const wchar_t* cvBookDefaultFontW(cvBookW book, int* size);

CELVO_API void cvBookSetDefaultFontA(cvBookA book, const char* fontName, int size);
CELVO_API void cvBookSetDefaultFontW(cvBookW book, const wchar_t* fontName, int size);

CELVO_API int cvBookRefR1C1A(cvBookA book);
CELVO_API int cvBookRefR1C1W(cvBookW book);

CELVO_API void cvBookSetRefR1C1A(cvBookA book, int refR1C1);
CELVO_API void cvBookSetRefR1C1W(cvBookW book, int refR1C1);

CELVO_API int cvBookRgbModeA(cvBookA book);
CELVO_API int cvBookRgbModeW(cvBookW book);

CELVO_API void cvBookSetRgbModeA(cvBookA book, int rgbMode);
CELVO_API void cvBookSetRgbModeW(cvBookW book, int rgbMode);

CELVO_API int cvBookCalcModeA(cvBookA book);
CELVO_API int cvBookCalcModeW(cvBookW book);

CELVO_API void cvBookSetCalcModeA(cvBookA book, int mode);
CELVO_API void cvBookSetCalcModeW(cvBookW book, int mode);

CELVO_API int cvBookVersionA(cvBookA book);
CELVO_API int cvBookVersionW(cvBookW book);

CELVO_API int cvBookBiffVersionA(cvBookA book);
CELVO_API int cvBookBiffVersionW(cvBookW book);

CELVO_API int cvBookIsDate1904A(cvBookA book);
CELVO_API int cvBookIsDate1904W(cvBookW book);

CELVO_API void cvBookSetDate1904A(cvBookA book, int date1904);
CELVO_API void cvBookSetDate1904W(cvBookW book, int date1904);

CELVO_API int cvBookIsTemplateA(cvBookA book);
CELVO_API int cvBookIsTemplateW(cvBookW book);

CELVO_API void cvBookSetTemplateA(cvBookA book, int isTemplate);
CELVO_API void cvBookSetTemplateW(cvBookW book, int isTemplate);

CELVO_API int cvBookIsWriteProtectedA(cvBookA book);
CELVO_API int cvBookIsWriteProtectedW(cvBookW book);

CELVO_API int cvBookSetLocaleA(cvBookA book, const char* locale);
CELVO_API int cvBookSetLocaleW(cvBookW book, const char* locale);

CELVO_API const char* cvBookErrorMessageA(cvBookA book);
CELVO_API const char* cvBookErrorMessageW(cvBookW book);

CELVO_API void cvBookReleaseA(cvBookA book);
CELVO_API void cvBookReleaseW(cvBookW book);

CELVO_API int cvSheetCellTypeA(cvSheetA sheet, int row, int col);
CELVO_API int cvSheetCellTypeW(cvSheetW sheet, int row, int col);

CELVO_API int cvSheetIsFormulaA(cvSheetA sheet, int row, int col);
CELVO_API int cvSheetIsFormulaW(cvSheetW sheet, int row, int col);

CELVO_API cvFormatA cvSheetCellFormatA(cvSheetA sheet, int row, int col);
CELVO_API cvFormatW cvSheetCellFormatW(cvSheetW sheet, int row, int col);

CELVO_API void cvSheetSetCellFormatA(cvSheetA sheet, int row, int col, cvFormatA format);
CELVO_API void cvSheetSetCellFormatW(cvSheetW sheet, int row, int col, cvFormatW format);

CELVO_API const char* cvSheetReadStrA(cvSheetA sheet, int row, int col, cvFormatA* format);
CELVO_API const wchar_t* cvSheetReadStrW(cvSheetW sheet, int row, int col, cvFormatW* format);

CELVO_API int cvSheetWriteStrA(cvSheetA sheet, int row, int col, const char* text, cvFormatA format);
CELVO_API int cvSheetWriteStrW(cvSheetW sheet, int row, int col, const wchar_t* text, cvFormatW format);

CELVO_API int cvSheetWriteStrAsNumA(cvSheetA sheet, int row, int col, const char* text, cvFormatA format);
CELVO_API int cvSheetWriteStrAsNumW(cvSheetW sheet, int row, int col, const wchar_t* text, cvFormatW format);

CELVO_API cvRichStringA cvSheetReadRichStrA(cvSheetA sheet, int row, int col, cvFormatA* format);
CELVO_API cvRichStringW cvSheetReadRichStrW(cvSheetW sheet, int row, int col, cvFormatW* format);

CELVO_API int cvSheetWriteRichStrA(cvSheetA sheet, int row, int col, cvRichStringA richString, cvFormatA format);
CELVO_API int cvSheetWriteRichStrW(cvSheetW sheet, int row, int col, cvRichStringW richString, cvFormatW format);

CELVO_API double cvSheetReadNumA(cvSheetA sheet, int row, int col, cvFormatA* format);
CELVO_API double cvSheetReadNumW(cvSheetW sheet, int row, int col, cvFormatW* format);

CELVO_API int cvSheetWriteNumA(cvSheetA sheet, int row, int col, double value, cvFormatA format);
CELVO_API int cvSheetWriteNumW(cvSheetW sheet, int row, int col, double value, cvFormatW format);

CELVO_API int cvSheetReadBoolA(cvSheetA sheet, int row, int col, cvFormatA* format);
CELVO_API int cvSheetReadBoolW(cvSheetW sheet, int row, int col, cvFormatW* format);

CELVO_API int cvSheetWriteBoolA(cvSheetA sheet, int row, int col, int value, cvFormatA format);
CELVO_API int cvSheetWriteBoolW(cvSheetW sheet, int row, int col, int value, cvFormatW format);

CELVO_API int cvSheetReadBlankA(cvSheetA sheet, int row, int col, cvFormatA* format);
CELVO_API int cvSheetReadBlankW(cvSheetW sheet, int row, int col, cvFormatW* format);

CELVO_API int cvSheetWriteBlankA(cvSheetA sheet, int row, int col, cvFormatA format);
CELVO_API int cvSheetWriteBlankW(cvSheetW sheet, int row, int col, cvFormatW format);

CELVO_API const char* cvSheetReadFormulaA(cvSheetA sheet, int row, int col, cvFormatA* format);
CELVO_API const wchar_t* cvSheetReadFormulaW(cvSheetW sheet, int row, int col, cvFormatW* format);

CELVO_API int cvSheetWriteFormulaA(cvSheetA sheet, int row, int col, const char* formula, cvFormatA format);
CELVO_API int cvSheetWriteFormulaW(cvSheetW sheet, int row, int col, const wchar_t* formula, cvFormatW format);

CELVO_API int cvSheetWriteFormulaNumA(cvSheetA sheet, int row, int col, const char* formula, double value,
                                      cvFormatA format);
CELVO_API int cvSheetWriteFormulaNumW(cvSheetW sheet, int row, int col, const wchar_t* formula, double value,
                                      cvFormatW format);

CELVO_API int cvSheetWriteFormulaStrA(cvSheetA sheet, int row, int col, const char* formula, const char* value,
                                      cvFormatA format);
CELVO_API int cvSheetWriteFormulaStrW(cvSheetW sheet, int row, int col, const wchar_t* formula, const wchar_t* value,
                                      cvFormatW format);

CELVO_API int cvSheetWriteFormulaBoolA(cvSheetA sheet, int row, int col, const char* formula, int value,
                                       cvFormatA format);
CELVO_API int cvSheetWriteFormulaBoolW(cvSheetW sheet, int row, int col, const wchar_t* formula, int value,
                                       cvFormatW format);

CELVO_API const char* cvSheetReadCommentA(cvSheetA sheet, int row, int col);
CELVO_API const wchar_t* cvSheetReadCommentW(cvSheetW sheet, int row, int col);

CELVO_API void cvSheetWriteCommentA(cvSheetA sheet, int row, int col, const char* text, const char* author, int width,
                                    int height);
CELVO_API void cvSheetWriteCommentW(cvSheetW sheet, int row, int col, const wchar_t* text, const wchar_t* author,
                                    int width, int height);

CELVO_API void cvSheetRemoveCommentA(cvSheetA sheet, int row, int col);
CELVO_API void cvSheetRemoveCommentW(cvSheetW sheet, int row, int col);

CELVO_API int cvSheetIsDateA(cvSheetA sheet, int row, int col);
CELVO_API int cvSheetIsDateW(cvSheetW sheet, int row, int col);

CELVO_API int cvSheetIsRichStrA(cvSheetA sheet, int row, int col);
CELVO_API int cvSheetIsRichStrW(cvSheetW sheet, int row, int col);

CELVO_API int cvSheetReadErrorA(cvSheetA sheet, int row, int col);
CELVO_API int cvSheetReadErrorW(cvSheetW sheet, int row, int col);

CELVO_API int cvSheetWriteErrorA(cvSheetA sheet, int row, int col, int error, cvFormatA format);
CELVO_API int cvSheetWriteErrorW(cvSheetW sheet, int row, int col, int error, cvFormatW format);

CELVO_API double cvSheetColWidthA(cvSheetA sheet, int col);
CELVO_API double cvSheetColWidthW(cvSheetW sheet, int col);

CELVO_API double cvSheetRowHeightA(cvSheetA sheet, int row);
CELVO_API double cvSheetRowHeightW(cvSheetW sheet, int row);

CELVO_API int cvSheetColWidthPxA(cvSheetA sheet, int col);
CELVO_API int cvSheetColWidthPxW(cvSheetW sheet, int col);

CELVO_API int cvSheetRowHeightPxA(cvSheetA sheet, int row);
CELVO_API int cvSheetRowHeightPxW(cvSheetW sheet, int row);

CELVO_API int cvSheetSetColA(cvSheetA sheet, int colFirst, int colLast, double width, cvFormatA format, int hidden);
CELVO_API int cvSheetSetColW(cvSheetW sheet, int colFirst, int colLast, double width, cvFormatW format, int hidden);

CELVO_API int cvSheetSetRowA(cvSheetA sheet, int row, double height, cvFormatA format, int hidden);
CELVO_API int cvSheetSetRowW(cvSheetW sheet, int row, double height, cvFormatW format, int hidden);

CELVO_API int cvSheetRowHiddenA(cvSheetA sheet, int row);
CELVO_API int cvSheetRowHiddenW(cvSheetW sheet, int row);

CELVO_API int cvSheetSetRowHiddenA(cvSheetA sheet, int row, int hidden);
CELVO_API int cvSheetSetRowHiddenW(cvSheetW sheet, int row, int hidden);

CELVO_API int cvSheetColHiddenA(cvSheetA sheet, int col);
CELVO_API int cvSheetColHiddenW(cvSheetW sheet, int col);

CELVO_API int cvSheetSetColHiddenA(cvSheetA sheet, int col, int hidden);
CELVO_API int cvSheetSetColHiddenW(cvSheetW sheet, int col, int hidden);

CELVO_API double cvSheetDefaultRowHeightA(cvSheetA sheet);
CELVO_API double cvSheetDefaultRowHeightW(cvSheetW sheet);

CELVO_API void cvSheetSetDefaultRowHeightA(cvSheetA sheet, double height);
CELVO_API void cvSheetSetDefaultRowHeightW(cvSheetW sheet, double height);

CELVO_API int cvSheetGetMergeA(cvSheetA sheet, int row, int col, int* rowFirst, int* rowLast, int* colFirst,
                               int* colLast);
CELVO_API int cvSheetGetMergeW(cvSheetW sheet, int row, int col, int* rowFirst, int* rowLast, int* colFirst,
                               int* colLast);

CELVO_API int cvSheetSetMergeA(cvSheetA sheet, int rowFirst, int rowLast, int colFirst, int colLast);
CELVO_API int cvSheetSetMergeW(cvSheetW sheet, int rowFirst, int rowLast, int colFirst, int colLast);

CELVO_API int cvSheetDelMergeA(cvSheetA sheet, int row, int col);
CELVO_API int cvSheetDelMergeW(cvSheetW sheet, int row, int col);

CELVO_API int cvSheetMergeSizeA(cvSheetA sheet);
CELVO_API int cvSheetMergeSizeW(cvSheetW sheet);

CELVO_API int cvSheetMergeA(cvSheetA sheet, int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast);
CELVO_API int cvSheetMergeW(cvSheetW sheet, int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast);

CELVO_API int cvSheetDelMergeByIndexA(cvSheetA sheet, int index);
CELVO_API int cvSheetDelMergeByIndexW(cvSheetW sheet, int index);

CELVO_API int cvSheetPictureSizeA(cvSheetA sheet);
CELVO_API int cvSheetPictureSizeW(cvSheetW sheet);

CELVO_API int cvSheetGetPictureA(cvSheetA sheet, int index, int* rowTop, int* colLeft, int* rowBottom, int* colRight,
                                 int* width, int* height, int* offsetX, int* offsetY);
CELVO_API int cvSheetGetPictureW(cvSheetW sheet, int index, int* rowTop, int* colLeft, int* rowBottom, int* colRight,
                                 int* width, int* height, int* offsetX, int* offsetY);

CELVO_API int cvSheetRemovePictureByIndexA(cvSheetA sheet, int index);
CELVO_API int cvSheetRemovePictureByIndexW(cvSheetW sheet, int index);

CELVO_API void cvSheetSetPictureA(cvSheetA sheet, int row, int col, int pictureIndex, double scale, int offsetX,
                                  int offsetY, int position);
CELVO_API void cvSheetSetPictureW(cvSheetW sheet, int row, int col, int pictureIndex, double scale, int offsetX,
                                  int offsetY, int position);

CELVO_API void cvSheetSetPicture2A(cvSheetA sheet, int row, int col, int pictureIndex, int width, int height,
                                   int offsetX, int offsetY, int position);
CELVO_API void cvSheetSetPicture2W(cvSheetW sheet, int row, int col, int pictureIndex, int width, int height,
                                   int offsetX, int offsetY, int position);

CELVO_API int cvSheetRemovePictureA(cvSheetA sheet, int row, int col);
CELVO_API int cvSheetRemovePictureW(cvSheetW sheet, int row, int col);

CELVO_API int cvSheetGetHorPageBreakA(cvSheetA sheet, int index);
CELVO_API int cvSheetGetHorPageBreakW(cvSheetW sheet, int index);

CELVO_API int cvSheetGetHorPageBreakSizeA(cvSheetA sheet);
CELVO_API int cvSheetGetHorPageBreakSizeW(cvSheetW sheet);

CELVO_API int cvSheetGetVerPageBreakA(cvSheetA sheet, int index);
CELVO_API int cvSheetGetVerPageBreakW(cvSheetW sheet, int index);

CELVO_API int cvSheetGetVerPageBreakSizeA(cvSheetA sheet);
CELVO_API int cvSheetGetVerPageBreakSizeW(cvSheetW sheet);

CELVO_API int cvSheetSetHorPageBreakA(cvSheetA sheet, int row, int pageBreak);
CELVO_API int cvSheetSetHorPageBreakW(cvSheetW sheet, int row, int pageBreak);

CELVO_API int cvSheetSetVerPageBreakA(cvSheetA sheet, int col, int pageBreak);
CELVO_API int cvSheetSetVerPageBreakW(cvSheetW sheet, int col, int pageBreak);

CELVO_API void cvSheetSplitA(cvSheetA sheet, int row, int col);
CELVO_API void cvSheetSplitW(cvSheetW sheet, int row, int col);

CELVO_API int cvSheetSplitInfoA(cvSheetA sheet, int* row, int* col);
CELVO_API int cvSheetSplitInfoW(cvSheetW sheet, int* row, int* col);

CELVO_API int cvSheetGroupRowsA(cvSheetA sheet, int rowFirst, int rowLast, int collapsed);
CELVO_API int cvSheetGroupRowsW(cvSheetW sheet, int rowFirst, int rowLast, int collapsed);

CELVO_API int cvSheetGroupColsA(cvSheetA sheet, int colFirst, int colLast, int collapsed);
CELVO_API int cvSheetGroupColsW(cvSheetW sheet, int colFirst, int colLast, int collapsed);

CELVO_API int cvSheetGroupSummaryBelowA(cvSheetA sheet);
CELVO_API int cvSheetGroupSummaryBelowW(cvSheetW sheet);

CELVO_API void cvSheetSetGroupSummaryBelowA(cvSheetA sheet, int groupSummaryBelow);
CELVO_API void cvSheetSetGroupSummaryBelowW(cvSheetW sheet, int groupSummaryBelow);

CELVO_API int cvSheetGroupSummaryRightA(cvSheetA sheet);
CELVO_API int cvSheetGroupSummaryRightW(cvSheetW sheet);

CELVO_API void cvSheetSetGroupSummaryRightA(cvSheetA sheet, int groupSummaryRight);
CELVO_API void cvSheetSetGroupSummaryRightW(cvSheetW sheet, int groupSummaryRight);

CELVO_API int cvSheetClearA(cvSheetA sheet, int rowFirst, int rowLast, int colFirst, int colLast);
CELVO_API int cvSheetClearW(cvSheetW sheet, int rowFirst, int rowLast, int colFirst, int colLast);

CELVO_API int cvSheetInsertColA(cvSheetA sheet, int colFirst, int colLast);
CELVO_API int cvSheetInsertColW(cvSheetW sheet, int colFirst, int colLast);

CELVO_API int cvSheetInsertColAndKeepRangesA(cvSheetA sheet, int colFirst, int colLast);
CELVO_API int cvSheetInsertColAndKeepRangesW(cvSheetW sheet, int colFirst, int colLast);

CELVO_API int cvSheetInsertRowA(cvSheetA sheet, int rowFirst, int rowLast);
CELVO_API int cvSheetInsertRowW(cvSheetW sheet, int rowFirst, int rowLast);

CELVO_API int cvSheetInsertRowAndKeepRangesA(cvSheetA sheet, int rowFirst, int rowLast);
CELVO_API int cvSheetInsertRowAndKeepRangesW(cvSheetW sheet, int rowFirst, int rowLast);

CELVO_API int cvSheetRemoveColA(cvSheetA sheet, int colFirst, int colLast);
CELVO_API int cvSheetRemoveColW(cvSheetW sheet, int colFirst, int colLast);

CELVO_API int cvSheetRemoveColAndKeepRangesA(cvSheetA sheet, int colFirst, int colLast);
CELVO_API int cvSheetRemoveColAndKeepRangesW(cvSheetW sheet, int colFirst, int colLast);

CELVO_API int cvSheetRemoveRowA(cvSheetA sheet, int rowFirst, int rowLast);
CELVO_API int cvSheetRemoveRowW(cvSheetW sheet, int rowFirst, int rowLast);

CELVO_API int cvSheetRemoveRowAndKeepRangesA(cvSheetA sheet, int rowFirst, int rowLast);
CELVO_API int cvSheetRemoveRowAndKeepRangesW(cvSheetW sheet, int rowFirst, int rowLast);

CELVO_API int cvSheetCopyCellA(cvSheetA sheet, int rowSrc, int colSrc, int rowDst, int colDst);
CELVO_API int cvSheetCopyCellW(cvSheetW sheet, int rowSrc, int colSrc, int rowDst, int colDst);

CELVO_API int cvSheetFirstRowA(cvSheetA sheet);
CELVO_API int cvSheetFirstRowW(cvSheetW sheet);

CELVO_API int cvSheetLastRowA(cvSheetA sheet);
CELVO_API int cvSheetLastRowW(cvSheetW sheet);

CELVO_API int cvSheetFirstColA(cvSheetA sheet);
CELVO_API int cvSheetFirstColW(cvSheetW sheet);

CELVO_API int cvSheetLastColA(cvSheetA sheet);
CELVO_API int cvSheetLastColW(cvSheetW sheet);

CELVO_API int cvSheetFirstFilledRowA(cvSheetA sheet);
CELVO_API int cvSheetFirstFilledRowW(cvSheetW sheet);

CELVO_API int cvSheetLastFilledRowA(cvSheetA sheet);
CELVO_API int cvSheetLastFilledRowW(cvSheetW sheet);

CELVO_API int cvSheetFirstFilledColA(cvSheetA sheet);
CELVO_API int cvSheetFirstFilledColW(cvSheetW sheet);

CELVO_API int cvSheetLastFilledColA(cvSheetA sheet);
CELVO_API int cvSheetLastFilledColW(cvSheetW sheet);

CELVO_API int cvSheetDisplayGridlinesA(cvSheetA sheet);
CELVO_API int cvSheetDisplayGridlinesW(cvSheetW sheet);

CELVO_API void cvSheetSetDisplayGridlinesA(cvSheetA sheet, int displayGridlines);
CELVO_API void cvSheetSetDisplayGridlinesW(cvSheetW sheet, int displayGridlines);

CELVO_API int cvSheetPrintGridlinesA(cvSheetA sheet);
CELVO_API int cvSheetPrintGridlinesW(cvSheetW sheet);

CELVO_API void cvSheetSetPrintGridlinesA(cvSheetA sheet, int printGridlines);
CELVO_API void cvSheetSetPrintGridlinesW(cvSheetW sheet, int printGridlines);

CELVO_API int cvSheetZoomA(cvSheetA sheet);
CELVO_API int cvSheetZoomW(cvSheetW sheet);

CELVO_API void cvSheetSetZoomA(cvSheetA sheet, int percent);
CELVO_API void cvSheetSetZoomW(cvSheetW sheet, int percent);

CELVO_API int cvSheetPrintZoomA(cvSheetA sheet);
CELVO_API int cvSheetPrintZoomW(cvSheetW sheet);

CELVO_API void cvSheetSetPrintZoomA(cvSheetA sheet, int percent);
CELVO_API void cvSheetSetPrintZoomW(cvSheetW sheet, int percent);

CELVO_API int cvSheetGetPrintFitA(cvSheetA sheet, int* pagesWide, int* pagesHigh);
CELVO_API int cvSheetGetPrintFitW(cvSheetW sheet, int* pagesWide, int* pagesHigh);

CELVO_API void cvSheetSetPrintFitA(cvSheetA sheet, int pagesWide, int pagesHigh);
CELVO_API void cvSheetSetPrintFitW(cvSheetW sheet, int pagesWide, int pagesHigh);

CELVO_API int cvSheetLandscapeA(cvSheetA sheet);
CELVO_API int cvSheetLandscapeW(cvSheetW sheet);

CELVO_API void cvSheetSetLandscapeA(cvSheetA sheet, int landscape);
CELVO_API void cvSheetSetLandscapeW(cvSheetW sheet, int landscape);

CELVO_API int cvSheetPaperA(cvSheetA sheet);
CELVO_API int cvSheetPaperW(cvSheetW sheet);

CELVO_API void cvSheetSetPaperA(cvSheetA sheet, int paper);
CELVO_API void cvSheetSetPaperW(cvSheetW sheet, int paper);

CELVO_API const char* cvSheetHeaderA(cvSheetA sheet);
CELVO_API const wchar_t* cvSheetHeaderW(cvSheetW sheet);

CELVO_API int cvSheetSetHeaderA(cvSheetA sheet, const char* text, double margin);
CELVO_API int cvSheetSetHeaderW(cvSheetW sheet, const wchar_t* text, double margin);

CELVO_API double cvSheetHeaderMarginA(cvSheetA sheet);
CELVO_API double cvSheetHeaderMarginW(cvSheetW sheet);

CELVO_API const char* cvSheetFooterA(cvSheetA sheet);
CELVO_API const wchar_t* cvSheetFooterW(cvSheetW sheet);

CELVO_API int cvSheetSetFooterA(cvSheetA sheet, const char* text, double margin);
CELVO_API int cvSheetSetFooterW(cvSheetW sheet, const wchar_t* text, double margin);

CELVO_API double cvSheetFooterMarginA(cvSheetA sheet);
CELVO_API double cvSheetFooterMarginW(cvSheetW sheet);

CELVO_API int cvSheetHCenterA(cvSheetA sheet);
CELVO_API int cvSheetHCenterW(cvSheetW sheet);

CELVO_API void cvSheetSetHCenterA(cvSheetA sheet, int hCenter);
CELVO_API void cvSheetSetHCenterW(cvSheetW sheet, int hCenter);

CELVO_API int cvSheetVCenterA(cvSheetA sheet);
CELVO_API int cvSheetVCenterW(cvSheetW sheet);

CELVO_API void cvSheetSetVCenterA(cvSheetA sheet, int vCenter);
CELVO_API void cvSheetSetVCenterW(cvSheetW sheet, int vCenter);

CELVO_API double cvSheetMarginLeftA(cvSheetA sheet);
CELVO_API double cvSheetMarginLeftW(cvSheetW sheet);

CELVO_API void cvSheetSetMarginLeftA(cvSheetA sheet, double margin);
CELVO_API void cvSheetSetMarginLeftW(cvSheetW sheet, double margin);

CELVO_API double cvSheetMarginRightA(cvSheetA sheet);
CELVO_API double cvSheetMarginRightW(cvSheetW sheet);

CELVO_API void cvSheetSetMarginRightA(cvSheetA sheet, double margin);
CELVO_API void cvSheetSetMarginRightW(cvSheetW sheet, double margin);

CELVO_API double cvSheetMarginTopA(cvSheetA sheet);
CELVO_API double cvSheetMarginTopW(cvSheetW sheet);

CELVO_API void cvSheetSetMarginTopA(cvSheetA sheet, double margin);
CELVO_API void cvSheetSetMarginTopW(cvSheetW sheet, double margin);

CELVO_API double cvSheetMarginBottomA(cvSheetA sheet);
CELVO_API double cvSheetMarginBottomW(cvSheetW sheet);

CELVO_API void cvSheetSetMarginBottomA(cvSheetA sheet, double margin);
CELVO_API void cvSheetSetMarginBottomW(cvSheetW sheet, double margin);

CELVO_API int cvSheetPrintRowColA(cvSheetA sheet);
CELVO_API int cvSheetPrintRowColW(cvSheetW sheet);

CELVO_API void cvSheetSetPrintRowColA(cvSheetA sheet, int printRowCol);
CELVO_API void cvSheetSetPrintRowColW(cvSheetW sheet, int printRowCol);

CELVO_API int cvSheetPrintRepeatRowsA(cvSheetA sheet, int* rowFirst, int* rowLast);
CELVO_API int cvSheetPrintRepeatRowsW(cvSheetW sheet, int* rowFirst, int* rowLast);

CELVO_API void cvSheetSetPrintRepeatRowsA(cvSheetA sheet, int rowFirst, int rowLast);
CELVO_API void cvSheetSetPrintRepeatRowsW(cvSheetW sheet, int rowFirst, int rowLast);

CELVO_API int cvSheetPrintRepeatColsA(cvSheetA sheet, int* colFirst, int* colLast);
CELVO_API int cvSheetPrintRepeatColsW(cvSheetW sheet, int* colFirst, int* colLast);

CELVO_API void cvSheetSetPrintRepeatColsA(cvSheetA sheet, int colFirst, int colLast);
CELVO_API void cvSheetSetPrintRepeatColsW(cvSheetW sheet, int colFirst, int colLast);

CELVO_API int cvSheetPrintAreaA(cvSheetA sheet, int* rowFirst, int* rowLast, int* colFirst, int* colLast);
CELVO_API int cvSheetPrintAreaW(cvSheetW sheet, int* rowFirst, int* rowLast, int* colFirst, int* colLast);

CELVO_API void cvSheetSetPrintAreaA(cvSheetA sheet, int rowFirst, int rowLast, int colFirst, int colLast);
CELVO_API void cvSheetSetPrintAreaW(cvSheetW sheet, int rowFirst, int rowLast, int colFirst, int colLast);

CELVO_API void cvSheetClearPrintRepeatsA(cvSheetA sheet);
CELVO_API void cvSheetClearPrintRepeatsW(cvSheetW sheet);

CELVO_API void cvSheetClearPrintAreaA(cvSheetA sheet);
CELVO_API void cvSheetClearPrintAreaW(cvSheetW sheet);

CELVO_API int cvSheetGetNamedRangeA(cvSheetA sheet, const char* name, int* rowFirst, int* rowLast, int* colFirst,
                                    int* colLast, int scope, int* hidden);
CELVO_API int cvSheetGetNamedRangeW(cvSheetW sheet, const wchar_t* name, int* rowFirst, int* rowLast, int* colFirst,
                                    int* colLast, int scope, int* hidden);

CELVO_API int cvSheetSetNamedRangeA(cvSheetA sheet, const char* name, int rowFirst, int rowLast, int colFirst,
                                    int colLast, int scope);
CELVO_API int cvSheetSetNamedRangeW(cvSheetW sheet, const wchar_t* name, int rowFirst, int rowLast, int colFirst,
                                    int colLast, int scope);

CELVO_API int cvSheetDelNamedRangeA(cvSheetA sheet, const char* name, int scope);
CELVO_API int cvSheetDelNamedRangeW(cvSheetW sheet, const wchar_t* name, int scope);

CELVO_API int cvSheetNamedRangeSizeA(cvSheetA sheet);
CELVO_API int cvSheetNamedRangeSizeW(cvSheetW sheet);

CELVO_API const char* cvSheetNamedRangeA(cvSheetA sheet, int index, int* rowFirst, int* rowLast, int* colFirst,
                                         int* colLast, int* scope, int* hidden);
CELVO_API const wchar_t* cvSheetNamedRangeW(cvSheetW sheet, int index, int* rowFirst, int* rowLast, int* colFirst,
                                            int* colLast, int* scope, int* hidden);

CELVO_API int cvSheetTableSizeA(cvSheetA sheet);
CELVO_API int cvSheetTableSizeW(cvSheetW sheet);

CELVO_API const char* cvSheetTableA(cvSheetA sheet, int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast,
                                    int* headerRowCount, int* totalsRowCount);
CELVO_API const wchar_t* cvSheetTableW(cvSheetW sheet, int index, int* rowFirst, int* rowLast, int* colFirst,
                                       int* colLast, int* headerRowCount, int* totalsRowCount);

CELVO_API int cvSheetHyperlinkSizeA(cvSheetA sheet);
CELVO_API int cvSheetHyperlinkSizeW(cvSheetW sheet);

CELVO_API const char* cvSheetHyperlinkA(cvSheetA sheet, int index, int* rowFirst, int* rowLast, int* colFirst,
                                        int* colLast);
CELVO_API const wchar_t* cvSheetHyperlinkW(cvSheetW sheet, int index, int* rowFirst, int* rowLast, int* colFirst,
                                           int* colLast);

CELVO_API int cvSheetDelHyperlinkA(cvSheetA sheet, int index);
CELVO_API int cvSheetDelHyperlinkW(cvSheetW sheet, int index);

CELVO_API void cvSheetAddHyperlinkA(cvSheetA sheet, const char* target, int rowFirst, int rowLast, int colFirst,
                                    int colLast);
CELVO_API void cvSheetAddHyperlinkW(cvSheetW sheet, const wchar_t* target, int rowFirst, int rowLast, int colFirst,
                                    int colLast);

CELVO_API int cvSheetIsAutoFilterA(cvSheetA sheet);
CELVO_API int cvSheetIsAutoFilterW(cvSheetW sheet);

CELVO_API cvAutoFilterA cvSheetAutoFilterA(cvSheetA sheet);
CELVO_API cvAutoFilterW cvSheetAutoFilterW(cvSheetW sheet);

CELVO_API void cvSheetApplyFilterA(cvSheetA sheet);
CELVO_API void cvSheetApplyFilterW(cvSheetW sheet);

CELVO_API void cvSheetRemoveFilterA(cvSheetA sheet);
CELVO_API void cvSheetRemoveFilterW(cvSheetW sheet);

CELVO_API const char* cvSheetNameA(cvSheetA sheet);
CELVO_API const wchar_t* cvSheetNameW(cvSheetW sheet);

CELVO_API void cvSheetSetNameA(cvSheetA sheet, const char* name);
CELVO_API void cvSheetSetNameW(cvSheetW sheet, const wchar_t* name);

CELVO_API int cvSheetProtectA(cvSheetA sheet);
CELVO_API int cvSheetProtectW(cvSheetW sheet);

CELVO_API void cvSheetSetProtectA(cvSheetA sheet, int protect);
CELVO_API void cvSheetSetProtectW(cvSheetW sheet, int protect);

CELVO_API void cvSheetSetProtectExA(cvSheetA sheet, int protect, const char* password, int enhancedProtection);
CELVO_API void cvSheetSetProtectExW(cvSheetW sheet, int protect, const wchar_t* password, int enhancedProtection);

CELVO_API int cvSheetHiddenA(cvSheetA sheet);
CELVO_API int cvSheetHiddenW(cvSheetW sheet);

CELVO_API int cvSheetSetHiddenA(cvSheetA sheet, int state);
CELVO_API int cvSheetSetHiddenW(cvSheetW sheet, int state);

CELVO_API void cvSheetGetTopLeftViewA(cvSheetA sheet, int* row, int* col);
CELVO_API void cvSheetGetTopLeftViewW(cvSheetW sheet, int* row, int* col);

CELVO_API void cvSheetSetTopLeftViewA(cvSheetA sheet, int row, int col);
CELVO_API void cvSheetSetTopLeftViewW(cvSheetW sheet, int row, int col);

CELVO_API int cvSheetRightToLeftA(cvSheetA sheet);
CELVO_API int cvSheetRightToLeftW(cvSheetW sheet);

CELVO_API void cvSheetSetRightToLeftA(cvSheetA sheet, int rightToLeft);
CELVO_API void cvSheetSetRightToLeftW(cvSheetW sheet, int rightToLeft);

CELVO_API void cvSheetSetAutoFitAreaA(cvSheetA sheet, int rowFirst, int colFirst, int rowLast, int colLast);
CELVO_API void cvSheetSetAutoFitAreaW(cvSheetW sheet, int rowFirst, int colFirst, int rowLast, int colLast);

CELVO_API void cvSheetAddrToRowColA(cvSheetA sheet, const char* address, int* row, int* col, int* rowRelative,
                                    int* colRelative);
CELVO_API void cvSheetAddrToRowColW(cvSheetW sheet, const wchar_t* address, int* row, int* col, int* rowRelative,
                                    int* colRelative);

CELVO_API const char* cvSheetRowColToAddrA(cvSheetA sheet, int row, int col, int rowRelative, int colRelative);
CELVO_API const wchar_t* cvSheetRowColToAddrW(cvSheetW sheet, int row, int col, int rowRelative, int colRelative);

CELVO_API int cvSheetTabColorA(cvSheetA sheet);
CELVO_API int cvSheetTabColorW(cvSheetW sheet);

CELVO_API void cvSheetSetTabColorA(cvSheetA sheet, int color);
CELVO_API void cvSheetSetTabColorW(cvSheetW sheet, int color);

CELVO_API int cvSheetGetTabRgbColorA(cvSheetA sheet, int* red, int* green, int* blue);
CELVO_API int cvSheetGetTabRgbColorW(cvSheetW sheet, int* red, int* green, int* blue);

CELVO_API void cvSheetSetTabRgbColorA(cvSheetA sheet, int red, int green, int blue);
CELVO_API void cvSheetSetTabRgbColorW(cvSheetW sheet, int red, int green, int blue);

CELVO_API int cvSheetAddIgnoredErrorA(cvSheetA sheet, int rowFirst, int colFirst, int rowLast, int colLast, int errors);
CELVO_API int cvSheetAddIgnoredErrorW(cvSheetW sheet, int rowFirst, int colFirst, int rowLast, int colLast, int errors);

CELVO_API void cvSheetAddDataValidationA(cvSheetA sheet, int type, int op, int rowFirst, int rowLast, int colFirst,
                                         int colLast, const char* value1, const char* value2);
CELVO_API void cvSheetAddDataValidationW(cvSheetW sheet, int type, int op, int rowFirst, int rowLast, int colFirst,
                                         int colLast, const wchar_t* value1, const wchar_t* value2);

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

CELVO_API void cvSheetAddDataValidationDoubleA(cvSheetA sheet, int type, int op, int rowFirst, int rowLast,
                                               int colFirst, int colLast, double value1, double value2);
CELVO_API void cvSheetAddDataValidationDoubleW(cvSheetW sheet, int type, int op, int rowFirst, int rowLast,
                                               int colFirst, int colLast, double value1, double value2);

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

CELVO_API void cvSheetRemoveDataValidationsA(cvSheetA sheet);
CELVO_API void cvSheetRemoveDataValidationsW(cvSheetW sheet);

CELVO_API int cvSheetFormControlSizeA(cvSheetA sheet);
CELVO_API int cvSheetFormControlSizeW(cvSheetW sheet);

CELVO_API cvFormControlA cvSheetFormControlA(cvSheetA sheet, int index);
CELVO_API cvFormControlW cvSheetFormControlW(cvSheetW sheet, int index);

CELVO_API cvConditionalFormattingA cvSheetAddConditionalFormattingA(cvSheetA sheet);
CELVO_API cvConditionalFormattingW cvSheetAddConditionalFormattingW(cvSheetW sheet);

CELVO_API int cvSheetGetActiveCellA(cvSheetA sheet, int* row, int* col);
CELVO_API int cvSheetGetActiveCellW(cvSheetW sheet, int* row, int* col);

CELVO_API void cvSheetSetActiveCellA(cvSheetA sheet, int row, int col);
CELVO_API void cvSheetSetActiveCellW(cvSheetW sheet, int row, int col);

CELVO_API const char* cvSheetSelectionRangeA(cvSheetA sheet);
CELVO_API const wchar_t* cvSheetSelectionRangeW(cvSheetW sheet);

CELVO_API void cvSheetAddSelectionRangeA(cvSheetA sheet, const char* range);
CELVO_API void cvSheetAddSelectionRangeW(cvSheetW sheet, const wchar_t* range);

CELVO_API void cvSheetRemoveSelectionA(cvSheetA sheet);
CELVO_API void cvSheetRemoveSelectionW(cvSheetW sheet);

CELVO_API cvFontA cvFormatFontA(cvFormatA format);
CELVO_API cvFontW cvFormatFontW(cvFormatW format);

CELVO_API int cvFormatSetFontA(cvFormatA format, cvFontA font);
CELVO_API int cvFormatSetFontW(cvFormatW format, cvFontW font);

CELVO_API int cvFormatNumFormatA(cvFormatA format);
CELVO_API int cvFormatNumFormatW(cvFormatW format);

CELVO_API void cvFormatSetNumFormatA(cvFormatA format, int numFormat);
CELVO_API void cvFormatSetNumFormatW(cvFormatW format, int numFormat);

CELVO_API int cvFormatAlignHA(cvFormatA format);
CELVO_API int cvFormatAlignHW(cvFormatW format);

CELVO_API void cvFormatSetAlignHA(cvFormatA format, int alignment);
CELVO_API void cvFormatSetAlignHW(cvFormatW format, int alignment);

CELVO_API int cvFormatAlignVA(cvFormatA format);
CELVO_API int cvFormatAlignVW(cvFormatW format);

CELVO_API void cvFormatSetAlignVA(cvFormatA format, int alignment);
CELVO_API void cvFormatSetAlignVW(cvFormatW format, int alignment);

CELVO_API int cvFormatWrapA(cvFormatA format);
CELVO_API int cvFormatWrapW(cvFormatW format);

CELVO_API void cvFormatSetWrapA(cvFormatA format, int wrap);
CELVO_API void cvFormatSetWrapW(cvFormatW format, int wrap);

CELVO_API int cvFormatRotationA(cvFormatA format);
CELVO_API int cvFormatRotationW(cvFormatW format);

CELVO_API int cvFormatSetRotationA(cvFormatA format, int degrees);
CELVO_API int cvFormatSetRotationW(cvFormatW format, int degrees);

CELVO_API int cvFormatIndentA(cvFormatA format);
CELVO_API int cvFormatIndentW(cvFormatW format);

CELVO_API void cvFormatSetIndentA(cvFormatA format, int indent);
CELVO_API void cvFormatSetIndentW(cvFormatW format, int indent);

CELVO_API int cvFormatShrinkToFitA(cvFormatA format);
CELVO_API int cvFormatShrinkToFitW(cvFormatW format);

CELVO_API void cvFormatSetShrinkToFitA(cvFormatA format, int shrinkToFit);
CELVO_API void cvFormatSetShrinkToFitW(cvFormatW format, int shrinkToFit);

CELVO_API void cvFormatSetBorderA(cvFormatA format, int style);
CELVO_API void cvFormatSetBorderW(cvFormatW format, int style);

CELVO_API void cvFormatSetBorderColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetBorderColorW(cvFormatW format, int color);

CELVO_API int cvFormatBorderLeftA(cvFormatA format);
CELVO_API int cvFormatBorderLeftW(cvFormatW format);

CELVO_API void cvFormatSetBorderLeftA(cvFormatA format, int style);
CELVO_API void cvFormatSetBorderLeftW(cvFormatW format, int style);

CELVO_API int cvFormatBorderRightA(cvFormatA format);
CELVO_API int cvFormatBorderRightW(cvFormatW format);

CELVO_API void cvFormatSetBorderRightA(cvFormatA format, int style);
CELVO_API void cvFormatSetBorderRightW(cvFormatW format, int style);

CELVO_API int cvFormatBorderTopA(cvFormatA format);
CELVO_API int cvFormatBorderTopW(cvFormatW format);

CELVO_API void cvFormatSetBorderTopA(cvFormatA format, int style);
CELVO_API void cvFormatSetBorderTopW(cvFormatW format, int style);

CELVO_API int cvFormatBorderBottomA(cvFormatA format);
CELVO_API int cvFormatBorderBottomW(cvFormatW format);

CELVO_API void cvFormatSetBorderBottomA(cvFormatA format, int style);
CELVO_API void cvFormatSetBorderBottomW(cvFormatW format, int style);

CELVO_API int cvFormatBorderLeftColorA(cvFormatA format);
CELVO_API int cvFormatBorderLeftColorW(cvFormatW format);

CELVO_API void cvFormatSetBorderLeftColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetBorderLeftColorW(cvFormatW format, int color);

CELVO_API int cvFormatBorderRightColorA(cvFormatA format);
CELVO_API int cvFormatBorderRightColorW(cvFormatW format);

CELVO_API void cvFormatSetBorderRightColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetBorderRightColorW(cvFormatW format, int color);

CELVO_API int cvFormatBorderTopColorA(cvFormatA format);
CELVO_API int cvFormatBorderTopColorW(cvFormatW format);

CELVO_API void cvFormatSetBorderTopColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetBorderTopColorW(cvFormatW format, int color);

CELVO_API int cvFormatBorderBottomColorA(cvFormatA format);
CELVO_API int cvFormatBorderBottomColorW(cvFormatW format);

CELVO_API void cvFormatSetBorderBottomColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetBorderBottomColorW(cvFormatW format, int color);

CELVO_API int cvFormatBorderDiagonalA(cvFormatA format);
CELVO_API int cvFormatBorderDiagonalW(cvFormatW format);

CELVO_API void cvFormatSetBorderDiagonalA(cvFormatA format, int diagonal);
CELVO_API void cvFormatSetBorderDiagonalW(cvFormatW format, int diagonal);

CELVO_API int cvFormatBorderDiagonalStyleA(cvFormatA format);
CELVO_API int cvFormatBorderDiagonalStyleW(cvFormatW format);

CELVO_API void cvFormatSetBorderDiagonalStyleA(cvFormatA format, int style);
CELVO_API void cvFormatSetBorderDiagonalStyleW(cvFormatW format, int style);

CELVO_API int cvFormatBorderDiagonalColorA(cvFormatA format);
CELVO_API int cvFormatBorderDiagonalColorW(cvFormatW format);

CELVO_API void cvFormatSetBorderDiagonalColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetBorderDiagonalColorW(cvFormatW format, int color);

CELVO_API int cvFormatFillPatternA(cvFormatA format);
CELVO_API int cvFormatFillPatternW(cvFormatW format);

CELVO_API void cvFormatSetFillPatternA(cvFormatA format, int pattern);
CELVO_API void cvFormatSetFillPatternW(cvFormatW format, int pattern);

CELVO_API int cvFormatPatternForegroundColorA(cvFormatA format);
CELVO_API int cvFormatPatternForegroundColorW(cvFormatW format);

CELVO_API void cvFormatSetPatternForegroundColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetPatternForegroundColorW(cvFormatW format, int color);

CELVO_API int cvFormatPatternBackgroundColorA(cvFormatA format);
CELVO_API int cvFormatPatternBackgroundColorW(cvFormatW format);

CELVO_API void cvFormatSetPatternBackgroundColorA(cvFormatA format, int color);
CELVO_API void cvFormatSetPatternBackgroundColorW(cvFormatW format, int color);

CELVO_API int cvFormatLockedA(cvFormatA format);
CELVO_API int cvFormatLockedW(cvFormatW format);

CELVO_API void cvFormatSetLockedA(cvFormatA format, int locked);
CELVO_API void cvFormatSetLockedW(cvFormatW format, int locked);

CELVO_API int cvFormatHiddenA(cvFormatA format);
CELVO_API int cvFormatHiddenW(cvFormatW format);

CELVO_API void cvFormatSetHiddenA(cvFormatA format, int hidden);
CELVO_API void cvFormatSetHiddenW(cvFormatW format, int hidden);

CELVO_API int cvFontSizeA(cvFontA font);
CELVO_API int cvFontSizeW(cvFontW font);

CELVO_API void cvFontSetSizeA(cvFontA font, int size);
CELVO_API void cvFontSetSizeW(cvFontW font, int size);

CELVO_API int cvFontItalicA(cvFontA font);
CELVO_API int cvFontItalicW(cvFontW font);

CELVO_API void cvFontSetItalicA(cvFontA font, int italic);
CELVO_API void cvFontSetItalicW(cvFontW font, int italic);

CELVO_API int cvFontStrikeOutA(cvFontA font);
CELVO_API int cvFontStrikeOutW(cvFontW font);

CELVO_API void cvFontSetStrikeOutA(cvFontA font, int strikeOut);
CELVO_API void cvFontSetStrikeOutW(cvFontW font, int strikeOut);

CELVO_API int cvFontColorA(cvFontA font);
CELVO_API int cvFontColorW(cvFontW font);

CELVO_API void cvFontSetColorA(cvFontA font, int color);
CELVO_API void cvFontSetColorW(cvFontW font, int color);

CELVO_API int cvFontBoldA(cvFontA font);
CELVO_API int cvFontBoldW(cvFontW font);

CELVO_API void cvFontSetBoldA(cvFontA font, int bold);
CELVO_API void cvFontSetBoldW(cvFontW font, int bold);

CELVO_API int cvFontScriptA(cvFontA font);
CELVO_API int cvFontScriptW(cvFontW font);

CELVO_API void cvFontSetScriptA(cvFontA font, int script);
CELVO_API void cvFontSetScriptW(cvFontW font, int script);

CELVO_API int cvFontUnderlineA(cvFontA font);
CELVO_API int cvFontUnderlineW(cvFontW font);

CELVO_API void cvFontSetUnderlineA(cvFontA font, int underline);
CELVO_API void cvFontSetUnderlineW(cvFontW font, int underline);

CELVO_API const char* cvFontNameA(cvFontA font);
CELVO_API const wchar_t* cvFontNameW(cvFontW font);

CELVO_API int cvFontSetNameA(cvFontA font, const char* name);
CELVO_API int cvFontSetNameW(cvFontW font, const wchar_t* name);

CELVO_API cvFontA cvRichStringAddFontA(cvRichStringA richString, cvFontA initFont);
CELVO_API cvFontW cvRichStringAddFontW(cvRichStringW richString, cvFontW initFont);

CELVO_API void cvRichStringAddTextA(cvRichStringA richString, const char* text, cvFontA font);
CELVO_API void cvRichStringAddTextW(cvRichStringW richString, const wchar_t* text, cvFontW font);

CELVO_API const char* cvRichStringGetTextA(cvRichStringA richString, int index, cvFontA* font);
CELVO_API const wchar_t* cvRichStringGetTextW(cvRichStringW richString, int index, cvFontW* font);

CELVO_API int cvRichStringTextSizeA(cvRichStringA richString);
CELVO_API int cvRichStringTextSizeW(cvRichStringW richString);

CELVO_API int cvAutoFilterGetRefA(cvAutoFilterA filter, int* rowFirst, int* rowLast, int* colFirst, int* colLast);
CELVO_API int cvAutoFilterGetRefW(cvAutoFilterW filter, int* rowFirst, int* rowLast, int* colFirst, int* colLast);

CELVO_API void cvAutoFilterSetRefA(cvAutoFilterA filter, int rowFirst, int rowLast, int colFirst, int colLast);
CELVO_API void cvAutoFilterSetRefW(cvAutoFilterW filter, int rowFirst, int rowLast, int colFirst, int colLast);

CELVO_API cvFilterColumnA cvAutoFilterColumnA(cvAutoFilterA filter, int colId);
CELVO_API cvFilterColumnW cvAutoFilterColumnW(cvAutoFilterW filter, int colId);

CELVO_API int cvAutoFilterColumnSizeA(cvAutoFilterA filter);
CELVO_API int cvAutoFilterColumnSizeW(cvAutoFilterW filter);

CELVO_API cvFilterColumnA cvAutoFilterColumnByIndexA(cvAutoFilterA filter, int index);
CELVO_API cvFilterColumnW cvAutoFilterColumnByIndexW(cvAutoFilterW filter, int index);

CELVO_API int cvAutoFilterGetSortRangeA(cvAutoFilterA filter, int* rowFirst, int* rowLast, int* colFirst, int* colLast);
CELVO_API int cvAutoFilterGetSortRangeW(cvAutoFilterW filter, int* rowFirst, int* rowLast, int* colFirst, int* colLast);

CELVO_API int cvAutoFilterGetSortA(cvAutoFilterA filter, int* columnIndex, int* descending);
CELVO_API int cvAutoFilterGetSortW(cvAutoFilterW filter, int* columnIndex, int* descending);

CELVO_API int cvAutoFilterSetSortA(cvAutoFilterA filter, int columnIndex, int descending);
CELVO_API int cvAutoFilterSetSortW(cvAutoFilterW filter, int columnIndex, int descending);

CELVO_API int cvAutoFilterAddSortA(cvAutoFilterA filter, int columnIndex, int descending);
CELVO_API int cvAutoFilterAddSortW(cvAutoFilterW filter, int columnIndex, int descending);

CELVO_API int cvFilterColumnIndexA(cvFilterColumnA column);
CELVO_API int cvFilterColumnIndexW(cvFilterColumnW column);

CELVO_API int cvFilterColumnFilterTypeA(cvFilterColumnA column);
CELVO_API int cvFilterColumnFilterTypeW(cvFilterColumnW column);

CELVO_API int cvFilterColumnFilterSizeA(cvFilterColumnA column);
CELVO_API int cvFilterColumnFilterSizeW(cvFilterColumnW column);

CELVO_API const char* cvFilterColumnFilterA(cvFilterColumnA column, int index);
CELVO_API const wchar_t* cvFilterColumnFilterW(cvFilterColumnW column, int index);

CELVO_API void cvFilterColumnAddFilterA(cvFilterColumnA column, const char* value);
CELVO_API void cvFilterColumnAddFilterW(cvFilterColumnW column, const wchar_t* value);

CELVO_API int cvFilterColumnGetTop10A(cvFilterColumnA column, double* value, int* top, int* percent);
CELVO_API int cvFilterColumnGetTop10W(cvFilterColumnW column, double* value, int* top, int* percent);

CELVO_API void cvFilterColumnSetTop10A(cvFilterColumnA column, double value, int top, int percent);
CELVO_API void cvFilterColumnSetTop10W(cvFilterColumnW column, double value, int top, int percent);

CELVO_API int cvFilterColumnGetCustomFilterA(cvFilterColumnA column, int* op1, const char** value1, int* op2,
                                             const char** value2, int* andJoin);
CELVO_API int cvFilterColumnGetCustomFilterW(cvFilterColumnW column, int* op1, const wchar_t** value1, int* op2,
                                             const wchar_t** value2, int* andJoin);

CELVO_API void cvFilterColumnSetCustomFilterA(cvFilterColumnA column, int op1, const char* value1);
CELVO_API void cvFilterColumnSetCustomFilterW(cvFilterColumnW column, int op1, const wchar_t* value1);

CELVO_API void cvFilterColumnSetCustomFilterExA(cvFilterColumnA column, int op1, const char* value1, int op2,
                                                const char* value2, int andJoin);
CELVO_API void cvFilterColumnSetCustomFilterExW(cvFilterColumnW column, int op1, const wchar_t* value1, int op2,
                                                const wchar_t* value2, int andJoin);

CELVO_API void cvFilterColumnClearA(cvFilterColumnA column);
CELVO_API void cvFilterColumnClearW(cvFilterColumnW column);

CELVO_API cvFontA cvConditionalFormatFontA(cvConditionalFormatA format);
CELVO_API cvFontW cvConditionalFormatFontW(cvConditionalFormatW format);

CELVO_API int cvConditionalFormatNumFormatA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatNumFormatW(cvConditionalFormatW format);

CELVO_API void cvConditionalFormatSetNumFormatA(cvConditionalFormatA format, int numFormat);
CELVO_API void cvConditionalFormatSetNumFormatW(cvConditionalFormatW format, int numFormat);

CELVO_API const char* cvConditionalFormatCustomNumFormatA(cvConditionalFormatA format);
CELVO_API const wchar_t* cvConditionalFormatCustomNumFormatW(cvConditionalFormatW format);

CELVO_API void cvConditionalFormatSetCustomNumFormatA(cvConditionalFormatA format, const char* code);
CELVO_API void cvConditionalFormatSetCustomNumFormatW(cvConditionalFormatW format, const wchar_t* code);

CELVO_API void cvConditionalFormatSetBorderA(cvConditionalFormatA format, int style);
CELVO_API void cvConditionalFormatSetBorderW(cvConditionalFormatW format, int style);

CELVO_API void cvConditionalFormatSetBorderColorA(cvConditionalFormatA format, int color);
CELVO_API void cvConditionalFormatSetBorderColorW(cvConditionalFormatW format, int color);

CELVO_API int cvConditionalFormatBorderLeftA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderLeftW(cvConditionalFormatW format);

CELVO_API void cvConditionalFormatSetBorderLeftA(cvConditionalFormatA format, int style);
CELVO_API void cvConditionalFormatSetBorderLeftW(cvConditionalFormatW format, int style);

CELVO_API int cvConditionalFormatBorderRightA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderRightW(cvConditionalFormatW format);

CELVO_API void cvConditionalFormatSetBorderRightA(cvConditionalFormatA format, int style);
CELVO_API void cvConditionalFormatSetBorderRightW(cvConditionalFormatW format, int style);

CELVO_API int cvConditionalFormatBorderTopA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderTopW(cvConditionalFormatW format);

CELVO_API void cvConditionalFormatSetBorderTopA(cvConditionalFormatA format, int style);
CELVO_API void cvConditionalFormatSetBorderTopW(cvConditionalFormatW format, int style);

CELVO_API int cvConditionalFormatBorderBottomA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderBottomW(cvConditionalFormatW format);

CELVO_API void cvConditionalFormatSetBorderBottomA(cvConditionalFormatA format, int style);
CELVO_API void cvConditionalFormatSetBorderBottomW(cvConditionalFormatW format, int style);

CELVO_API int cvConditionalFormatBorderLeftColorA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderLeftColorW(cvConditionalFormatW format);

CELVO_API void cvConditionalFormatSetBorderLeftColorA(cvConditionalFormatA format, int color);
CELVO_API void cvConditionalFormatSetBorderLeftColorW(cvConditionalFormatW format, int color);

CELVO_API int cvConditionalFormatBorderRightColorA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderRightColorW(cvConditionalFormatW format);

CELVO_API void cvConditionalFormatSetBorderRightColorA(cvConditionalFormatA format, int color);
CELVO_API void cvConditionalFormatSetBorderRightColorW(cvConditionalFormatW format, int color);

CELVO_API int cvConditionalFormatBorderTopColorA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderTopColorW(cvConditionalFormatW format);

CELVO_API void cvConditionalFormatSetBorderTopColorA(cvConditionalFormatA format, int color);
CELVO_API void cvConditionalFormatSetBorderTopColorW(cvConditionalFormatW format, int color);

CELVO_API int cvConditionalFormatBorderBottomColorA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatBorderBottomColorW(cvConditionalFormatW format);

CELVO_API void cvConditionalFormatSetBorderBottomColorA(cvConditionalFormatA format, int color);
CELVO_API void cvConditionalFormatSetBorderBottomColorW(cvConditionalFormatW format, int color);

CELVO_API int cvConditionalFormatFillPatternA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatFillPatternW(cvConditionalFormatW format);

CELVO_API void cvConditionalFormatSetFillPatternA(cvConditionalFormatA format, int pattern);
CELVO_API void cvConditionalFormatSetFillPatternW(cvConditionalFormatW format, int pattern);

CELVO_API int cvConditionalFormatPatternForegroundColorA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatPatternForegroundColorW(cvConditionalFormatW format);

CELVO_API void cvConditionalFormatSetPatternForegroundColorA(cvConditionalFormatA format, int color);
CELVO_API void cvConditionalFormatSetPatternForegroundColorW(cvConditionalFormatW format, int color);

CELVO_API int cvConditionalFormatPatternBackgroundColorA(cvConditionalFormatA format);
CELVO_API int cvConditionalFormatPatternBackgroundColorW(cvConditionalFormatW format);

CELVO_API void cvConditionalFormatSetPatternBackgroundColorA(cvConditionalFormatA format, int color);
CELVO_API void cvConditionalFormatSetPatternBackgroundColorW(cvConditionalFormatW format, int color);

CELVO_API void cvConditionalFormattingAddRangeA(cvConditionalFormattingA formatting, int rowFirst, int rowLast,
                                                int colFirst, int colLast);
CELVO_API void cvConditionalFormattingAddRangeW(cvConditionalFormattingW formatting, int rowFirst, int rowLast,
                                                int colFirst, int colLast);

CELVO_API void cvConditionalFormattingAddRuleA(cvConditionalFormattingA formatting, int type,
                                               cvConditionalFormatA format, const char* value, int stopIfTrue);
CELVO_API void cvConditionalFormattingAddRuleW(cvConditionalFormattingW formatting, int type,
                                               cvConditionalFormatW format, const wchar_t* value, int stopIfTrue);

CELVO_API void cvConditionalFormattingAddTopRuleA(cvConditionalFormattingA formatting, cvConditionalFormatA format,
                                                  int value, int bottom, int percent, int stopIfTrue);
CELVO_API void cvConditionalFormattingAddTopRuleW(cvConditionalFormattingW formatting, cvConditionalFormatW format,
                                                  int value, int bottom, int percent, int stopIfTrue);

CELVO_API void cvConditionalFormattingAddOpNumRuleA(cvConditionalFormattingA formatting, int op,
                                                    cvConditionalFormatA format, double value1, double value2,
                                                    int stopIfTrue);
CELVO_API void cvConditionalFormattingAddOpNumRuleW(cvConditionalFormattingW formatting, int op,
                                                    cvConditionalFormatW format, double value1, double value2,
                                                    int stopIfTrue);

CELVO_API void cvConditionalFormattingAddOpStrRuleA(cvConditionalFormattingA formatting, int op,
                                                    cvConditionalFormatA format, const char* value1, const char* value2,
                                                    int stopIfTrue);
CELVO_API void cvConditionalFormattingAddOpStrRuleW(cvConditionalFormattingW formatting, int op,
                                                    cvConditionalFormatW format, const wchar_t* value1,
                                                    const wchar_t* value2, int stopIfTrue);

CELVO_API void cvConditionalFormattingAddAboveAverageRuleA(cvConditionalFormattingA formatting,
                                                           cvConditionalFormatA format, int aboveAverage,
                                                           int equalAverage, int stdDev, int stopIfTrue);
CELVO_API void cvConditionalFormattingAddAboveAverageRuleW(cvConditionalFormattingW formatting,
                                                           cvConditionalFormatW format, int aboveAverage,
                                                           int equalAverage, int stdDev, int stopIfTrue);

CELVO_API void cvConditionalFormattingAddTimePeriodRuleA(cvConditionalFormattingA formatting,
                                                         cvConditionalFormatA format, int timePeriod, int stopIfTrue);
CELVO_API void cvConditionalFormattingAddTimePeriodRuleW(cvConditionalFormattingW formatting,
                                                         cvConditionalFormatW format, int timePeriod, int stopIfTrue);

CELVO_API void cvConditionalFormattingAdd2ColorScaleRuleA(cvConditionalFormattingA formatting, int minColor,
                                                          int maxColor, int minType, double minValue, int maxType,
                                                          double maxValue, int stopIfTrue);
CELVO_API void cvConditionalFormattingAdd2ColorScaleRuleW(cvConditionalFormattingW formatting, int minColor,
                                                          int maxColor, int minType, double minValue, int maxType,
                                                          double maxValue, int stopIfTrue);

CELVO_API void cvConditionalFormattingAdd2ColorScaleFormulaRuleA(cvConditionalFormattingA formatting, int minColor,
                                                                 int maxColor, int minType, const char* minValue,
                                                                 int maxType, const char* maxValue, int stopIfTrue);
CELVO_API void cvConditionalFormattingAdd2ColorScaleFormulaRuleW(cvConditionalFormattingW formatting, int minColor,
                                                                 int maxColor, int minType, const wchar_t* minValue,
                                                                 int maxType, const wchar_t* maxValue, int stopIfTrue);

CELVO_API void cvConditionalFormattingAdd3ColorScaleRuleA(cvConditionalFormattingA formatting, int minColor,
                                                          int midColor, int maxColor, int minType, double minValue,
                                                          int midType, double midValue, int maxType, double maxValue,
                                                          int stopIfTrue);
CELVO_API void cvConditionalFormattingAdd3ColorScaleRuleW(cvConditionalFormattingW formatting, int minColor,
                                                          int midColor, int maxColor, int minType, double minValue,
                                                          int midType, double midValue, int maxType, double maxValue,
                                                          int stopIfTrue);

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

CELVO_API int cvFormControlObjectTypeA(cvFormControlA control);
CELVO_API int cvFormControlObjectTypeW(cvFormControlW control);

CELVO_API int cvFormControlCheckedA(cvFormControlA control);
CELVO_API int cvFormControlCheckedW(cvFormControlW control);

CELVO_API void cvFormControlSetCheckedA(cvFormControlA control, int state);
CELVO_API void cvFormControlSetCheckedW(cvFormControlW control, int state);

CELVO_API const char* cvFormControlFmlaGroupA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlFmlaGroupW(cvFormControlW control);

CELVO_API void cvFormControlSetFmlaGroupA(cvFormControlA control, const char* text);
CELVO_API void cvFormControlSetFmlaGroupW(cvFormControlW control, const wchar_t* text);

CELVO_API const char* cvFormControlFmlaLinkA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlFmlaLinkW(cvFormControlW control);

CELVO_API void cvFormControlSetFmlaLinkA(cvFormControlA control, const char* text);
CELVO_API void cvFormControlSetFmlaLinkW(cvFormControlW control, const wchar_t* text);

CELVO_API const char* cvFormControlFmlaRangeA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlFmlaRangeW(cvFormControlW control);

CELVO_API void cvFormControlSetFmlaRangeA(cvFormControlA control, const char* text);
CELVO_API void cvFormControlSetFmlaRangeW(cvFormControlW control, const wchar_t* text);

CELVO_API const char* cvFormControlFmlaTxbxA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlFmlaTxbxW(cvFormControlW control);

CELVO_API void cvFormControlSetFmlaTxbxA(cvFormControlA control, const char* text);
CELVO_API void cvFormControlSetFmlaTxbxW(cvFormControlW control, const wchar_t* text);

CELVO_API const char* cvFormControlNameA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlNameW(cvFormControlW control);

CELVO_API const char* cvFormControlLinkedCellA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlLinkedCellW(cvFormControlW control);

CELVO_API const char* cvFormControlListFillRangeA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlListFillRangeW(cvFormControlW control);

CELVO_API const char* cvFormControlMacroA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlMacroW(cvFormControlW control);

CELVO_API const char* cvFormControlAltTextA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlAltTextW(cvFormControlW control);

CELVO_API int cvFormControlLockedA(cvFormControlA control);
CELVO_API int cvFormControlLockedW(cvFormControlW control);

CELVO_API int cvFormControlDefaultSizeA(cvFormControlA control);
CELVO_API int cvFormControlDefaultSizeW(cvFormControlW control);

CELVO_API int cvFormControlPrintA(cvFormControlA control);
CELVO_API int cvFormControlPrintW(cvFormControlW control);

CELVO_API int cvFormControlDisabledA(cvFormControlA control);
CELVO_API int cvFormControlDisabledW(cvFormControlW control);

CELVO_API const char* cvFormControlItemA(cvFormControlA control, int index);
CELVO_API const wchar_t* cvFormControlItemW(cvFormControlW control, int index);

CELVO_API int cvFormControlItemSizeA(cvFormControlA control);
CELVO_API int cvFormControlItemSizeW(cvFormControlW control);

CELVO_API void cvFormControlAddItemA(cvFormControlA control, const char* text);
CELVO_API void cvFormControlAddItemW(cvFormControlW control, const wchar_t* text);

CELVO_API void cvFormControlInsertItemA(cvFormControlA control, int index, const char* text);
CELVO_API void cvFormControlInsertItemW(cvFormControlW control, int index, const wchar_t* text);

CELVO_API void cvFormControlClearItemsA(cvFormControlA control);
CELVO_API void cvFormControlClearItemsW(cvFormControlW control);

CELVO_API int cvFormControlDropLinesA(cvFormControlA control);
CELVO_API int cvFormControlDropLinesW(cvFormControlW control);

CELVO_API void cvFormControlSetDropLinesA(cvFormControlA control, int count);
CELVO_API void cvFormControlSetDropLinesW(cvFormControlW control, int count);

CELVO_API int cvFormControlDxA(cvFormControlA control);
CELVO_API int cvFormControlDxW(cvFormControlW control);

CELVO_API void cvFormControlSetDxA(cvFormControlA control, int width);
CELVO_API void cvFormControlSetDxW(cvFormControlW control, int width);

CELVO_API int cvFormControlFirstButtonA(cvFormControlA control);
CELVO_API int cvFormControlFirstButtonW(cvFormControlW control);

CELVO_API void cvFormControlSetFirstButtonA(cvFormControlA control, int firstButton);
CELVO_API void cvFormControlSetFirstButtonW(cvFormControlW control, int firstButton);

CELVO_API int cvFormControlHorizA(cvFormControlA control);
CELVO_API int cvFormControlHorizW(cvFormControlW control);

CELVO_API void cvFormControlSetHorizA(cvFormControlA control, int horiz);
CELVO_API void cvFormControlSetHorizW(cvFormControlW control, int horiz);

CELVO_API int cvFormControlIncA(cvFormControlA control);
CELVO_API int cvFormControlIncW(cvFormControlW control);

CELVO_API void cvFormControlSetIncA(cvFormControlA control, int step);
CELVO_API void cvFormControlSetIncW(cvFormControlW control, int step);

CELVO_API int cvFormControlGetMaxA(cvFormControlA control);
CELVO_API int cvFormControlGetMaxW(cvFormControlW control);

CELVO_API void cvFormControlSetMaxA(cvFormControlA control, int maximum);
CELVO_API void cvFormControlSetMaxW(cvFormControlW control, int maximum);

CELVO_API int cvFormControlGetMinA(cvFormControlA control);
CELVO_API int cvFormControlGetMinW(cvFormControlW control);

CELVO_API void cvFormControlSetMinA(cvFormControlA control, int minimum);
CELVO_API void cvFormControlSetMinW(cvFormControlW control, int minimum);

CELVO_API const char* cvFormControlMultiSelA(cvFormControlA control);
CELVO_API const wchar_t* cvFormControlMultiSelW(cvFormControlW control);

CELVO_API void cvFormControlSetMultiSelA(cvFormControlA control, const char* text);
CELVO_API void cvFormControlSetMultiSelW(cvFormControlW control, const wchar_t* text);

CELVO_API int cvFormControlSelA(cvFormControlA control);
CELVO_API int cvFormControlSelW(cvFormControlW control);

CELVO_API void cvFormControlSetSelA(cvFormControlA control, int index);
CELVO_API void cvFormControlSetSelW(cvFormControlW control, int index);

CELVO_API int cvFormControlFromAnchorA(cvFormControlA control, int* col, int* offsetX, int* row, int* offsetY);
CELVO_API int cvFormControlFromAnchorW(cvFormControlW control, int* col, int* offsetX, int* row, int* offsetY);

CELVO_API int cvFormControlToAnchorA(cvFormControlA control, int* col, int* offsetX, int* row, int* offsetY);
CELVO_API int cvFormControlToAnchorW(cvFormControlW control, int* col, int* offsetX, int* row, int* offsetY);

#ifdef __cplusplus
}
#endif

#endif

// The cvSheet functions; compiled once for each form.
//
// The readers of a cell report their own failures and never throw. Called without `guarded`, they are a jump and not
// a call, which counts for callers that read every cell.

int IN_FORM(cvSheetCellType)(SheetHandle sheet, int row, int col) {
  static_assert(noexcept(sheet->cellType(row, col)));
  return sheet->cellType(row, col);
}

int IN_FORM(cvSheetIsFormula)(SheetHandle sheet, int row, int col) {
  static_assert(noexcept(sheet->isFormula(row, col)));
  return sheet->isFormula(row, col);
}

FormatHandle IN_FORM(cvSheetCellFormat)(SheetHandle sheet, int row, int col) {
  return guarded([&] { return sheet->cellFormat(row, col); });
}

void IN_FORM(cvSheetSetCellFormat)(SheetHandle sheet, int row, int col, FormatHandle format) {
  guarded([&] { sheet->setCellFormat(row, col, format); });
}

const Ch* IN_FORM(cvSheetReadStr)(SheetHandle sheet, int row, int col, FormatHandle* format) {
  static_assert(noexcept(sheet->readStr(row, col, format)));
  return sheet->readStr(row, col, format);
}

int IN_FORM(cvSheetWriteStr)(SheetHandle sheet, int row, int col, const Ch* text, FormatHandle format) {
  return guarded([&] { return sheet->writeStr(row, col, text, format, CELLTYPE_STRING); });
}

int IN_FORM(cvSheetWriteStrAsNum)(SheetHandle sheet, int row, int col, const Ch* text, FormatHandle format) {
  return guarded([&] { return sheet->writeStr(row, col, text, format, CELLTYPE_NUMBER); });
}

RichStringHandle IN_FORM(cvSheetReadRichStr)(SheetHandle sheet, int row, int col, FormatHandle* format) {
  return guarded([&] { return sheet->readRichStr(row, col, format); });
}

int IN_FORM(cvSheetWriteRichStr)(SheetHandle sheet, int row, int col, RichStringHandle richString,
                                 FormatHandle format) {
  return guarded([&] { return sheet->writeRichStr(row, col, richString, format); });
}

double IN_FORM(cvSheetReadNum)(SheetHandle sheet, int row, int col, FormatHandle* format) {
  static_assert(noexcept(sheet->readNum(row, col, format)));
  return sheet->readNum(row, col, format);
}

int IN_FORM(cvSheetWriteNum)(SheetHandle sheet, int row, int col, double value, FormatHandle format) {
  return guarded([&] { return sheet->writeNum(row, col, value, format); });
}

int IN_FORM(cvSheetReadBool)(SheetHandle sheet, int row, int col, FormatHandle* format) {
  static_assert(noexcept(sheet->readBool(row, col, format)));
  return sheet->readBool(row, col, format);
}

int IN_FORM(cvSheetWriteBool)(SheetHandle sheet, int row, int col, int value, FormatHandle format) {
  return guarded([&] { return sheet->writeBool(row, col, value != 0, format, ERRORTYPE_NOERROR); });
}

int IN_FORM(cvSheetReadBlank)(SheetHandle sheet, int row, int col, FormatHandle* format) {
  static_assert(noexcept(sheet->readBlank(row, col, format)));
  return sheet->readBlank(row, col, format);
}

int IN_FORM(cvSheetWriteBlank)(SheetHandle sheet, int row, int col, FormatHandle format) {
  return guarded([&] { return sheet->writeBlank(row, col, format); });
}

const Ch* IN_FORM(cvSheetReadFormula)(SheetHandle sheet, int row, int col, FormatHandle* format) {
  return guarded([&] { return sheet->readFormula(row, col, format); });
}

int IN_FORM(cvSheetWriteFormula)(SheetHandle sheet, int row, int col, const Ch* formula, FormatHandle format) {
  return guarded([&] { return sheet->writeFormula(row, col, formula, format); });
}

int IN_FORM(cvSheetWriteFormulaNum)(SheetHandle sheet, int row, int col, const Ch* formula, double value,
                                    FormatHandle format) {
  return guarded([&] { return sheet->writeFormulaNum(row, col, formula, value, format); });
}

int IN_FORM(cvSheetWriteFormulaStr)(SheetHandle sheet, int row, int col, const Ch* formula, const Ch* value,
                                    FormatHandle format) {
  return guarded([&] { return sheet->writeFormulaStr(row, col, formula, value, format); });
}

int IN_FORM(cvSheetWriteFormulaBool)(SheetHandle sheet, int row, int col, const Ch* formula, int value,
                                     FormatHandle format) {
  return guarded([&] { return sheet->writeFormulaBool(row, col, formula, value != 0, format); });
}

const Ch* IN_FORM(cvSheetReadComment)(SheetHandle sheet, int row, int col) {
  return guarded([&] { return sheet->readComment(row, col); });
}

void IN_FORM(cvSheetWriteComment)(SheetHandle sheet, int row, int col, const Ch* text, const Ch* author, int width,
                                  int height) {
  guarded([&] { sheet->writeComment(row, col, text, author, width, height); });
}

void IN_FORM(cvSheetRemoveComment)(SheetHandle sheet, int row, int col) {
  guarded([&] { sheet->removeComment(row, col); });
}

int IN_FORM(cvSheetIsDate)(SheetHandle sheet, int row, int col) {
  return guarded([&] { return sheet->isDate(row, col); });
}

int IN_FORM(cvSheetIsRichStr)(SheetHandle sheet, int row, int col) {
  return guarded([&] { return sheet->isRichStr(row, col); });
}

int IN_FORM(cvSheetReadError)(SheetHandle sheet, int row, int col) {
  static_assert(noexcept(sheet->readError(row, col)));
  return sheet->readError(row, col);
}

int IN_FORM(cvSheetWriteError)(SheetHandle sheet, int row, int col, int error, FormatHandle format) {
  return guarded([&] { return sheet->writeError(row, col, ErrorType{error}, format); });
}

double IN_FORM(cvSheetColWidth)(SheetHandle sheet, int col) {
  return guarded([&] { return sheet->colWidth(col); });
}

double IN_FORM(cvSheetRowHeight)(SheetHandle sheet, int row) {
  return guarded([&] { return sheet->rowHeight(row); });
}

int IN_FORM(cvSheetColWidthPx)(SheetHandle sheet, int col) {
  return guarded([&] { return sheet->colWidthPx(col); });
}

int IN_FORM(cvSheetRowHeightPx)(SheetHandle sheet, int row) {
  return guarded([&] { return sheet->rowHeightPx(row); });
}

int IN_FORM(cvSheetSetCol)(SheetHandle sheet, int colFirst, int colLast, double width, FormatHandle format,
                           int hidden) {
  return guarded([&] { return sheet->setCol(colFirst, colLast, width, format, hidden != 0); });
}

int IN_FORM(cvSheetSetRow)(SheetHandle sheet, int row, double height, FormatHandle format, int hidden) {
  return guarded([&] { return sheet->setRow(row, height, format, hidden != 0); });
}

int IN_FORM(cvSheetRowHidden)(SheetHandle sheet, int row) {
  return guarded([&] { return sheet->rowHidden(row); });
}

int IN_FORM(cvSheetSetRowHidden)(SheetHandle sheet, int row, int hidden) {
  return guarded([&] { return sheet->setRowHidden(row, hidden != 0); });
}

int IN_FORM(cvSheetColHidden)(SheetHandle sheet, int col) {
  return guarded([&] { return sheet->colHidden(col); });
}

int IN_FORM(cvSheetSetColHidden)(SheetHandle sheet, int col, int hidden) {
  return guarded([&] { return sheet->setColHidden(col, hidden != 0); });
}

double IN_FORM(cvSheetDefaultRowHeight)(SheetHandle sheet) {
  return guarded([&] { return sheet->defaultRowHeight(); });
}

void IN_FORM(cvSheetSetDefaultRowHeight)(SheetHandle sheet, double height) {
  guarded([&] { sheet->setDefaultRowHeight(height); });
}

int IN_FORM(cvSheetGetMerge)(SheetHandle sheet, int row, int col, int* rowFirst, int* rowLast, int* colFirst,
                             int* colLast) {
  return guarded([&] { return sheet->getMerge(row, col, rowFirst, rowLast, colFirst, colLast); });
}

int IN_FORM(cvSheetSetMerge)(SheetHandle sheet, int rowFirst, int rowLast, int colFirst, int colLast) {
  return guarded([&] { return sheet->setMerge(rowFirst, rowLast, colFirst, colLast); });
}

int IN_FORM(cvSheetDelMerge)(SheetHandle sheet, int row, int col) {
  return guarded([&] { return sheet->delMerge(row, col); });
}

int IN_FORM(cvSheetMergeSize)(SheetHandle sheet) {
  return guarded([&] { return sheet->mergeSize(); });
}

int IN_FORM(cvSheetMerge)(SheetHandle sheet, int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast) {
  return guarded([&] { return sheet->merge(index, rowFirst, rowLast, colFirst, colLast); });
}

int IN_FORM(cvSheetDelMergeByIndex)(SheetHandle sheet, int index) {
  return guarded([&] { return sheet->delMergeByIndex(index); });
}

int IN_FORM(cvSheetPictureSize)(SheetHandle sheet) {
  return guarded([&] { return sheet->pictureSize(); });
}

int IN_FORM(cvSheetGetPicture)(SheetHandle sheet, int index, int* rowTop, int* colLeft, int* rowBottom, int* colRight,
                               int* width, int* height, int* offsetX, int* offsetY) {
  return guarded([&] {
    return sheet->getPicture(index, rowTop, colLeft, rowBottom, colRight, width, height, offsetX, offsetY, nullptr);
  });
}

int IN_FORM(cvSheetRemovePictureByIndex)(SheetHandle sheet, int index) {
  return guarded([&] { return sheet->removePictureByIndex(index); });
}

void IN_FORM(cvSheetSetPicture)(SheetHandle sheet, int row, int col, int pictureIndex, double scale, int offsetX,
                                int offsetY, int position) {
  guarded([&] { sheet->setPicture(row, col, pictureIndex, scale, offsetX, offsetY, Position{position}); });
}

void IN_FORM(cvSheetSetPicture2)(SheetHandle sheet, int row, int col, int pictureIndex, int width, int height,
                                 int offsetX, int offsetY, int position) {
  guarded([&] { sheet->setPicture2(row, col, pictureIndex, width, height, offsetX, offsetY, Position{position}); });
}

int IN_FORM(cvSheetRemovePicture)(SheetHandle sheet, int row, int col) {
  return guarded([&] { return sheet->removePicture(row, col); });
}

int IN_FORM(cvSheetGetHorPageBreak)(SheetHandle sheet, int index) {
  return guarded([&] { return sheet->getHorPageBreak(index); });
}

int IN_FORM(cvSheetGetHorPageBreakSize)(SheetHandle sheet) {
  return guarded([&] { return sheet->getHorPageBreakSize(); });
}

int IN_FORM(cvSheetGetVerPageBreak)(SheetHandle sheet, int index) {
  return guarded([&] { return sheet->getVerPageBreak(index); });
}

int IN_FORM(cvSheetGetVerPageBreakSize)(SheetHandle sheet) {
  return guarded([&] { return sheet->getVerPageBreakSize(); });
}

int IN_FORM(cvSheetSetHorPageBreak)(SheetHandle sheet, int row, int pageBreak) {
  return guarded([&] { return sheet->setHorPageBreak(row, pageBreak != 0); });
}

int IN_FORM(cvSheetSetVerPageBreak)(SheetHandle sheet, int col, int pageBreak) {
  return guarded([&] { return sheet->setVerPageBreak(col, pageBreak != 0); });
}

void IN_FORM(cvSheetSplit)(SheetHandle sheet, int row, int col) {
  guarded([&] { sheet->split(row, col); });
}

int IN_FORM(cvSheetSplitInfo)(SheetHandle sheet, int* row, int* col) {
  return guarded([&] { return sheet->splitInfo(row, col); });
}

int IN_FORM(cvSheetGroupRows)(SheetHandle sheet, int rowFirst, int rowLast, int collapsed) {
  return guarded([&] { return sheet->groupRows(rowFirst, rowLast, collapsed != 0); });
}

int IN_FORM(cvSheetGroupCols)(SheetHandle sheet, int colFirst, int colLast, int collapsed) {
  return guarded([&] { return sheet->groupCols(colFirst, colLast, collapsed != 0); });
}

int IN_FORM(cvSheetGroupSummaryBelow)(SheetHandle sheet) {
  return guarded([&] { return sheet->groupSummaryBelow(); });
}

void IN_FORM(cvSheetSetGroupSummaryBelow)(SheetHandle sheet, int groupSummaryBelow) {
  guarded([&] { sheet->setGroupSummaryBelow(groupSummaryBelow != 0); });
}

int IN_FORM(cvSheetGroupSummaryRight)(SheetHandle sheet) {
  return guarded([&] { return sheet->groupSummaryRight(); });
}

void IN_FORM(cvSheetSetGroupSummaryRight)(SheetHandle sheet, int groupSummaryRight) {
  guarded([&] { sheet->setGroupSummaryRight(groupSummaryRight != 0); });
}

int IN_FORM(cvSheetClear)(SheetHandle sheet, int rowFirst, int rowLast, int colFirst, int colLast) {
  return guarded([&] { return sheet->clear(rowFirst, rowLast, colFirst, colLast); });
}

int IN_FORM(cvSheetInsertCol)(SheetHandle sheet, int colFirst, int colLast) {
  return guarded([&] { return sheet->insertCol(colFirst, colLast, true); });
}

int IN_FORM(cvSheetInsertColAndKeepRanges)(SheetHandle sheet, int colFirst, int colLast) {
  return guarded([&] { return sheet->insertCol(colFirst, colLast, false); });
}

int IN_FORM(cvSheetInsertRow)(SheetHandle sheet, int rowFirst, int rowLast) {
  return guarded([&] { return sheet->insertRow(rowFirst, rowLast, true); });
}

int IN_FORM(cvSheetInsertRowAndKeepRanges)(SheetHandle sheet, int rowFirst, int rowLast) {
  return guarded([&] { return sheet->insertRow(rowFirst, rowLast, false); });
}

int IN_FORM(cvSheetRemoveCol)(SheetHandle sheet, int colFirst, int colLast) {
  return guarded([&] { return sheet->removeCol(colFirst, colLast, true); });
}

int IN_FORM(cvSheetRemoveColAndKeepRanges)(SheetHandle sheet, int colFirst, int colLast) {
  return guarded([&] { return sheet->removeCol(colFirst, colLast, false); });
}

int IN_FORM(cvSheetRemoveRow)(SheetHandle sheet, int rowFirst, int rowLast) {
  return guarded([&] { return sheet->removeRow(rowFirst, rowLast, true); });
}

int IN_FORM(cvSheetRemoveRowAndKeepRanges)(SheetHandle sheet, int rowFirst, int rowLast) {
  return guarded([&] { return sheet->removeRow(rowFirst, rowLast, false); });
}

int IN_FORM(cvSheetCopyCell)(SheetHandle sheet, int rowSrc, int colSrc, int rowDst, int colDst) {
  return guarded([&] { return sheet->copyCell(rowSrc, colSrc, rowDst, colDst); });
}

int IN_FORM(cvSheetFirstRow)(SheetHandle sheet) {
  return guarded([&] { return sheet->firstRow(); });
}

int IN_FORM(cvSheetLastRow)(SheetHandle sheet) {
  return guarded([&] { return sheet->lastRow(); });
}

int IN_FORM(cvSheetFirstCol)(SheetHandle sheet) {
  return guarded([&] { return sheet->firstCol(); });
}

int IN_FORM(cvSheetLastCol)(SheetHandle sheet) {
  return guarded([&] { return sheet->lastCol(); });
}

int IN_FORM(cvSheetFirstFilledRow)(SheetHandle sheet) {
  return guarded([&] { return sheet->firstFilledRow(); });
}

int IN_FORM(cvSheetLastFilledRow)(SheetHandle sheet) {
  return guarded([&] { return sheet->lastFilledRow(); });
}

int IN_FORM(cvSheetFirstFilledCol)(SheetHandle sheet) {
  return guarded([&] { return sheet->firstFilledCol(); });
}

int IN_FORM(cvSheetLastFilledCol)(SheetHandle sheet) {
  return guarded([&] { return sheet->lastFilledCol(); });
}

int IN_FORM(cvSheetDisplayGridlines)(SheetHandle sheet) {
  return guarded([&] { return sheet->displayGridlines(); });
}

void IN_FORM(cvSheetSetDisplayGridlines)(SheetHandle sheet, int displayGridlines) {
  guarded([&] { sheet->setDisplayGridlines(displayGridlines != 0); });
}

int IN_FORM(cvSheetPrintGridlines)(SheetHandle sheet) {
  return guarded([&] { return sheet->printGridlines(); });
}

void IN_FORM(cvSheetSetPrintGridlines)(SheetHandle sheet, int printGridlines) {
  guarded([&] { sheet->setPrintGridlines(printGridlines != 0); });
}

int IN_FORM(cvSheetZoom)(SheetHandle sheet) {
  return guarded([&] { return sheet->zoom(); });
}

void IN_FORM(cvSheetSetZoom)(SheetHandle sheet, int percent) {
  guarded([&] { sheet->setZoom(percent); });
}

int IN_FORM(cvSheetPrintZoom)(SheetHandle sheet) {
  return guarded([&] { return sheet->printZoom(); });
}

void IN_FORM(cvSheetSetPrintZoom)(SheetHandle sheet, int percent) {
  guarded([&] { sheet->setPrintZoom(percent); });
}

int IN_FORM(cvSheetGetPrintFit)(SheetHandle sheet, int* pagesWide, int* pagesHigh) {
  return guarded([&] { return sheet->getPrintFit(pagesWide, pagesHigh); });
}

void IN_FORM(cvSheetSetPrintFit)(SheetHandle sheet, int pagesWide, int pagesHigh) {
  guarded([&] { sheet->setPrintFit(pagesWide, pagesHigh); });
}

int IN_FORM(cvSheetLandscape)(SheetHandle sheet) {
  return guarded([&] { return sheet->landscape(); });
}

void IN_FORM(cvSheetSetLandscape)(SheetHandle sheet, int landscape) {
  guarded([&] { sheet->setLandscape(landscape != 0); });
}

int IN_FORM(cvSheetPaper)(SheetHandle sheet) {
  return guarded([&] { return sheet->paper(); });
}

void IN_FORM(cvSheetSetPaper)(SheetHandle sheet, int paper) {
  guarded([&] { sheet->setPaper(Paper{paper}); });
}

const Ch* IN_FORM(cvSheetHeader)(SheetHandle sheet) {
  return guarded([&] { return sheet->header(); });
}

int IN_FORM(cvSheetSetHeader)(SheetHandle sheet, const Ch* text, double margin) {
  return guarded([&] { return sheet->setHeader(text, margin); });
}

double IN_FORM(cvSheetHeaderMargin)(SheetHandle sheet) {
  return guarded([&] { return sheet->headerMargin(); });
}

const Ch* IN_FORM(cvSheetFooter)(SheetHandle sheet) {
  return guarded([&] { return sheet->footer(); });
}

int IN_FORM(cvSheetSetFooter)(SheetHandle sheet, const Ch* text, double margin) {
  return guarded([&] { return sheet->setFooter(text, margin); });
}

double IN_FORM(cvSheetFooterMargin)(SheetHandle sheet) {
  return guarded([&] { return sheet->footerMargin(); });
}

int IN_FORM(cvSheetHCenter)(SheetHandle sheet) {
  return guarded([&] { return sheet->hCenter(); });
}

void IN_FORM(cvSheetSetHCenter)(SheetHandle sheet, int hCenter) {
  guarded([&] { sheet->setHCenter(hCenter != 0); });
}

int IN_FORM(cvSheetVCenter)(SheetHandle sheet) {
  return guarded([&] { return sheet->vCenter(); });
}

void IN_FORM(cvSheetSetVCenter)(SheetHandle sheet, int vCenter) {
  guarded([&] { sheet->setVCenter(vCenter != 0); });
}

double IN_FORM(cvSheetMarginLeft)(SheetHandle sheet) {
  return guarded([&] { return sheet->marginLeft(); });
}

void IN_FORM(cvSheetSetMarginLeft)(SheetHandle sheet, double margin) {
  guarded([&] { sheet->setMarginLeft(margin); });
}

double IN_FORM(cvSheetMarginRight)(SheetHandle sheet) {
  return guarded([&] { return sheet->marginRight(); });
}

void IN_FORM(cvSheetSetMarginRight)(SheetHandle sheet, double margin) {
  guarded([&] { sheet->setMarginRight(margin); });
}

double IN_FORM(cvSheetMarginTop)(SheetHandle sheet) {
  return guarded([&] { return sheet->marginTop(); });
}

void IN_FORM(cvSheetSetMarginTop)(SheetHandle sheet, double margin) {
  guarded([&] { sheet->setMarginTop(margin); });
}

double IN_FORM(cvSheetMarginBottom)(SheetHandle sheet) {
  return guarded([&] { return sheet->marginBottom(); });
}

void IN_FORM(cvSheetSetMarginBottom)(SheetHandle sheet, double margin) {
  guarded([&] { sheet->setMarginBottom(margin); });
}

int IN_FORM(cvSheetPrintRowCol)(SheetHandle sheet) {
  return guarded([&] { return sheet->printRowCol(); });
}

void IN_FORM(cvSheetSetPrintRowCol)(SheetHandle sheet, int printRowCol) {
  guarded([&] { sheet->setPrintRowCol(printRowCol != 0); });
}

int IN_FORM(cvSheetPrintRepeatRows)(SheetHandle sheet, int* rowFirst, int* rowLast) {
  return guarded([&] { return sheet->printRepeatRows(rowFirst, rowLast); });
}

void IN_FORM(cvSheetSetPrintRepeatRows)(SheetHandle sheet, int rowFirst, int rowLast) {
  guarded([&] { sheet->setPrintRepeatRows(rowFirst, rowLast); });
}

int IN_FORM(cvSheetPrintRepeatCols)(SheetHandle sheet, int* colFirst, int* colLast) {
  return guarded([&] { return sheet->printRepeatCols(colFirst, colLast); });
}

void IN_FORM(cvSheetSetPrintRepeatCols)(SheetHandle sheet, int colFirst, int colLast) {
  guarded([&] { sheet->setPrintRepeatCols(colFirst, colLast); });
}

int IN_FORM(cvSheetPrintArea)(SheetHandle sheet, int* rowFirst, int* rowLast, int* colFirst, int* colLast) {
  return guarded([&] { return sheet->printArea(rowFirst, rowLast, colFirst, colLast); });
}

void IN_FORM(cvSheetSetPrintArea)(SheetHandle sheet, int rowFirst, int rowLast, int colFirst, int colLast) {
  guarded([&] { sheet->setPrintArea(rowFirst, rowLast, colFirst, colLast); });
}

void IN_FORM(cvSheetClearPrintRepeats)(SheetHandle sheet) {
  guarded([&] { sheet->clearPrintRepeats(); });
}

void IN_FORM(cvSheetClearPrintArea)(SheetHandle sheet) {
  guarded([&] { sheet->clearPrintArea(); });
}

int IN_FORM(cvSheetGetNamedRange)(SheetHandle sheet, const Ch* name, int* rowFirst, int* rowLast, int* colFirst,
                                  int* colLast, int scope, int* hidden) {
  return guarded(
      [&] { return sheet->getNamedRange(name, rowFirst, rowLast, colFirst, colLast, scope, IntOutput<bool>(hidden)); });
}

int IN_FORM(cvSheetSetNamedRange)(SheetHandle sheet, const Ch* name, int rowFirst, int rowLast, int colFirst,
                                  int colLast, int scope) {
  return guarded([&] { return sheet->setNamedRange(name, rowFirst, rowLast, colFirst, colLast, scope, false); });
}

int IN_FORM(cvSheetDelNamedRange)(SheetHandle sheet, const Ch* name, int scope) {
  return guarded([&] { return sheet->delNamedRange(name, scope); });
}

int IN_FORM(cvSheetNamedRangeSize)(SheetHandle sheet) {
  return guarded([&] { return sheet->namedRangeSize(); });
}

const Ch* IN_FORM(cvSheetNamedRange)(SheetHandle sheet, int index, int* rowFirst, int* rowLast, int* colFirst,
                                     int* colLast, int* scope, int* hidden) {
  return guarded(
      [&] { return sheet->namedRange(index, rowFirst, rowLast, colFirst, colLast, scope, IntOutput<bool>(hidden)); });
}

int IN_FORM(cvSheetTableSize)(SheetHandle sheet) {
  return guarded([&] { return sheet->tableSize(); });
}

const Ch* IN_FORM(cvSheetTable)(SheetHandle sheet, int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast,
                                int* headerRowCount, int* totalsRowCount) {
  return guarded(
      [&] { return sheet->table(index, rowFirst, rowLast, colFirst, colLast, headerRowCount, totalsRowCount); });
}

int IN_FORM(cvSheetHyperlinkSize)(SheetHandle sheet) {
  return guarded([&] { return sheet->hyperlinkSize(); });
}

const Ch* IN_FORM(cvSheetHyperlink)(SheetHandle sheet, int index, int* rowFirst, int* rowLast, int* colFirst,
                                    int* colLast) {
  return guarded([&] { return sheet->hyperlink(index, rowFirst, rowLast, colFirst, colLast); });
}

int IN_FORM(cvSheetDelHyperlink)(SheetHandle sheet, int index) {
  return guarded([&] { return sheet->delHyperlink(index); });
}

void IN_FORM(cvSheetAddHyperlink)(SheetHandle sheet, const Ch* target, int rowFirst, int rowLast, int colFirst,
                                  int colLast) {
  guarded([&] { sheet->addHyperlink(target, rowFirst, rowLast, colFirst, colLast); });
}

int IN_FORM(cvSheetIsAutoFilter)(SheetHandle sheet) {
  return guarded([&] { return sheet->isAutoFilter(); });
}

AutoFilterHandle IN_FORM(cvSheetAutoFilter)(SheetHandle sheet) {
  return guarded([&] { return sheet->autoFilter(); });
}

void IN_FORM(cvSheetApplyFilter)(SheetHandle sheet) {
  guarded([&] { sheet->applyFilter(); });
}

void IN_FORM(cvSheetRemoveFilter)(SheetHandle sheet) {
  guarded([&] { sheet->removeFilter(); });
}

const Ch* IN_FORM(cvSheetName)(SheetHandle sheet) {
  return guarded([&] { return sheet->name(); });
}

void IN_FORM(cvSheetSetName)(SheetHandle sheet, const Ch* name) {
  guarded([&] { sheet->setName(name); });
}

int IN_FORM(cvSheetProtect)(SheetHandle sheet) {
  return guarded([&] { return sheet->protect(); });
}

void IN_FORM(cvSheetSetProtect)(SheetHandle sheet, int protect) {
  guarded([&] { sheet->setProtect(protect != 0, nullptr, ENHANCEDPROTECTION_DEFAULT); });
}

void IN_FORM(cvSheetSetProtectEx)(SheetHandle sheet, int protect, const Ch* password, int enhancedProtection) {
  guarded([&] { sheet->setProtect(protect != 0, password, EnhancedProtection{enhancedProtection}); });
}

int IN_FORM(cvSheetHidden)(SheetHandle sheet) {
  return guarded([&] { return sheet->hidden(); });
}

int IN_FORM(cvSheetSetHidden)(SheetHandle sheet, int state) {
  return guarded([&] { return sheet->setHidden(SheetState{state}); });
}

void IN_FORM(cvSheetGetTopLeftView)(SheetHandle sheet, int* row, int* col) {
  guarded([&] { sheet->getTopLeftView(row, col); });
}

void IN_FORM(cvSheetSetTopLeftView)(SheetHandle sheet, int row, int col) {
  guarded([&] { sheet->setTopLeftView(row, col); });
}

int IN_FORM(cvSheetRightToLeft)(SheetHandle sheet) {
  return guarded([&] { return sheet->rightToLeft(); });
}

void IN_FORM(cvSheetSetRightToLeft)(SheetHandle sheet, int rightToLeft) {
  guarded([&] { sheet->setRightToLeft(rightToLeft != 0); });
}

void IN_FORM(cvSheetSetAutoFitArea)(SheetHandle sheet, int rowFirst, int colFirst, int rowLast, int colLast) {
  guarded([&] { sheet->setAutoFitArea(rowFirst, colFirst, rowLast, colLast); });
}

void IN_FORM(cvSheetAddrToRowCol)(SheetHandle sheet, const Ch* address, int* row, int* col, int* rowRelative,
                                  int* colRelative) {
  guarded([&] { sheet->addrToRowCol(address, row, col, IntOutput<bool>(rowRelative), IntOutput<bool>(colRelative)); });
}

const Ch* IN_FORM(cvSheetRowColToAddr)(SheetHandle sheet, int row, int col, int rowRelative, int colRelative) {
  return guarded([&] { return sheet->rowColToAddr(row, col, rowRelative > 0, colRelative > 0); });
}

int IN_FORM(cvSheetTabColor)(SheetHandle sheet) {
  return guarded([&] { return sheet->tabColor(); });
}

void IN_FORM(cvSheetSetTabColor)(SheetHandle sheet, int color) {
  guarded([&] { sheet->setTabColor(Color{color}); });
}

int IN_FORM(cvSheetGetTabRgbColor)(SheetHandle sheet, int* red, int* green, int* blue) {
  return guarded([&] { return sheet->getTabColor(red, green, blue); });
}

void IN_FORM(cvSheetSetTabRgbColor)(SheetHandle sheet, int red, int green, int blue) {
  guarded([&] { sheet->setTabColor(red, green, blue); });
}

int IN_FORM(cvSheetAddIgnoredError)(SheetHandle sheet, int rowFirst, int colFirst, int rowLast, int colLast,
                                    int errors) {
  return guarded([&] { return sheet->addIgnoredError(rowFirst, colFirst, rowLast, colLast, IgnoredError{errors}); });
}

void IN_FORM(cvSheetAddDataValidation)(SheetHandle sheet, int type, int op, int rowFirst, int rowLast, int colFirst,
                                       int colLast, const Ch* value1, const Ch* value2) {
  guarded([&] {
    sheet->addDataValidation(DataValidationType{type}, DataValidationOperator{op}, rowFirst, rowLast, colFirst, colLast,
                             value1, value2, true, false, true, true, nullptr, nullptr, nullptr, nullptr,
                             DATAVALIDATIONERRORSTYLE_STOP);
  });
}

void IN_FORM(cvSheetAddDataValidationEx)(SheetHandle sheet, int type, int op, int rowFirst, int rowLast, int colFirst,
                                         int colLast, const Ch* value1, const Ch* value2, int allowBlank,
                                         int hideDropDown, int showInputMessage, int showErrorMessage,
                                         const Ch* promptTitle, const Ch* prompt, const Ch* errorTitle, const Ch* error,
                                         int errorStyle) {
  guarded([&] {
    sheet->addDataValidation(DataValidationType{type}, DataValidationOperator{op}, rowFirst, rowLast, colFirst, colLast,
                             value1, value2, allowBlank > 0, hideDropDown > 0, showInputMessage > 0,
                             showErrorMessage > 0, promptTitle, prompt, errorTitle, error,
                             DataValidationErrorStyle{errorStyle});
  });
}

void IN_FORM(cvSheetAddDataValidationDouble)(SheetHandle sheet, int type, int op, int rowFirst, int rowLast,
                                             int colFirst, int colLast, double value1, double value2) {
  guarded([&] {
    sheet->addDataValidationDouble(DataValidationType{type}, DataValidationOperator{op}, rowFirst, rowLast, colFirst,
                                   colLast, value1, value2, true, false, true, true, nullptr, nullptr, nullptr, nullptr,
                                   DATAVALIDATIONERRORSTYLE_STOP);
  });
}

void IN_FORM(cvSheetAddDataValidationDoubleEx)(SheetHandle sheet, int type, int op, int rowFirst, int rowLast,
                                               int colFirst, int colLast, double value1, double value2, int allowBlank,
                                               int hideDropDown, int showInputMessage, int showErrorMessage,
                                               const Ch* promptTitle, const Ch* prompt, const Ch* errorTitle,
                                               const Ch* error, int errorStyle) {
  guarded([&] {
    sheet->addDataValidationDouble(DataValidationType{type}, DataValidationOperator{op}, rowFirst, rowLast, colFirst,
                                   colLast, value1, value2, allowBlank > 0, hideDropDown > 0, showInputMessage > 0,
                                   showErrorMessage > 0, promptTitle, prompt, errorTitle, error,
                                   DataValidationErrorStyle{errorStyle});
  });
}

void IN_FORM(cvSheetRemoveDataValidations)(SheetHandle sheet) {
  guarded([&] { sheet->removeDataValidations(); });
}

int IN_FORM(cvSheetFormControlSize)(SheetHandle sheet) {
  return guarded([&] { return sheet->formControlSize(); });
}

FormControlHandle IN_FORM(cvSheetFormControl)(SheetHandle sheet, int index) {
  return guarded([&] { return sheet->formControl(index); });
}

ConditionalFormattingHandle IN_FORM(cvSheetAddConditionalFormatting)(SheetHandle sheet) {
  return guarded([&] { return sheet->addConditionalFormatting(); });
}

int IN_FORM(cvSheetGetActiveCell)(SheetHandle sheet, int* row, int* col) {
  return guarded([&] { return sheet->getActiveCell(row, col); });
}

void IN_FORM(cvSheetSetActiveCell)(SheetHandle sheet, int row, int col) {
  guarded([&] { sheet->setActiveCell(row, col); });
}

const Ch* IN_FORM(cvSheetSelectionRange)(SheetHandle sheet) {
  return guarded([&] { return sheet->selectionRange(); });
}

void IN_FORM(cvSheetAddSelectionRange)(SheetHandle sheet, const Ch* range) {
  guarded([&] { sheet->addSelectionRange(range); });
}

void IN_FORM(cvSheetRemoveSelection)(SheetHandle sheet) {
  guarded([&] { sheet->removeSelection(); });
}

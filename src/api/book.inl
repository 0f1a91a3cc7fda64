// The cvBook functions; compiled once for each form.

int IN_FORM(cvBookLoad)(BookHandle book, const Ch* filename) {
  return guarded([&] { return book->load(filename, nullptr); });
}

int IN_FORM(cvBookLoadUsingTempFile)(BookHandle book, const Ch* filename, const Ch* tempFile) {
  return guarded([&] { return book->load(filename, tempFile); });
}

int IN_FORM(cvBookLoadPartially)(BookHandle book, const Ch* filename, int sheetIndex, int rowFirst, int rowLast) {
  return guarded([&] { return book->loadPartially(filename, sheetIndex, rowFirst, rowLast, nullptr); });
}

int IN_FORM(cvBookLoadPartiallyUsingTempFile)(BookHandle book, const Ch* filename, int sheetIndex, int rowFirst,
                                              int rowLast, const Ch* tempFile) {
  return guarded([&] { return book->loadPartially(filename, sheetIndex, rowFirst, rowLast, tempFile); });
}

int IN_FORM(cvBookLoadWithoutEmptyCells)(BookHandle book, const Ch* filename) {
  return guarded([&] { return book->loadWithoutEmptyCells(filename); });
}

int IN_FORM(cvBookLoadInfo)(BookHandle book, const Ch* filename) {
  return guarded([&] { return book->loadInfo(filename); });
}

int IN_FORM(cvBookSave)(BookHandle book, const Ch* filename) {
  return guarded([&] { return book->save(filename, false); });
}

int IN_FORM(cvBookSaveUsingTempFile)(BookHandle book, const Ch* filename, int useTempFile) {
  return guarded([&] { return book->save(filename, useTempFile > 0); });
}

int IN_FORM(cvBookLoadRaw)(BookHandle book, const char* data, unsigned int size) {
  return guarded([&] { return book->loadRaw(data, size, -1, -1, -1); });
}

int IN_FORM(cvBookLoadRawPartially)(BookHandle book, const char* data, unsigned int size, int sheetIndex, int rowFirst,
                                    int rowLast) {
  return guarded([&] { return book->loadRaw(data, size, sheetIndex, rowFirst, rowLast); });
}

int IN_FORM(cvBookSaveRaw)(BookHandle book, const char** data, unsigned int* size) {
  return guarded([&] { return book->saveRaw(data, size); });
}

SheetHandle IN_FORM(cvBookAddSheet)(BookHandle book, const Ch* name, SheetHandle initSheet) {
  return guarded([&] { return book->addSheet(name, initSheet); });
}

SheetHandle IN_FORM(cvBookInsertSheet)(BookHandle book, int index, const Ch* name, SheetHandle initSheet) {
  return guarded([&] { return book->insertSheet(index, name, initSheet); });
}

SheetHandle IN_FORM(cvBookGetSheet)(BookHandle book, int index) {
  return guarded([&] { return book->getSheet(index); });
}

const Ch* IN_FORM(cvBookGetSheetName)(BookHandle book, int index) {
  return guarded([&] { return book->getSheetName(index); });
}

int IN_FORM(cvBookSheetType)(BookHandle book, int index) {
  return guarded([&] { return book->sheetType(index); });
}

int IN_FORM(cvBookMoveSheet)(BookHandle book, int srcIndex, int dstIndex) {
  return guarded([&] { return book->moveSheet(srcIndex, dstIndex); });
}

int IN_FORM(cvBookDelSheet)(BookHandle book, int index) {
  return guarded([&] { return book->delSheet(index); });
}

int IN_FORM(cvBookSheetCount)(BookHandle book) {
  return guarded([&] { return book->sheetCount(); });
}

FormatHandle IN_FORM(cvBookAddFormat)(BookHandle book, FormatHandle initFormat) {
  return guarded([&] { return book->addFormat(initFormat); });
}

FontHandle IN_FORM(cvBookAddFont)(BookHandle book, FontHandle initFont) {
  return guarded([&] { return book->addFont(initFont); });
}

RichStringHandle IN_FORM(cvBookAddRichString)(BookHandle book) {
  return guarded([&] { return book->addRichString(); });
}

int IN_FORM(cvBookAddCustomNumFormat)(BookHandle book, const Ch* code) {
  return guarded([&] { return book->addCustomNumFormat(code); });
}

const Ch* IN_FORM(cvBookCustomNumFormat)(BookHandle book, int numFormat) {
  return guarded([&] { return book->customNumFormat(numFormat); });
}

FormatHandle IN_FORM(cvBookFormat)(BookHandle book, int index) {
  return guarded([&] { return book->format(index); });
}

int IN_FORM(cvBookFormatSize)(BookHandle book) {
  return guarded([&] { return book->formatSize(); });
}

FontHandle IN_FORM(cvBookFont)(BookHandle book, int index) {
  return guarded([&] { return book->font(index); });
}

int IN_FORM(cvBookFontSize)(BookHandle book) {
  return guarded([&] { return book->fontSize(); });
}

ConditionalFormatHandle IN_FORM(cvBookAddConditionalFormat)(BookHandle book) {
  return guarded([&] { return book->addConditionalFormat(); });
}

double IN_FORM(cvBookDatePack)(BookHandle book, int year, int month, int day, int hour, int minute, int second,
                               int msec) {
  return guarded([&] { return book->datePack(year, month, day, hour, minute, second, msec); });
}

int IN_FORM(cvBookDateUnpack)(BookHandle book, double value, int* year, int* month, int* day, int* hour, int* minute,
                              int* second, int* msec) {
  return guarded([&] { return book->dateUnpack(value, year, month, day, hour, minute, second, msec); });
}

int IN_FORM(cvBookColorPack)(BookHandle book, int red, int green, int blue) {
  return guarded([&] { return book->colorPack(red, green, blue); });
}

void IN_FORM(cvBookColorUnpack)(BookHandle book, int color, int* red, int* green, int* blue) {
  guarded([&] { book->colorUnpack(Color{color}, red, green, blue); });
}

int IN_FORM(cvBookActiveSheet)(BookHandle book) {
  return guarded([&] { return book->activeSheet(); });
}

void IN_FORM(cvBookSetActiveSheet)(BookHandle book, int index) {
  guarded([&] { book->setActiveSheet(index); });
}

int IN_FORM(cvBookPictureSize)(BookHandle book) {
  return guarded([&] { return book->pictureSize(); });
}

int IN_FORM(cvBookGetPicture)(BookHandle book, int index, const char** data, unsigned int* size) {
  return guarded([&] { return book->getPicture(index, data, size); });
}

int IN_FORM(cvBookAddPicture)(BookHandle book, const Ch* filename) {
  return guarded([&] { return book->addPicture(filename); });
}

int IN_FORM(cvBookAddPicture2)(BookHandle book, const char* data, unsigned int size) {
  return guarded([&] { return book->addPicture2(data, size); });
}

int IN_FORM(cvBookAddPictureAsLink)(BookHandle book, const Ch* filename, int insert) {
  return guarded([&] { return book->addPictureAsLink(filename, insert != 0); });
}

const Ch* IN_FORM(cvBookDefaultFont)(BookHandle book, int* size) {
  return guarded([&] { return book->defaultFont(size); });
}

void IN_FORM(cvBookSetDefaultFont)(BookHandle book, const Ch* fontName, int size) {
  guarded([&] { book->setDefaultFont(fontName, size); });
}

int IN_FORM(cvBookRefR1C1)(BookHandle book) {
  return guarded([&] { return book->refR1C1(); });
}

void IN_FORM(cvBookSetRefR1C1)(BookHandle book, int refR1C1) {
  guarded([&] { book->setRefR1C1(refR1C1 != 0); });
}

int IN_FORM(cvBookRgbMode)(BookHandle book) {
  return guarded([&] { return book->rgbMode(); });
}

void IN_FORM(cvBookSetRgbMode)(BookHandle book, int rgbMode) {
  guarded([&] { book->setRgbMode(rgbMode != 0); });
}

int IN_FORM(cvBookCalcMode)(BookHandle book) {
  return guarded([&] { return book->calcMode(); });
}

void IN_FORM(cvBookSetCalcMode)(BookHandle book, int mode) {
  guarded([&] { book->setCalcMode(CalcModeType{mode}); });
}

int IN_FORM(cvBookVersion)(BookHandle book) {
  return guarded([&] { return book->version(); });
}

int IN_FORM(cvBookBiffVersion)(BookHandle book) {
  return guarded([&] { return book->biffVersion(); });
}

int IN_FORM(cvBookIsDate1904)(BookHandle book) {
  return guarded([&] { return book->isDate1904(); });
}

void IN_FORM(cvBookSetDate1904)(BookHandle book, int date1904) {
  guarded([&] { book->setDate1904(date1904 != 0); });
}

int IN_FORM(cvBookIsTemplate)(BookHandle book) {
  return guarded([&] { return book->isTemplate(); });
}

void IN_FORM(cvBookSetTemplate)(BookHandle book, int isTemplate) {
  guarded([&] { book->setTemplate(isTemplate != 0); });
}

int IN_FORM(cvBookIsWriteProtected)(BookHandle book) {
  return guarded([&] { return book->isWriteProtected(); });
}

int IN_FORM(cvBookSetLocale)(BookHandle book, const char* locale) {
  return guarded([&] { return book->setLocale(locale); });
}

const char* IN_FORM(cvBookErrorMessage)(BookHandle book) {
  return guarded([&] { return book->errorMessage(); });
}

void IN_FORM(cvBookRelease)(BookHandle book) {
  guarded([&] { book->release(); });
}

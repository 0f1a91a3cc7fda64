/*
 * Puts a binary workbook behind the public interface, for one character type at a time. The object
 * owns the context, the book and the handles, each built on the one before. A load replaces the
 * whole book through its owning pointer, while the context with its message stays. The method
 * bodies are in `.inl` files, so code that includes this header relies on the two instantiations
 * declared at its end.
 */
#pragma once

#include <celvo/celvo.hpp>

#include "biff/book/book_loader.h"
#include "biff/book/handles.h"
#include "common/xstring.h"

namespace celvo::biff {

/// The boundary of a binary book: converts text, catches, stores the message and delegates.
template <class Ch>
class BookImplT final : public IBookT<Ch> {
 public:
  BookImplT() : book_(Book::create(context_)), handles_(book_) {}

  // operations/files.inl
  bool load(const Ch* filename, const Ch* tempFile) override;
  bool loadSheet(const Ch* filename, int sheetIndex, const Ch* tempFile) override;
  bool loadPartially(const Ch* filename, int sheetIndex, int rowFirst, int rowLast, const Ch* tempFile) override;
  bool loadWithoutEmptyCells(const Ch* filename) override;
  bool loadInfo(const Ch* filename) override;
  bool loadRaw(const char* data, unsigned int size, int sheetIndex, int rowFirst, int rowLast) override;
  bool save(const Ch* filename, bool useTempFile) override;
  // `data` points into `rawBuffer_`, so it lasts no longer than that buffer's content.
  bool saveRaw(const char** data, unsigned int* size) override;

  // operations/sheets.inl
  ISheetT<Ch>* addSheet(const Ch* name, ISheetT<Ch>* initSheet) override;
  ISheetT<Ch>* insertSheet(int index, const Ch* name, ISheetT<Ch>* initSheet) override;
  ISheetT<Ch>* getSheet(int index) const override;
  const Ch* getSheetName(int index) const override;
  int sheetType(int index) const override;
  bool moveSheet(int srcIndex, int dstIndex) override;
  bool delSheet(int index) override;
  int sheetCount() const override;
  int activeSheet() const override;
  void setActiveSheet(int index) override;

  // operations/styles.inl
  IFormatT<Ch>* addFormat(IFormatT<Ch>* initFormat) override;
  IFontT<Ch>* addFont(IFontT<Ch>* initFont) override;
  IRichStringT<Ch>* addRichString() override;
  int addCustomNumFormat(const Ch* code) override;
  const Ch* customNumFormat(int numFormat) override;
  IFormatT<Ch>* format(int index) override;
  int formatSize() override;
  IFontT<Ch>* font(int index) override;
  int fontSize() override;
  IConditionalFormatT<Ch>* addConditionalFormat() override;
  const Ch* defaultFont(int* size) override;
  void setDefaultFont(const Ch* fontName, int size) override;
  Color colorPack(int red, int green, int blue) override;
  void colorUnpack(Color color, int* red, int* green, int* blue) override;
  bool rgbMode() override;
  void setRgbMode(bool rgbMode) override;

  // operations/pictures.inl
  int pictureSize() const override;
  int getPicture(int index, const char** data, unsigned int* size) const override;
  int addPicture(const Ch* filename) override;
  int addPicture2(const char* data, unsigned int size) override;
  int addPictureAsLink(const Ch* filename, bool insert) override;

  // operations/settings.inl
  double datePack(int year, int month, int day, int hour, int minute, int second, int msec) override;
  bool dateUnpack(double value, int* year, int* month, int* day, int* hour, int* minute, int* second,
                  int* msec) override;
  bool refR1C1() const override;
  void setRefR1C1(bool refR1C1) override;
  CalcModeType calcMode() const override;
  void setCalcMode(CalcModeType mode) override;
  int version() const override;
  int biffVersion() const override;
  bool isDate1904() const override;
  void setDate1904(bool date1904) override;
  bool isTemplate() const override;
  void setTemplate(bool isTemplate) override;
  bool isWriteProtected() const override;
  bool setLocale(const char* locale) override;
  const char* errorMessage() const override;
  void release() override;

 private:
  // Const methods can store an error too, since `context_` is mutable.
  Message& message() const { return context_.message(); }
  // Inside the class this name hides the free `loadFile` of book_loader.h, which has to be called
  // with its namespace.
  bool loadFile(const Ch* filename, const LoadOptions& options);

  // Must stay the first of these members: the book keeps a reference to it, so it has to be built
  // before the book and destroyed after it.
  mutable BookContext context_;
  // The loaders put another `Book` in here, even when they fail, so no reference into the old one
  // may be held across a load.
  std::unique_ptr<Book> book_;
  // Built on the owning pointer, which cannot be copied, rather than on the `Book` of the moment.
  // It is destroyed before the book.
  mutable Handles<Ch> handles_;
  mutable XString nameBuffer_;
  Bytes rawBuffer_;  ///< What the last `saveRaw` handed out.
};

// Keeps other units from instantiating the class themselves. A further character type needs a line
// here and its counterpart in book_impl.cpp.
extern template class BookImplT<char>;
extern template class BookImplT<wchar_t>;

}  // namespace celvo::biff

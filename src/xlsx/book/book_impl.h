/*
 * Puts the public workbook interface on top of Book for both character types. A method such as
 * setLocale hands its work to message().report as a lambda, together with the value to return on
 * failure, and the caller then finds the reason in errorMessage. Text and bytes that must outlast
 * a call are held in members, so they last no longer than this object.
 */
#pragma once

#include <celvo/celvo.hpp>
#include <string>

#include "common/book_context.h"
#include "common/xstring.h"
#include "xlsx/book/book.h"

namespace celvo::xlsx {

/// The boundary of an XML book: converts text, catches, stores the message and delegates. One object serves both
/// flavours, since the book takes the flavour of whatever it loads; its locale and message outlive every load.
template <class Ch>
class XMLBookImplT final : public IBookT<Ch> {
 public:
  // Gives errorMessage its ok state before the first call.
  XMLBookImplT() { message().setOk(); }

  // operations/files.inl
  bool load(const Ch* filename, const Ch* tempFile) override;
  bool loadSheet(const Ch* filename, int sheetIndex, const Ch* tempFile) override;
  bool loadPartially(const Ch* filename, int sheetIndex, int rowFirst, int rowLast, const Ch* tempFile) override;
  bool loadWithoutEmptyCells(const Ch* filename) override;
  bool loadInfo(const Ch* filename) override;
  bool loadRaw(const char* data, unsigned int size, int sheetIndex, int rowFirst, int rowLast) override;
  bool save(const Ch* filename, bool useTempFile) override;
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

  // operations/pictures.inl
  int pictureSize() const override;
  int getPicture(int index, const char** data, unsigned int* size) const override;
  int addPicture(const Ch* filename) override;
  int addPicture2(const char* data, unsigned int size) override;
  int addPictureAsLink(const Ch* filename, bool insert) override;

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
  Color colorPack(int red, int green, int blue) override;
  void colorUnpack(Color color, int* red, int* green, int* blue) override;
  const Ch* defaultFont(int* size) override;
  void setDefaultFont(const Ch* fontName, int size) override;
  bool rgbMode() override;
  void setRgbMode(bool rgbMode) override;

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

  // The result is true unless the locale throws; false is what report gives back then.
  bool setLocale(const char* locale) override {
    return message().report(false, [&] {
      context_.locale().setLocale(locale);
      return true;
    });
  }
  const char* errorMessage() const override { return message().c_str(); }
  // The object must come from new, and neither it nor the pointers into it may be used afterwards.
  void release() override { delete this; }

 private:
  // Const, because const methods such as getSheet must be able to store a failure too; context_ is
  // mutable for this.
  Message& message() const { return context_.message(); }
  bool loadFile(const Ch* filename, const Ch* tempFile, LoadOptions options);

  // Declared before book_, which keeps a reference to it: members are built in this order and
  // destroyed in reverse, so the context is there for the book's whole life.
  mutable BookContext context_;
  mutable Book book_{context_};
  /// The bytes that the last saveRaw handed out.
  std::string rawBuffer_;
  // Keeps the text behind the pointer that the const getSheetName returns, which has to outlive
  // the call.
  mutable XString sheetNameText_;
};

// Keeps other sources from instantiating the class themselves; book_impl.cpp includes the bodies
// from the operations files and holds the two explicit instantiations.
extern template class XMLBookImplT<char>;
extern template class XMLBookImplT<wchar_t>;

}  // namespace celvo::xlsx

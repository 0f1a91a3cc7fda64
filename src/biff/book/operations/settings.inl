// Dates, settings and facts of the whole book.

#include "biff/book/book_impl.h"
#include "common/excel_util.h"
#include "common/version.h"

namespace celvo::biff {

template <class Ch>
double BookImplT<Ch>::datePack(int year, int month, int day, int hour, int minute, int second, int msec) {
  return message().report(0.0, [&] {
    return ExcelUtil::datePack({year, month, day, hour, minute, second, msec}, isDate1904());
  });
}

template <class Ch>
bool BookImplT<Ch>::dateUnpack(double value, int* year, int* month, int* day, int* hour, int* minute, int* second,
                               int* msec) {
  return message().report(
      false, [&] { return ExcelUtil::dateUnpack(value, year, month, day, hour, minute, second, msec, isDate1904()); });
}

template <class Ch>
bool BookImplT<Ch>::refR1C1() const {
  message().setOk();
  return book_->refR1C1();
}

template <class Ch>
void BookImplT<Ch>::setRefR1C1(bool refR1C1) {
  message().setOk();
  book_->setRefR1C1(refR1C1);
}

template <class Ch>
CalcModeType BookImplT<Ch>::calcMode() const {
  message().setOk();
  return book_->calcMode();
}

template <class Ch>
void BookImplT<Ch>::setCalcMode(CalcModeType mode) {
  message().setOk();
  book_->setCalcMode(mode);
}

template <class Ch>
int BookImplT<Ch>::version() const {
  return libraryVersion;
}

template <class Ch>
int BookImplT<Ch>::biffVersion() const {
  return book_->globals().bof.vers;
}

template <class Ch>
bool BookImplT<Ch>::isDate1904() const {
  return book_->isDate1904();
}

template <class Ch>
void BookImplT<Ch>::setDate1904(bool date1904) {
  book_->globals().date1904.value = date1904;
}

template <class Ch>
bool BookImplT<Ch>::isTemplate() const {
  return book_->globals().templateFlag;
}

template <class Ch>
void BookImplT<Ch>::setTemplate(bool isTemplate) {
  book_->setTemplate(isTemplate);
}

template <class Ch>
bool BookImplT<Ch>::isWriteProtected() const {
  return book_->globals().writeProtected;
}

template <class Ch>
bool BookImplT<Ch>::setLocale(const char* locale) {
  return message().report(false, [&] {
    std::is_same_v<Ch, char> ? context_.locale().setLocale(locale) : context_.locale().setSystemLocale(locale);
    return true;
  });
}

template <class Ch>
const char* BookImplT<Ch>::errorMessage() const {
  return message().c_str();
}

template <class Ch>
void BookImplT<Ch>::release() {
  delete this;
}

}  // namespace celvo::biff

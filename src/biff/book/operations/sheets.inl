// The list of sheets.

#include "biff/book/book_impl.h"

namespace celvo::biff {

template <class Ch>
ISheetT<Ch>* BookImplT<Ch>::addSheet(const Ch* name, ISheetT<Ch>* initSheet) {
  return message().report(nullptr, [&] {
    book_->sheets().checkComplete();
    return insertSheet(book_->sheets().sheetCount(), name, initSheet);
  });
}

template <class Ch>
ISheetT<Ch>* BookImplT<Ch>::insertSheet(int index, const Ch* name, ISheetT<Ch>* initSheet) {
  return message().report(nullptr, [&] {
    if (index < 0 || index > book_->sheets().loadedCount()) throw cverror(messages::indexOutOfRange);
    book_->sheets().checkComplete();
    if (!name) throw cverror(messages::nullSheetName);
    const Sheet* source = initSheet ? &handles_.sheetOf(initSheet) : nullptr;
    return handles_.insertSheet(index, book_->sheets().checkedName(context_.text(name)), source);
  });
}

template <class Ch>
ISheetT<Ch>* BookImplT<Ch>::getSheet(int index) const {
  return message().report(nullptr, [&] { return handles_.sheet(book_->sheets().sheet(index)); });
}

template <class Ch>
const Ch* BookImplT<Ch>::getSheetName(int index) const {
  return message().report(nullptr, [&] { return nameBuffer_.assign<Ch>(book_->sheets().sheetName(index)); });
}

template <class Ch>
int BookImplT<Ch>::sheetType(int index) const {
  return message().report(SHEETTYPE_UNKNOWN, [&] { return book_->sheetType(index); });
}

template <class Ch>
bool BookImplT<Ch>::moveSheet(int srcIndex, int dstIndex) {
  return message().report(false, [&] {
    book_->moveSheet(srcIndex, dstIndex);
    return true;
  });
}

template <class Ch>
bool BookImplT<Ch>::delSheet(int index) {
  return message().report(false, [&] {
    const Sheet* sheet = &book_->sheets().sheet(index);
    book_->delSheet(index);
    handles_.forget(sheet);
    return true;
  });
}

template <class Ch>
int BookImplT<Ch>::sheetCount() const {
  message().setOk();
  return book_->sheets().sheetCount();
}

template <class Ch>
int BookImplT<Ch>::activeSheet() const {
  return book_->sheets().activeSheet();
}

template <class Ch>
void BookImplT<Ch>::setActiveSheet(int index) {
  message().report([&] { book_->sheets().activate(index); });
}

}  // namespace celvo::biff

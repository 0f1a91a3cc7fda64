#include "xlsx/package/package_errors.h"
#include "xlsx/sheet/sheet_impl.h"

namespace celvo::xlsx {

template <class Ch>
ISheetT<Ch>* XMLBookImplT<Ch>::addSheet(const Ch* name, ISheetT<Ch>* initSheet) {
  return insertSheet(sheetCount(), name, initSheet);
}

template <class Ch>
ISheetT<Ch>* XMLBookImplT<Ch>::insertSheet(int index, const Ch* name, ISheetT<Ch>* initSheet) {
  return message().report(nullptr, [&]() -> ISheetT<Ch>* {
    SheetList& sheets = book_.sheets();
    sheets.checkInsertionPoint(index);
    if (!name) throw cverror(messages::nullSheetName);
    const std::optional<int> source = initSheet ? sheets.indexOfHandle<XMLSheetImplT<Ch>>(initSheet) : std::nullopt;
    if (initSheet && !source) throw cverror(messages::noSheetPart);
    return &sheets.insertSheet<XMLSheetImplT<Ch>>(index, context_.text(name), source);
  });
}

template <class Ch>
ISheetT<Ch>* XMLBookImplT<Ch>::getSheet(int index) const {
  return message().report(nullptr,
                          [&]() -> ISheetT<Ch>* { return &book_.sheets().template handle<XMLSheetImplT<Ch>>(index); });
}

template <class Ch>
const Ch* XMLBookImplT<Ch>::getSheetName(int index) const {
  return message().report(nullptr, [&] {
    if (index < 0 || index >= sheetCount()) throw cverror("sheet index is out of range");
    return sheetNameText_.assign<Ch>(book_.sheets().name(index));
  });
}

template <class Ch>
int XMLBookImplT<Ch>::sheetType(int index) const {
  return message().report(SHEETTYPE_UNKNOWN, [&] { return book_.sheets().sheetType(index); });
}

template <class Ch>
bool XMLBookImplT<Ch>::moveSheet(int srcIndex, int dstIndex) {
  return message().guard(false, [&] {
    book_.sheets().moveSheet(srcIndex, dstIndex);
    return true;
  });
}

template <class Ch>
bool XMLBookImplT<Ch>::delSheet(int index) {
  return message().report(false, [&] {
    book_.sheets().delSheet(index);
    return true;
  });
}

template <class Ch>
int XMLBookImplT<Ch>::sheetCount() const {
  return book_.sheets().count();
}

template <class Ch>
int XMLBookImplT<Ch>::activeSheet() const {
  return book_.sheets().activeSheet();
}

template <class Ch>
void XMLBookImplT<Ch>::setActiveSheet(int index) {
  message().report([&] { book_.sheets().activate(index); });
}

}  // namespace celvo::xlsx

#include "biff/book/book.h"
#include "biff/sheet/named_ranges.h"
#include "biff/sheet/print_ranges.h"

namespace celvo::biff {

/// `View` is `NamedRanges` or `PrintRanges`.
template <class View>
static View namesOf(Sheet& sheet) {
  return View(sheet.book().names(), sheet.book().sheets().indexOf(sheet));
}

template <class Ch>
bool SheetImplT<Ch>::printRepeatRows(int* rowFirst, int* rowLast) {
  return message().report(false, [&] {
    namesOf<PrintRanges>(sheet_).repeatRows().output(rowFirst, rowLast, nullptr, nullptr);
    return true;
  });
}

template <class Ch>
void SheetImplT<Ch>::setPrintRepeatRows(int rowFirst, int rowLast) {
  message().report([&] { namesOf<PrintRanges>(sheet_).setRepeatRows(rowFirst, rowLast); });
}

template <class Ch>
bool SheetImplT<Ch>::printRepeatCols(int* colFirst, int* colLast) {
  return message().report(false, [&] {
    namesOf<PrintRanges>(sheet_).repeatCols().output(nullptr, nullptr, colFirst, colLast);
    return true;
  });
}

template <class Ch>
void SheetImplT<Ch>::setPrintRepeatCols(int colFirst, int colLast) {
  message().report([&] { namesOf<PrintRanges>(sheet_).setRepeatCols(colFirst, colLast); });
}

template <class Ch>
bool SheetImplT<Ch>::printArea(int* rowFirst, int* rowLast, int* colFirst, int* colLast) {
  return message().report(false, [&] {
    namesOf<PrintRanges>(sheet_).area().output(rowFirst, rowLast, colFirst, colLast);
    return true;
  });
}

template <class Ch>
void SheetImplT<Ch>::setPrintArea(int rowFirst, int rowLast, int colFirst, int colLast) {
  message().report([&] { namesOf<PrintRanges>(sheet_).setArea({rowFirst, rowLast, colFirst, colLast}); });
}

template <class Ch>
void SheetImplT<Ch>::clearPrintRepeats() {
  message().report([&] { namesOf<PrintRanges>(sheet_).clearRepeats(); });
}

template <class Ch>
void SheetImplT<Ch>::clearPrintArea() {
  message().report([&] { namesOf<PrintRanges>(sheet_).clearArea(); });
}

template <class Ch>
bool SheetImplT<Ch>::getNamedRange(const Ch* name, int* rowFirst, int* rowLast, int* colFirst, int* colLast, int scope,
                                   bool* hidden) {
  return message().report(false, [&] {
    const NamedRange found = namesOf<NamedRanges>(sheet_).get(context_.text(name), scope);
    found.range.output(rowFirst, rowLast, colFirst, colLast);
    setOutput(hidden, found.hidden);
    return true;
  });
}

template <class Ch>
bool SheetImplT<Ch>::setNamedRange(const Ch* name, int rowFirst, int rowLast, int colFirst, int colLast, int scope,
                                   bool hidden) {
  return message().report(false, [&] {
    namesOf<NamedRanges>(sheet_).set(context_.text(name), {rowFirst, rowLast, colFirst, colLast}, scope, hidden);
    return true;
  });
}

template <class Ch>
bool SheetImplT<Ch>::delNamedRange(const Ch* name, int scope) {
  return message().report(false, [&] {
    namesOf<NamedRanges>(sheet_).remove(context_.text(name), scope);
    return true;
  });
}

template <class Ch>
int SheetImplT<Ch>::namedRangeSize() const {
  return message().report(0, [&] { return namesOf<NamedRanges>(sheet_).size(); });
}

template <class Ch>
const Ch* SheetImplT<Ch>::namedRange(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast, int* scope,
                                     bool* hidden) {
  return message().report(nullptr, [&] {
    const NamedRange found = namesOf<NamedRanges>(sheet_).at(index);
    const Ch* name = textBuffer_.assign<Ch>(found.name);
    found.range.output(rowFirst, rowLast, colFirst, colLast);
    setOutput(scope, found.scope);
    setOutput(hidden, found.hidden);
    return name;
  });
}

}  // namespace celvo::biff

namespace celvo::xlsx {

template <class Ch>
bool XMLSheetImplT<Ch>::printRepeatRows(int* rowFirst, int* rowLast) {
  return message().report(false, [&] {
    sheet_.namedRanges().printTitles(Axis::rows).output(rowFirst, rowLast, nullptr, nullptr);
    return true;
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::setPrintRepeatRows(int rowFirst, int rowLast) {
  message().report([&] { sheet_.namedRanges().setPrintTitles(Axis::rows, rowFirst, rowLast); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::printRepeatCols(int* colFirst, int* colLast) {
  return message().report(false, [&] {
    sheet_.namedRanges().printTitles(Axis::cols).output(nullptr, nullptr, colFirst, colLast);
    return true;
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::setPrintRepeatCols(int colFirst, int colLast) {
  message().report([&] { sheet_.namedRanges().setPrintTitles(Axis::cols, colFirst, colLast); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::printArea(int* rowFirst, int* rowLast, int* colFirst, int* colLast) {
  return message().report(false, [&] {
    sheet_.namedRanges().printArea().output(rowFirst, rowLast, colFirst, colLast);
    return true;
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::setPrintArea(int rowFirst, int rowLast, int colFirst, int colLast) {
  message().report([&] { sheet_.namedRanges().setPrintArea({rowFirst, rowLast, colFirst, colLast}); });
}

template <class Ch>
void XMLSheetImplT<Ch>::clearPrintRepeats() {
  message().report([&] { sheet_.namedRanges().clearPrintTitles(); });
}

template <class Ch>
void XMLSheetImplT<Ch>::clearPrintArea() {
  message().report([&] { sheet_.namedRanges().clearPrintArea(); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::getNamedRange(const Ch* name, int* rowFirst, int* rowLast, int* colFirst, int* colLast,
                                      int scope, bool* hidden) {
  return message().report(false, [&] {
    const NamedRange found = sheet_.namedRanges().get(context_.text(name), scope);
    found.range.output(rowFirst, rowLast, colFirst, colLast);
    setOutput(hidden, found.hidden);
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::setNamedRange(const Ch* name, int rowFirst, int rowLast, int colFirst, int colLast, int scope,
                                      bool hidden) {
  return message().report(false, [&] {
    sheet_.namedRanges().set(context_.text(name), {rowFirst, rowLast, colFirst, colLast}, scope, hidden);
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::delNamedRange(const Ch* name, int scope) {
  return message().report(false, [&] {
    if (!sheet_.namedRanges().remove(context_.text(name), scope)) throw cverror("named range not found");
    return true;
  });
}

template <class Ch>
int XMLSheetImplT<Ch>::namedRangeSize() const {
  return message().report(0, [&] { return sheet_.namedRanges().size(); });
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::namedRange(int index, int* rowFirst, int* rowLast, int* colFirst, int* colLast, int* scope,
                                        bool* hidden) {
  return message().report(nullptr, [&] {
    const NamedRange found = sheet_.namedRanges().at(index);
    found.range.output(rowFirst, rowLast, colFirst, colLast);
    setOutput(scope, found.scope);
    setOutput(hidden, found.hidden);
    return textBuffer_.assign<Ch>(found.name);
  });
}

}  // namespace celvo::xlsx

namespace celvo::biff {

template <class Ch>
bool SheetImplT<Ch>::printRepeatRows(int* /*rowFirst*/, int* /*rowLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setPrintRepeatRows(int /*rowFirst*/, int /*rowLast*/) {
  message().set("not implemented");
}

template <class Ch>
bool SheetImplT<Ch>::printRepeatCols(int* /*colFirst*/, int* /*colLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setPrintRepeatCols(int /*colFirst*/, int /*colLast*/) {
  message().set("not implemented");
}

template <class Ch>
bool SheetImplT<Ch>::printArea(int* /*rowFirst*/, int* /*rowLast*/, int* /*colFirst*/, int* /*colLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setPrintArea(int /*rowFirst*/, int /*rowLast*/, int /*colFirst*/, int /*colLast*/) {
  message().set("not implemented");
}

template <class Ch>
void SheetImplT<Ch>::clearPrintRepeats() {
  message().set("not implemented");
}

template <class Ch>
void SheetImplT<Ch>::clearPrintArea() {
  message().set("not implemented");
}

template <class Ch>
bool SheetImplT<Ch>::getNamedRange(const Ch* /*name*/, int* /*rowFirst*/, int* /*rowLast*/, int* /*colFirst*/,
                                   int* /*colLast*/, int /*scope*/, bool* /*hidden*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::setNamedRange(const Ch* /*name*/, int /*rowFirst*/, int /*rowLast*/, int /*colFirst*/,
                                   int /*colLast*/, int /*scope*/, bool /*hidden*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::delNamedRange(const Ch* /*name*/, int /*scope*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::namedRangeSize() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
const Ch* SheetImplT<Ch>::namedRange(int /*index*/, int* /*rowFirst*/, int* /*rowLast*/, int* /*colFirst*/,
                                     int* /*colLast*/, int* /*scope*/, bool* /*hidden*/) {
  message().set("not implemented");
  return {};
}

}  // namespace celvo::biff

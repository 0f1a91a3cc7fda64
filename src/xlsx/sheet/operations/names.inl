namespace celvo::xlsx {

template <class Ch>
bool XMLSheetImplT<Ch>::printRepeatRows(int* /*rowFirst*/, int* /*rowLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setPrintRepeatRows(int /*rowFirst*/, int /*rowLast*/) {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::printRepeatCols(int* /*colFirst*/, int* /*colLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setPrintRepeatCols(int /*colFirst*/, int /*colLast*/) {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::printArea(int* /*rowFirst*/, int* /*rowLast*/, int* /*colFirst*/, int* /*colLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setPrintArea(int /*rowFirst*/, int /*rowLast*/, int /*colFirst*/, int /*colLast*/) {
  message().set("not implemented");
}

template <class Ch>
void XMLSheetImplT<Ch>::clearPrintRepeats() {
  message().set("not implemented");
}

template <class Ch>
void XMLSheetImplT<Ch>::clearPrintArea() {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::getNamedRange(const Ch* /*name*/, int* /*rowFirst*/, int* /*rowLast*/, int* /*colFirst*/,
                                      int* /*colLast*/, int /*scope*/, bool* /*hidden*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::setNamedRange(const Ch* /*name*/, int /*rowFirst*/, int /*rowLast*/, int /*colFirst*/,
                                      int /*colLast*/, int /*scope*/, bool /*hidden*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::delNamedRange(const Ch* /*name*/, int /*scope*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::namedRangeSize() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::namedRange(int /*index*/, int* /*rowFirst*/, int* /*rowLast*/, int* /*colFirst*/,
                                        int* /*colLast*/, int* /*scope*/, bool* /*hidden*/) {
  message().set("not implemented");
  return {};
}

}  // namespace celvo::xlsx

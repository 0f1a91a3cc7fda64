namespace celvo::xlsx {

template <class Ch>
bool XMLSheetImplT<Ch>::clear(int /*rowFirst*/, int /*rowLast*/, int /*colFirst*/, int /*colLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::insertCol(int /*colFirst*/, int /*colLast*/, bool /*updateNamedRanges*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::insertRow(int /*rowFirst*/, int /*rowLast*/, bool /*updateNamedRanges*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::removeCol(int /*colFirst*/, int /*colLast*/, bool /*updateNamedRanges*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::removeRow(int /*rowFirst*/, int /*rowLast*/, bool /*updateNamedRanges*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::copyCell(int /*rowSrc*/, int /*colSrc*/, int /*rowDst*/, int /*colDst*/) {
  message().set("not implemented");
  return {};
}

}  // namespace celvo::xlsx

namespace celvo::biff {

template <class Ch>
bool SheetImplT<Ch>::clear(int /*rowFirst*/, int /*rowLast*/, int /*colFirst*/, int /*colLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::insertCol(int /*colFirst*/, int /*colLast*/, bool /*updateNamedRanges*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::insertRow(int /*rowFirst*/, int /*rowLast*/, bool /*updateNamedRanges*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::removeCol(int /*colFirst*/, int /*colLast*/, bool /*updateNamedRanges*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::removeRow(int /*rowFirst*/, int /*rowLast*/, bool /*updateNamedRanges*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::copyCell(int /*rowSrc*/, int /*colSrc*/, int /*rowDst*/, int /*colDst*/) {
  message().set("not implemented");
  return {};
}

}  // namespace celvo::biff

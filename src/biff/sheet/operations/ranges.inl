namespace celvo::biff {

template <class Ch>
bool SheetImplT<Ch>::getMerge(int /*row*/, int /*col*/, int* /*rowFirst*/, int* /*rowLast*/, int* /*colFirst*/,
                              int* /*colLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::setMerge(int /*rowFirst*/, int /*rowLast*/, int /*colFirst*/, int /*colLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::delMerge(int /*row*/, int /*col*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::mergeSize() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::merge(int /*index*/, int* /*rowFirst*/, int* /*rowLast*/, int* /*colFirst*/, int* /*colLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::delMergeByIndex(int /*index*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::tableSize() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
const Ch* SheetImplT<Ch>::table(int /*index*/, int* /*rowFirst*/, int* /*rowLast*/, int* /*colFirst*/, int* /*colLast*/,
                                int* /*headerRowCount*/, int* /*totalsRowCount*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::hyperlinkSize() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
const Ch* SheetImplT<Ch>::hyperlink(int /*index*/, int* /*rowFirst*/, int* /*rowLast*/, int* /*colFirst*/,
                                    int* /*colLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::delHyperlink(int /*index*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::addHyperlink(const Ch* /*target*/, int /*rowFirst*/, int /*rowLast*/, int /*colFirst*/,
                                  int /*colLast*/) {
  message().set("not implemented");
}

template <class Ch>
void SheetImplT<Ch>::addrToRowCol(const Ch* /*address*/, int* /*row*/, int* /*col*/, bool* /*rowRelative*/,
                                  bool* /*colRelative*/) {
  message().set("not implemented");
}

template <class Ch>
const Ch* SheetImplT<Ch>::rowColToAddr(int /*row*/, int /*col*/, bool /*rowRelative*/, bool /*colRelative*/) {
  message().set("not implemented");
  return {};
}

}  // namespace celvo::biff

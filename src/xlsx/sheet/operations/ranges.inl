namespace celvo::xlsx {

template <class Ch>
bool XMLSheetImplT<Ch>::getMerge(int /*row*/, int /*col*/, int* /*rowFirst*/, int* /*rowLast*/, int* /*colFirst*/,
                                 int* /*colLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::setMerge(int /*rowFirst*/, int /*rowLast*/, int /*colFirst*/, int /*colLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::delMerge(int /*row*/, int /*col*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::mergeSize() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::merge(int /*index*/, int* /*rowFirst*/, int* /*rowLast*/, int* /*colFirst*/, int* /*colLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::delMergeByIndex(int /*index*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::tableSize() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::table(int /*index*/, int* /*rowFirst*/, int* /*rowLast*/, int* /*colFirst*/,
                                   int* /*colLast*/, int* /*headerRowCount*/, int* /*totalsRowCount*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::hyperlinkSize() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::hyperlink(int /*index*/, int* /*rowFirst*/, int* /*rowLast*/, int* /*colFirst*/,
                                       int* /*colLast*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::delHyperlink(int /*index*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::addHyperlink(const Ch* /*target*/, int /*rowFirst*/, int /*rowLast*/, int /*colFirst*/,
                                     int /*colLast*/) {
  message().set("not implemented");
}

template <class Ch>
void XMLSheetImplT<Ch>::addrToRowCol(const Ch* /*address*/, int* /*row*/, int* /*col*/, bool* /*rowRelative*/,
                                     bool* /*colRelative*/) {
  message().set("not implemented");
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::rowColToAddr(int /*row*/, int /*col*/, bool /*rowRelative*/, bool /*colRelative*/) {
  message().set("not implemented");
  return {};
}

}  // namespace celvo::xlsx

namespace celvo::xlsx {

template <class Ch>
bool XMLSheetImplT<Ch>::clear(int rowFirst, int rowLast, int colFirst, int colLast) {
  return message().report(false, [&] {
    sheet_.clear({rowFirst, rowLast, colFirst, colLast});
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::insertCol(int colFirst, int colLast, bool updateNamedRanges) {
  return message().report(false, [&] {
    sheet_.insert(Axis::cols, colFirst, colLast, updateNamedRanges);
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::insertRow(int rowFirst, int rowLast, bool updateNamedRanges) {
  return message().report(false, [&] {
    sheet_.insert(Axis::rows, rowFirst, rowLast, updateNamedRanges);
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::removeCol(int colFirst, int colLast, bool updateNamedRanges) {
  return message().report(false, [&] {
    sheet_.remove(Axis::cols, colFirst, colLast, updateNamedRanges);
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::removeRow(int rowFirst, int rowLast, bool updateNamedRanges) {
  return message().report(false, [&] {
    sheet_.remove(Axis::rows, rowFirst, rowLast, updateNamedRanges);
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::copyCell(int rowSrc, int colSrc, int rowDst, int colDst) {
  return message().report(false, [&] {
    sheet_.copyCell({rowSrc, colSrc}, {rowDst, colDst});
    return true;
  });
}

}  // namespace celvo::xlsx

namespace celvo::biff {

template <class Ch>
bool SheetImplT<Ch>::shift(Axis axis, int first, int last, bool insert, bool updateNamedRanges) {
  return message().guard(false, [&] {
    const LineShift block = checkedShift(axis, first, last, insert);
    // The removal of columns reports success only where it changes a width.
    const bool reports = insert || block.movesRows() || sheet_.columns().changesLook(block);
    worksheet().shift(block, updateNamedRanges);
    if (reports) message().setOk();
    return true;
  });
}

template <class Ch>
bool SheetImplT<Ch>::clear(int rowFirst, int rowLast, int colFirst, int colLast) {
  return message().report(false, [&] {
    worksheet().clear({rowFirst, rowLast, colFirst, colLast});
    return true;
  });
}

template <class Ch>
bool SheetImplT<Ch>::insertCol(int colFirst, int colLast, bool updateNamedRanges) {
  return shift(Axis::cols, colFirst, colLast, /*insert=*/true, updateNamedRanges);
}

template <class Ch>
bool SheetImplT<Ch>::insertRow(int rowFirst, int rowLast, bool updateNamedRanges) {
  return shift(Axis::rows, rowFirst, rowLast, /*insert=*/true, updateNamedRanges);
}

template <class Ch>
bool SheetImplT<Ch>::removeCol(int colFirst, int colLast, bool updateNamedRanges) {
  return shift(Axis::cols, colFirst, colLast, /*insert=*/false, updateNamedRanges);
}

template <class Ch>
bool SheetImplT<Ch>::removeRow(int rowFirst, int rowLast, bool updateNamedRanges) {
  return shift(Axis::rows, rowFirst, rowLast, /*insert=*/false, updateNamedRanges);
}

template <class Ch>
bool SheetImplT<Ch>::copyCell(int rowSrc, int colSrc, int rowDst, int colDst) {
  return message().report(false, [&] {
    binaryLimits.check(rowSrc, colSrc);
    binaryLimits.check(rowDst, colDst);
    sheet_.checkWorksheet();
    sheet_.cells().copy({rowSrc, colSrc}, {rowDst, colDst});
    return true;
  });
}

}  // namespace celvo::biff

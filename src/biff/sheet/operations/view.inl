namespace celvo::biff {

template <class Ch>
void SheetImplT<Ch>::split(int row, int col) {
  message().report([&] { worksheet().view().split(row, col); });
}

template <class Ch>
bool SheetImplT<Ch>::splitInfo(int* row, int* col) const {
  return message().report(false, [&] {
    sheet_.view().splitInfo().output(row, col);
    return true;
  });
}

template <class Ch>
bool SheetImplT<Ch>::displayGridlines() const {
  return sheet_.view().window2().has(Window2::fDspGridRt);
}

template <class Ch>
void SheetImplT<Ch>::setDisplayGridlines(bool displayGridlines) {
  message().guard([&] { worksheet().view().window2().set(Window2::fDspGridRt, displayGridlines); });
}

template <class Ch>
int SheetImplT<Ch>::zoom() const {
  return sheet_.view().scl().zoom();
}

template <class Ch>
void SheetImplT<Ch>::setZoom(int percent) {
  message().guard([&] { worksheet().view().scl().setZoom(percent); });
}

template <class Ch>
void SheetImplT<Ch>::getTopLeftView(int* row, int* col) const {
  message().report([&] { sheet_.view().topLeft().output(row, col); });
}

template <class Ch>
void SheetImplT<Ch>::setTopLeftView(int row, int col) {
  message().report([&] { worksheet().view().setTopLeft(row, col); });
}

template <class Ch>
bool SheetImplT<Ch>::rightToLeft() const {
  message().setOk();
  return sheet_.view().window2().has(Window2::fRightToLeft);
}

template <class Ch>
void SheetImplT<Ch>::setRightToLeft(bool rightToLeft) {
  message().report([&] { worksheet().view().window2().set(Window2::fRightToLeft, rightToLeft); });
}

template <class Ch>
bool SheetImplT<Ch>::getActiveCell(int* row, int* col) const {
  const auto cell = sheet_.view().activeCell();
  if (!cell) return false;
  cell->output(row, col);
  message().setOk();
  return true;
}

template <class Ch>
void SheetImplT<Ch>::setActiveCell(int row, int col) {
  message().report([&] { worksheet().view().setActiveCell(row, col); });
}

template <class Ch>
const Ch* SheetImplT<Ch>::selectionRange() const {
  return message().report(nullptr, [&] { return textBuffer_.assign<Ch>(sheet_.view().selectionRange()); });
}

template <class Ch>
void SheetImplT<Ch>::addSelectionRange(const Ch* /*range*/) {}

template <class Ch>
void SheetImplT<Ch>::removeSelection() {}

}  // namespace celvo::biff

namespace celvo::xlsx {

template <class Ch>
void XMLSheetImplT<Ch>::split(int row, int col) {
  message().report([&] { sheet_.view().split(row, col); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::splitInfo(int* row, int* col) const {
  return message().report(false, [&] {
    sheet_.view().splitInfo().output(row, col);
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::displayGridlines() const {
  return message().report(false, [&] { return sheet_.view().displayGridlines(); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setDisplayGridlines(bool displayGridlines) {
  message().report([&] { sheet_.view().setDisplayGridlines(displayGridlines); });
}

template <class Ch>
int XMLSheetImplT<Ch>::zoom() const {
  return message().report(0, [&] { return sheet_.view().zoom(); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setZoom(int percent) {
  message().report([&] { sheet_.view().setZoom(percent); });
}

template <class Ch>
void XMLSheetImplT<Ch>::getTopLeftView(int* row, int* col) const {
  message().report([&] { sheet_.view().topLeft().output(row, col); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setTopLeftView(int row, int col) {
  message().report([&] { sheet_.view().setTopLeft(row, col); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::rightToLeft() const {
  return message().report(false, [&] { return sheet_.view().rightToLeft(); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setRightToLeft(bool rightToLeft) {
  message().report([&] { sheet_.view().setRightToLeft(rightToLeft); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::getActiveCell(int* row, int* col) const {
  return message().report(false, [&] {
    const auto cell = sheet_.selection().activeCell();
    cell.value_or(CellPosition()).output(row, col);
    if (!cell) message().set("active cell is not found");
    return cell.has_value();
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::setActiveCell(int row, int col) {
  message().report([&] { sheet_.selection().setActiveCell(row, col); });
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::selectionRange() const {
  return message().report(nullptr, [&] { return textBuffer_.assign<Ch>(sheet_.selection().ranges()); });
}

template <class Ch>
void XMLSheetImplT<Ch>::addSelectionRange(const Ch* range) {
  message().report([&] { sheet_.selection().addRange(context_.text(range)); });
}

template <class Ch>
void XMLSheetImplT<Ch>::removeSelection() {
  message().report([&] { sheet_.selection().clear(); });
}

}  // namespace celvo::xlsx

namespace celvo::xlsx {

template <class Ch>
void XMLSheetImplT<Ch>::split(int /*row*/, int /*col*/) {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::splitInfo(int* /*row*/, int* /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::displayGridlines() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setDisplayGridlines(bool /*displayGridlines*/) {
  message().set("not implemented");
}

template <class Ch>
int XMLSheetImplT<Ch>::zoom() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setZoom(int /*percent*/) {
  message().set("not implemented");
}

template <class Ch>
void XMLSheetImplT<Ch>::getTopLeftView(int* /*row*/, int* /*col*/) const {
  message().set("not implemented");
}

template <class Ch>
void XMLSheetImplT<Ch>::setTopLeftView(int /*row*/, int /*col*/) {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::rightToLeft() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setRightToLeft(bool /*rightToLeft*/) {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::getActiveCell(int* /*row*/, int* /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setActiveCell(int /*row*/, int /*col*/) {
  message().set("not implemented");
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::selectionRange() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::addSelectionRange(const Ch* /*range*/) {
  message().set("not implemented");
}

template <class Ch>
void XMLSheetImplT<Ch>::removeSelection() {
  message().set("not implemented");
}

}  // namespace celvo::xlsx

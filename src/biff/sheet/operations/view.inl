namespace celvo::biff {

template <class Ch>
void SheetImplT<Ch>::split(int /*row*/, int /*col*/) {
  message().set("not implemented");
}

template <class Ch>
bool SheetImplT<Ch>::splitInfo(int* /*row*/, int* /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::displayGridlines() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setDisplayGridlines(bool /*displayGridlines*/) {
  message().set("not implemented");
}

template <class Ch>
int SheetImplT<Ch>::zoom() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setZoom(int /*percent*/) {
  message().set("not implemented");
}

template <class Ch>
void SheetImplT<Ch>::getTopLeftView(int* /*row*/, int* /*col*/) const {
  message().set("not implemented");
}

template <class Ch>
void SheetImplT<Ch>::setTopLeftView(int /*row*/, int /*col*/) {
  message().set("not implemented");
}

template <class Ch>
bool SheetImplT<Ch>::rightToLeft() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setRightToLeft(bool /*rightToLeft*/) {
  message().set("not implemented");
}

template <class Ch>
bool SheetImplT<Ch>::getActiveCell(int* /*row*/, int* /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setActiveCell(int /*row*/, int /*col*/) {
  message().set("not implemented");
}

template <class Ch>
const Ch* SheetImplT<Ch>::selectionRange() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::addSelectionRange(const Ch* /*range*/) {
  message().set("not implemented");
}

template <class Ch>
void SheetImplT<Ch>::removeSelection() {
  message().set("not implemented");
}

}  // namespace celvo::biff

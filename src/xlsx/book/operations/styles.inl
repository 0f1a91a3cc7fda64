namespace celvo::xlsx {

template <class Ch>
IFormatT<Ch>* XMLBookImplT<Ch>::addFormat(IFormatT<Ch>*) {
  message().set("not implemented");
  return {};
}

template <class Ch>
IFontT<Ch>* XMLBookImplT<Ch>::addFont(IFontT<Ch>*) {
  message().set("not implemented");
  return {};
}

template <class Ch>
IRichStringT<Ch>* XMLBookImplT<Ch>::addRichString() {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLBookImplT<Ch>::addCustomNumFormat(const Ch*) {
  message().set("not implemented");
  return {};
}

template <class Ch>
const Ch* XMLBookImplT<Ch>::customNumFormat(int) {
  message().set("not implemented");
  return {};
}

template <class Ch>
IFormatT<Ch>* XMLBookImplT<Ch>::format(int) {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLBookImplT<Ch>::formatSize() {
  message().set("not implemented");
  return {};
}

template <class Ch>
IFontT<Ch>* XMLBookImplT<Ch>::font(int) {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLBookImplT<Ch>::fontSize() {
  message().set("not implemented");
  return {};
}

template <class Ch>
IConditionalFormatT<Ch>* XMLBookImplT<Ch>::addConditionalFormat() {
  message().set("not implemented");
  return {};
}

template <class Ch>
Color XMLBookImplT<Ch>::colorPack(int, int, int) {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLBookImplT<Ch>::colorUnpack(Color, int*, int*, int*) {
  message().set("not implemented");
}

template <class Ch>
const Ch* XMLBookImplT<Ch>::defaultFont(int*) {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLBookImplT<Ch>::setDefaultFont(const Ch*, int) {
  message().set("not implemented");
}

template <class Ch>
bool XMLBookImplT<Ch>::rgbMode() {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLBookImplT<Ch>::setRgbMode(bool) {
  message().set("not implemented");
}

}  // namespace celvo::xlsx

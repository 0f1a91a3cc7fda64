namespace celvo::xlsx {

template <class Ch>
const Ch* XMLSheetImplT<Ch>::name() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setName(const Ch* /*name*/) {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::protect() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setProtect(bool /*protect*/, const Ch* /*password*/,
                                   EnhancedProtection /*enhancedProtection*/) {
  message().set("not implemented");
}

template <class Ch>
SheetState XMLSheetImplT<Ch>::hidden() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::setHidden(SheetState /*state*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
Color XMLSheetImplT<Ch>::tabColor() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setTabColor(Color /*color*/) {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::getTabColor(int* /*red*/, int* /*green*/, int* /*blue*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setTabColor(int /*red*/, int /*green*/, int /*blue*/) {
  message().set("not implemented");
}

}  // namespace celvo::xlsx

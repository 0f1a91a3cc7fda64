namespace celvo::biff {

template <class Ch>
const Ch* SheetImplT<Ch>::name() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setName(const Ch* /*name*/) {
  message().set("not implemented");
}

template <class Ch>
bool SheetImplT<Ch>::protect() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setProtect(bool /*protect*/, const Ch* /*password*/, EnhancedProtection /*enhancedProtection*/) {
  message().set("not implemented");
}

template <class Ch>
SheetState SheetImplT<Ch>::hidden() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::setHidden(SheetState /*state*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
Color SheetImplT<Ch>::tabColor() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setTabColor(Color /*color*/) {
  message().set("not implemented");
}

template <class Ch>
bool SheetImplT<Ch>::getTabColor(int* /*red*/, int* /*green*/, int* /*blue*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setTabColor(int /*red*/, int /*green*/, int /*blue*/) {
  message().set("not implemented");
}

}  // namespace celvo::biff

namespace celvo::xlsx {

template <class Ch>
double XMLBookImplT<Ch>::datePack(int, int, int, int, int, int, int) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLBookImplT<Ch>::dateUnpack(double, int*, int*, int*, int*, int*, int*, int*) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLBookImplT<Ch>::refR1C1() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLBookImplT<Ch>::setRefR1C1(bool) {
  message().set("not implemented");
}

template <class Ch>
CalcModeType XMLBookImplT<Ch>::calcMode() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLBookImplT<Ch>::setCalcMode(CalcModeType) {
  message().set("not implemented");
}

template <class Ch>
int XMLBookImplT<Ch>::version() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLBookImplT<Ch>::biffVersion() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLBookImplT<Ch>::isDate1904() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLBookImplT<Ch>::setDate1904(bool) {
  message().set("not implemented");
}

template <class Ch>
bool XMLBookImplT<Ch>::isTemplate() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLBookImplT<Ch>::setTemplate(bool) {
  message().set("not implemented");
}

template <class Ch>
bool XMLBookImplT<Ch>::isWriteProtected() const {
  message().set("not implemented");
  return {};
}

}  // namespace celvo::xlsx

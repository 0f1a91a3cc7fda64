namespace celvo::biff {

template <class Ch>
int SheetImplT<Ch>::getHorPageBreak(int /*index*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::getHorPageBreakSize() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::getVerPageBreak(int /*index*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::getVerPageBreakSize() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::setHorPageBreak(int /*row*/, bool /*pageBreak*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::setVerPageBreak(int /*col*/, bool /*pageBreak*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::printGridlines() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setPrintGridlines(bool /*printGridlines*/) {
  message().set("not implemented");
}

template <class Ch>
int SheetImplT<Ch>::printZoom() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setPrintZoom(int /*percent*/) {
  message().set("not implemented");
}

template <class Ch>
bool SheetImplT<Ch>::getPrintFit(int* /*pagesWide*/, int* /*pagesHigh*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setPrintFit(int /*pagesWide*/, int /*pagesHigh*/) {
  message().set("not implemented");
}

template <class Ch>
bool SheetImplT<Ch>::landscape() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setLandscape(bool /*landscape*/) {
  message().set("not implemented");
}

template <class Ch>
Paper SheetImplT<Ch>::paper() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setPaper(Paper /*paper*/) {
  message().set("not implemented");
}

template <class Ch>
const Ch* SheetImplT<Ch>::header() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::setHeader(const Ch* /*text*/, double /*margin*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
double SheetImplT<Ch>::headerMargin() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
const Ch* SheetImplT<Ch>::footer() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::setFooter(const Ch* /*text*/, double /*margin*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
double SheetImplT<Ch>::footerMargin() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::hCenter() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setHCenter(bool /*hCenter*/) {
  message().set("not implemented");
}

template <class Ch>
bool SheetImplT<Ch>::vCenter() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setVCenter(bool /*vCenter*/) {
  message().set("not implemented");
}

template <class Ch>
double SheetImplT<Ch>::marginLeft() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setMarginLeft(double /*margin*/) {
  message().set("not implemented");
}

template <class Ch>
double SheetImplT<Ch>::marginRight() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setMarginRight(double /*margin*/) {
  message().set("not implemented");
}

template <class Ch>
double SheetImplT<Ch>::marginTop() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setMarginTop(double /*margin*/) {
  message().set("not implemented");
}

template <class Ch>
double SheetImplT<Ch>::marginBottom() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setMarginBottom(double /*margin*/) {
  message().set("not implemented");
}

template <class Ch>
bool SheetImplT<Ch>::printRowCol() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setPrintRowCol(bool /*printRowCol*/) {
  message().set("not implemented");
}

}  // namespace celvo::biff

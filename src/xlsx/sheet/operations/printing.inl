namespace celvo::xlsx {

template <class Ch>
int XMLSheetImplT<Ch>::getHorPageBreak(int /*index*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::getHorPageBreakSize() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::getVerPageBreak(int /*index*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::getVerPageBreakSize() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::setHorPageBreak(int /*row*/, bool /*pageBreak*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::setVerPageBreak(int /*col*/, bool /*pageBreak*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::printGridlines() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setPrintGridlines(bool /*printGridlines*/) {
  message().set("not implemented");
}

template <class Ch>
int XMLSheetImplT<Ch>::printZoom() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setPrintZoom(int /*percent*/) {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::getPrintFit(int* /*pagesWide*/, int* /*pagesHigh*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setPrintFit(int /*pagesWide*/, int /*pagesHigh*/) {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::landscape() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setLandscape(bool /*landscape*/) {
  message().set("not implemented");
}

template <class Ch>
Paper XMLSheetImplT<Ch>::paper() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setPaper(Paper /*paper*/) {
  message().set("not implemented");
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::header() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::setHeader(const Ch* /*text*/, double /*margin*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
double XMLSheetImplT<Ch>::headerMargin() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::footer() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::setFooter(const Ch* /*text*/, double /*margin*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
double XMLSheetImplT<Ch>::footerMargin() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::hCenter() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setHCenter(bool /*hCenter*/) {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::vCenter() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setVCenter(bool /*vCenter*/) {
  message().set("not implemented");
}

template <class Ch>
double XMLSheetImplT<Ch>::marginLeft() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setMarginLeft(double /*margin*/) {
  message().set("not implemented");
}

template <class Ch>
double XMLSheetImplT<Ch>::marginRight() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setMarginRight(double /*margin*/) {
  message().set("not implemented");
}

template <class Ch>
double XMLSheetImplT<Ch>::marginTop() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setMarginTop(double /*margin*/) {
  message().set("not implemented");
}

template <class Ch>
double XMLSheetImplT<Ch>::marginBottom() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setMarginBottom(double /*margin*/) {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::printRowCol() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setPrintRowCol(bool /*printRowCol*/) {
  message().set("not implemented");
}

}  // namespace celvo::xlsx

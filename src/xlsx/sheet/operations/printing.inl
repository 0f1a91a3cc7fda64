namespace celvo::xlsx {

template <class Ch>
int XMLSheetImplT<Ch>::getHorPageBreak(int index) const {
  return message().report(-1, [&] { return sheet_.pageBreaks(Axis::rows).at(index); });
}

template <class Ch>
int XMLSheetImplT<Ch>::getHorPageBreakSize() const {
  return message().report(0, [&] { return sheet_.pageBreaks(Axis::rows).size(); });
}

template <class Ch>
int XMLSheetImplT<Ch>::getVerPageBreak(int index) const {
  return message().report(-1, [&] { return sheet_.pageBreaks(Axis::cols).at(index); });
}

template <class Ch>
int XMLSheetImplT<Ch>::getVerPageBreakSize() const {
  return message().report(0, [&] { return sheet_.pageBreaks(Axis::cols).size(); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::setHorPageBreak(int row, bool pageBreak) {
  return message().report(false, [&] {
    sheet_.pageBreaks(Axis::rows).set(row, pageBreak);
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::setVerPageBreak(int col, bool pageBreak) {
  return message().report(false, [&] {
    sheet_.pageBreaks(Axis::cols).set(col, pageBreak);
    return true;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::printGridlines() const {
  return message().report(false, [&] { return sheet_.pageSetup().option(PrintOption::gridLines); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setPrintGridlines(bool printGridlines) {
  message().report([&] { sheet_.pageSetup().setOption(PrintOption::gridLines, printGridlines); });
}

template <class Ch>
int XMLSheetImplT<Ch>::printZoom() const {
  return message().report(0, [&] { return sheet_.pageSetup().scale(); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setPrintZoom(int percent) {
  message().report([&] { sheet_.pageSetup().setScale(percent); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::getPrintFit(int* pagesWide, int* pagesHigh) const {
  return message().report(false, [&] {
    const PageSetup setup = sheet_.pageSetup();
    setOutput(pagesWide, setup.fitToWidth());
    setOutput(pagesHigh, setup.fitToHeight());
    return setup.fitToPage();
  });
}

template <class Ch>
void XMLSheetImplT<Ch>::setPrintFit(int pagesWide, int pagesHigh) {
  message().report([&] { sheet_.pageSetup().setFit(pagesWide, pagesHigh); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::landscape() const {
  return message().report(false, [&] { return sheet_.pageSetup().landscape(); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setLandscape(bool landscape) {
  message().report([&] { sheet_.pageSetup().setLandscape(landscape); });
}

template <class Ch>
Paper XMLSheetImplT<Ch>::paper() const {
  return message().report(PAPER_DEFAULT, [&] { return static_cast<Paper>(sheet_.pageSetup().paper()); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setPaper(Paper paper) {
  message().report([&] { sheet_.pageSetup().setPaper(paper); });
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::header() const {
  return message().report(nullptr, [&] {
    const auto text = sheet_.pageSetup().header();
    return text ? textBuffer_.assign<Ch>(*text) : nullptr;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::setHeader(const Ch* text, double margin) {
  return message().report(false, [&] {
    sheet_.pageSetup().setHeader(context_.text(text), margin);
    return true;
  });
}

template <class Ch>
double XMLSheetImplT<Ch>::headerMargin() const {
  return message().report(0.0, [&] { return sheet_.pageSetup().margin(Margin::header); });
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::footer() const {
  return message().report(nullptr, [&] {
    const auto text = sheet_.pageSetup().footer();
    return text ? textBuffer_.assign<Ch>(*text) : nullptr;
  });
}

template <class Ch>
bool XMLSheetImplT<Ch>::setFooter(const Ch* text, double margin) {
  return message().report(false, [&] {
    sheet_.pageSetup().setFooter(context_.text(text), margin);
    return true;
  });
}

template <class Ch>
double XMLSheetImplT<Ch>::footerMargin() const {
  return message().report(0.0, [&] { return sheet_.pageSetup().margin(Margin::footer); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::hCenter() const {
  return message().report(false, [&] { return sheet_.pageSetup().option(PrintOption::horizontalCentered); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setHCenter(bool hCenter) {
  message().report([&] { sheet_.pageSetup().setOption(PrintOption::horizontalCentered, hCenter); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::vCenter() const {
  return message().report(false, [&] { return sheet_.pageSetup().option(PrintOption::verticalCentered); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setVCenter(bool vCenter) {
  message().report([&] { sheet_.pageSetup().setOption(PrintOption::verticalCentered, vCenter); });
}

template <class Ch>
double XMLSheetImplT<Ch>::marginLeft() const {
  return message().report(0.0, [&] { return sheet_.pageSetup().margin(Margin::left); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setMarginLeft(double margin) {
  message().report([&] { sheet_.pageSetup().setMargin(Margin::left, margin); });
}

template <class Ch>
double XMLSheetImplT<Ch>::marginRight() const {
  return message().report(0.0, [&] { return sheet_.pageSetup().margin(Margin::right); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setMarginRight(double margin) {
  message().report([&] { sheet_.pageSetup().setMargin(Margin::right, margin); });
}

template <class Ch>
double XMLSheetImplT<Ch>::marginTop() const {
  return message().report(0.0, [&] { return sheet_.pageSetup().margin(Margin::top); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setMarginTop(double margin) {
  message().report([&] { sheet_.pageSetup().setMargin(Margin::top, margin); });
}

template <class Ch>
double XMLSheetImplT<Ch>::marginBottom() const {
  return message().report(0.0, [&] { return sheet_.pageSetup().margin(Margin::bottom); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setMarginBottom(double margin) {
  message().report([&] { sheet_.pageSetup().setMargin(Margin::bottom, margin); });
}

template <class Ch>
bool XMLSheetImplT<Ch>::printRowCol() const {
  return message().report(false, [&] { return sheet_.pageSetup().option(PrintOption::headings); });
}

template <class Ch>
void XMLSheetImplT<Ch>::setPrintRowCol(bool printRowCol) {
  message().report([&] { sheet_.pageSetup().setOption(PrintOption::headings, printRowCol); });
}

}  // namespace celvo::xlsx

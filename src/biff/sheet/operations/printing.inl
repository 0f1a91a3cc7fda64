namespace celvo::biff {

/// A caller's header or footer; nothing for null. One that the locale cannot decode counts as too long.
template <class Ch>
std::optional<std::string> pageText(BookContext& context, const Ch* text) {
  return text ? std::optional(context.wc(text, messages::stringTooLong)) : std::nullopt;
}

template <class Ch>
int SheetImplT<Ch>::getHorPageBreak(int index) const {
  return message().report(-1, [&] { return sheet_.rowBreaks().at(index); });
}

template <class Ch>
int SheetImplT<Ch>::getHorPageBreakSize() const {
  return message().report(0, [&] { return sheet_.rowBreaks().size(); });
}

template <class Ch>
int SheetImplT<Ch>::getVerPageBreak(int index) const {
  return message().report(-1, [&] { return sheet_.colBreaks().at(index); });
}

template <class Ch>
int SheetImplT<Ch>::getVerPageBreakSize() const {
  return message().report(0, [&] { return sheet_.colBreaks().size(); });
}

template <class Ch>
bool SheetImplT<Ch>::setHorPageBreak(int row, bool pageBreak) {
  return message().report(false, [&] {
    worksheet().rowBreaks().set(row, pageBreak);
    return true;
  });
}

template <class Ch>
bool SheetImplT<Ch>::setVerPageBreak(int col, bool pageBreak) {
  return message().report(false, [&] {
    worksheet().colBreaks().set(col, pageBreak);
    return true;
  });
}

template <class Ch>
bool SheetImplT<Ch>::printGridlines() const {
  return sheet_.options().printGridlines();
}

template <class Ch>
void SheetImplT<Ch>::setPrintGridlines(bool printGridlines) {
  message().guard([&] { worksheet().options().setPrintGridlines(printGridlines); });
}

template <class Ch>
int SheetImplT<Ch>::printZoom() const {
  return sheet_.pageSetup().setup().scale();
}

template <class Ch>
void SheetImplT<Ch>::setPrintZoom(int percent) {
  message().guard([&] {
    Sheet& sheet = worksheet();
    sheet.pageSetup().setup().setScale(percent);
    sheet.options().set(SheetOptions::fFitToPage, false);
  });
}

template <class Ch>
bool SheetImplT<Ch>::getPrintFit(int* pagesWide, int* pagesHigh) const {
  setOutput(pagesWide, sheet_.pageSetup().setup().iFitWidth);
  setOutput(pagesHigh, sheet_.pageSetup().setup().iFitHeight);
  return sheet_.options().has(SheetOptions::fFitToPage);
}

template <class Ch>
void SheetImplT<Ch>::setPrintFit(int pagesWide, int pagesHigh) {
  message().guard([&] {
    Sheet& sheet = worksheet();
    sheet.pageSetup().setup().setFit(pagesWide, pagesHigh);
    sheet.options().set(SheetOptions::fFitToPage, true);
  });
}

template <class Ch>
bool SheetImplT<Ch>::landscape() const {
  return sheet_.pageSetup().setup().landscape();
}

template <class Ch>
void SheetImplT<Ch>::setLandscape(bool landscape) {
  message().guard([&] { worksheet().pageSetup().setup().setLandscape(landscape); });
}

template <class Ch>
Paper SheetImplT<Ch>::paper() const {
  return static_cast<Paper>(sheet_.pageSetup().setup().paperSize());
}

template <class Ch>
void SheetImplT<Ch>::setPaper(Paper paper) {
  message().guard([&] { worksheet().pageSetup().setup().setPaperSize(static_cast<uint16_t>(paper)); });
}

template <class Ch>
const Ch* SheetImplT<Ch>::header() const {
  const auto& header = sheet_.pageSetup().header();
  return message().guard(nullptr, [&] { return header ? context_.tc<Ch>(header->text()) : nullptr; });
}

template <class Ch>
bool SheetImplT<Ch>::setHeader(const Ch* text, double margin) {
  return message().report(false, [&] {
    worksheet().pageSetup().setHeader(pageText(context_, text), margin);
    return true;
  });
}

template <class Ch>
double SheetImplT<Ch>::headerMargin() const {
  return sheet_.pageSetup().setup().numHdr;
}

template <class Ch>
const Ch* SheetImplT<Ch>::footer() const {
  const auto& footer = sheet_.pageSetup().footer();
  return message().guard(nullptr, [&] { return footer ? context_.tc<Ch>(footer->text()) : nullptr; });
}

template <class Ch>
bool SheetImplT<Ch>::setFooter(const Ch* text, double margin) {
  return message().report(false, [&] {
    worksheet().pageSetup().setFooter(pageText(context_, text), margin);
    return true;
  });
}

template <class Ch>
double SheetImplT<Ch>::footerMargin() const {
  return sheet_.pageSetup().setup().numFtr;
}

template <class Ch>
bool SheetImplT<Ch>::hCenter() const {
  return sheet_.pageSetup().hCenter();
}

template <class Ch>
void SheetImplT<Ch>::setHCenter(bool hCenter) {
  message().guard([&] { worksheet().pageSetup().setHCenter(hCenter); });
}

template <class Ch>
bool SheetImplT<Ch>::vCenter() const {
  return sheet_.pageSetup().vCenter();
}

template <class Ch>
void SheetImplT<Ch>::setVCenter(bool vCenter) {
  message().guard([&] { worksheet().pageSetup().setVCenter(vCenter); });
}

template <class Ch>
double SheetImplT<Ch>::marginLeft() const {
  return sheet_.pageSetup().margin(Margin::left);
}

template <class Ch>
void SheetImplT<Ch>::setMarginLeft(double margin) {
  message().guard([&] { worksheet().pageSetup().setMargin(Margin::left, margin); });
}

template <class Ch>
double SheetImplT<Ch>::marginRight() const {
  return sheet_.pageSetup().margin(Margin::right);
}

template <class Ch>
void SheetImplT<Ch>::setMarginRight(double margin) {
  message().guard([&] { worksheet().pageSetup().setMargin(Margin::right, margin); });
}

template <class Ch>
double SheetImplT<Ch>::marginTop() const {
  return sheet_.pageSetup().margin(Margin::top);
}

template <class Ch>
void SheetImplT<Ch>::setMarginTop(double margin) {
  message().guard([&] { worksheet().pageSetup().setMargin(Margin::top, margin); });
}

template <class Ch>
double SheetImplT<Ch>::marginBottom() const {
  return sheet_.pageSetup().margin(Margin::bottom);
}

template <class Ch>
void SheetImplT<Ch>::setMarginBottom(double margin) {
  message().guard([&] { worksheet().pageSetup().setMargin(Margin::bottom, margin); });
}

template <class Ch>
bool SheetImplT<Ch>::printRowCol() const {
  return sheet_.options().printRowCol.value != 0;
}

template <class Ch>
void SheetImplT<Ch>::setPrintRowCol(bool printRowCol) {
  message().guard([&] { worksheet().options().printRowCol.value = printRowCol; });
}

}  // namespace celvo::biff

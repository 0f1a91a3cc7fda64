namespace celvo::xlsx {

template <class Ch>
double XMLSheetImplT<Ch>::colWidth(int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
double XMLSheetImplT<Ch>::rowHeight(int /*row*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::colWidthPx(int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::rowHeightPx(int /*row*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::setCol(int /*colFirst*/, int /*colLast*/, double /*width*/, IFormatT<Ch>* /*format*/,
                               bool /*hidden*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::setRow(int /*row*/, double /*height*/, IFormatT<Ch>* /*format*/, bool /*hidden*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::rowHidden(int /*row*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::setRowHidden(int /*row*/, bool /*hidden*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::colHidden(int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::setColHidden(int /*col*/, bool /*hidden*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
double XMLSheetImplT<Ch>::defaultRowHeight() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setDefaultRowHeight(double /*height*/) {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::groupRows(int /*rowFirst*/, int /*rowLast*/, bool /*collapsed*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::groupCols(int /*colFirst*/, int /*colLast*/, bool /*collapsed*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::groupSummaryBelow() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setGroupSummaryBelow(bool /*groupSummaryBelow*/) {
  message().set("not implemented");
}

template <class Ch>
bool XMLSheetImplT<Ch>::groupSummaryRight() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setGroupSummaryRight(bool /*groupSummaryRight*/) {
  message().set("not implemented");
}

template <class Ch>
int XMLSheetImplT<Ch>::firstRow() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::lastRow() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::firstCol() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::lastCol() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::firstFilledRow() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::lastFilledRow() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::firstFilledCol() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int XMLSheetImplT<Ch>::lastFilledCol() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setAutoFitArea(int /*rowFirst*/, int /*colFirst*/, int /*rowLast*/, int /*colLast*/) {
  message().set("not implemented");
}

}  // namespace celvo::xlsx

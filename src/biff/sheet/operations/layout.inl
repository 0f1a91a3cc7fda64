namespace celvo::biff {

template <class Ch>
double SheetImplT<Ch>::colWidth(int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
double SheetImplT<Ch>::rowHeight(int /*row*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::colWidthPx(int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::rowHeightPx(int /*row*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::setCol(int /*colFirst*/, int /*colLast*/, double /*width*/, IFormatT<Ch>* /*format*/,
                            bool /*hidden*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::setRow(int /*row*/, double /*height*/, IFormatT<Ch>* /*format*/, bool /*hidden*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::rowHidden(int /*row*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::setRowHidden(int /*row*/, bool /*hidden*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::colHidden(int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::setColHidden(int /*col*/, bool /*hidden*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
double SheetImplT<Ch>::defaultRowHeight() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setDefaultRowHeight(double /*height*/) {
  message().set("not implemented");
}

template <class Ch>
bool SheetImplT<Ch>::groupRows(int /*rowFirst*/, int /*rowLast*/, bool /*collapsed*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::groupCols(int /*colFirst*/, int /*colLast*/, bool /*collapsed*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::groupSummaryBelow() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setGroupSummaryBelow(bool /*groupSummaryBelow*/) {
  message().set("not implemented");
}

template <class Ch>
bool SheetImplT<Ch>::groupSummaryRight() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setGroupSummaryRight(bool /*groupSummaryRight*/) {
  message().set("not implemented");
}

template <class Ch>
int SheetImplT<Ch>::firstRow() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::lastRow() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::firstCol() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::lastCol() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::firstFilledRow() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::lastFilledRow() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::firstFilledCol() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
int SheetImplT<Ch>::lastFilledCol() const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setAutoFitArea(int /*rowFirst*/, int /*colFirst*/, int /*rowLast*/, int /*colLast*/) {
  message().set("not implemented");
}

}  // namespace celvo::biff

namespace celvo::biff {

template <class Ch>
CellType SheetImplT<Ch>::cellType(int /*row*/, int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::isFormula(int /*row*/, int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
IFormatT<Ch>* SheetImplT<Ch>::cellFormat(int /*row*/, int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void SheetImplT<Ch>::setCellFormat(int /*row*/, int /*col*/, IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
}

template <class Ch>
const Ch* SheetImplT<Ch>::readStr(int /*row*/, int /*col*/, IFormatT<Ch>** /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::writeStr(int /*row*/, int /*col*/, const Ch* /*text*/, IFormatT<Ch>* /*format*/,
                              CellType /*type*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
IRichStringT<Ch>* SheetImplT<Ch>::readRichStr(int /*row*/, int /*col*/, IFormatT<Ch>** /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::writeRichStr(int /*row*/, int /*col*/, IRichStringT<Ch>* /*richString*/,
                                  IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
double SheetImplT<Ch>::readNum(int /*row*/, int /*col*/, IFormatT<Ch>** /*format*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::writeNum(int /*row*/, int /*col*/, double /*value*/, IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::readBool(int /*row*/, int /*col*/, IFormatT<Ch>** /*format*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::writeBool(int /*row*/, int /*col*/, bool /*value*/, IFormatT<Ch>* /*format*/, int /*errorCode*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::readBlank(int /*row*/, int /*col*/, IFormatT<Ch>** /*format*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::writeBlank(int /*row*/, int /*col*/, IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::isDate(int /*row*/, int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::isRichStr(int /*row*/, int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
ErrorType SheetImplT<Ch>::readError(int /*row*/, int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::writeError(int /*row*/, int /*col*/, ErrorType /*error*/, IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

}  // namespace celvo::biff

namespace celvo::xlsx {

template <class Ch>
CellType XMLSheetImplT<Ch>::cellType(int /*row*/, int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::isFormula(int /*row*/, int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
IFormatT<Ch>* XMLSheetImplT<Ch>::cellFormat(int /*row*/, int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
void XMLSheetImplT<Ch>::setCellFormat(int /*row*/, int /*col*/, IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
}

template <class Ch>
const Ch* XMLSheetImplT<Ch>::readStr(int /*row*/, int /*col*/, IFormatT<Ch>** /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeStr(int /*row*/, int /*col*/, const Ch* /*text*/, IFormatT<Ch>* /*format*/,
                                 CellType /*type*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
IRichStringT<Ch>* XMLSheetImplT<Ch>::readRichStr(int /*row*/, int /*col*/, IFormatT<Ch>** /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeRichStr(int /*row*/, int /*col*/, IRichStringT<Ch>* /*richString*/,
                                     IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
double XMLSheetImplT<Ch>::readNum(int /*row*/, int /*col*/, IFormatT<Ch>** /*format*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeNum(int /*row*/, int /*col*/, double /*value*/, IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::readBool(int /*row*/, int /*col*/, IFormatT<Ch>** /*format*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeBool(int /*row*/, int /*col*/, bool /*value*/, IFormatT<Ch>* /*format*/,
                                  int /*errorCode*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::readBlank(int /*row*/, int /*col*/, IFormatT<Ch>** /*format*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeBlank(int /*row*/, int /*col*/, IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::isDate(int /*row*/, int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::isRichStr(int /*row*/, int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
ErrorType XMLSheetImplT<Ch>::readError(int /*row*/, int /*col*/) const {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeError(int /*row*/, int /*col*/, ErrorType /*error*/, IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

}  // namespace celvo::xlsx

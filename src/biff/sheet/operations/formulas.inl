namespace celvo::biff {

template <class Ch>
const Ch* SheetImplT<Ch>::readFormula(int /*row*/, int /*col*/, IFormatT<Ch>** /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::writeFormula(int /*row*/, int /*col*/, const Ch* /*formula*/, IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::writeFormulaNum(int /*row*/, int /*col*/, const Ch* /*formula*/, double /*value*/,
                                     IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::writeFormulaStr(int /*row*/, int /*col*/, const Ch* /*formula*/, const Ch* /*value*/,
                                     IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool SheetImplT<Ch>::writeFormulaBool(int /*row*/, int /*col*/, const Ch* /*formula*/, bool /*value*/,
                                      IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

}  // namespace celvo::biff

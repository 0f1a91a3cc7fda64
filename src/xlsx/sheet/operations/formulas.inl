namespace celvo::xlsx {

template <class Ch>
const Ch* XMLSheetImplT<Ch>::readFormula(int /*row*/, int /*col*/, IFormatT<Ch>** /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeFormula(int /*row*/, int /*col*/, const Ch* /*formula*/, IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeFormulaNum(int /*row*/, int /*col*/, const Ch* /*formula*/, double /*value*/,
                                        IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeFormulaStr(int /*row*/, int /*col*/, const Ch* /*formula*/, const Ch* /*value*/,
                                        IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

template <class Ch>
bool XMLSheetImplT<Ch>::writeFormulaBool(int /*row*/, int /*col*/, const Ch* /*formula*/, bool /*value*/,
                                         IFormatT<Ch>* /*format*/) {
  message().set("not implemented");
  return {};
}

}  // namespace celvo::xlsx

// The cvConditionalFormatting functions; compiled once for each form.

void IN_FORM(cvConditionalFormattingAddRange)(ConditionalFormattingHandle formatting, int rowFirst, int rowLast,
                                              int colFirst, int colLast) {
  guarded([&] { formatting->addRange(rowFirst, rowLast, colFirst, colLast); });
}

void IN_FORM(cvConditionalFormattingAddRule)(ConditionalFormattingHandle formatting, int type,
                                             ConditionalFormatHandle format, const Ch* value, int stopIfTrue) {
  guarded([&] { formatting->addRule(CFormatType{type}, format, value, stopIfTrue != 0); });
}

void IN_FORM(cvConditionalFormattingAddTopRule)(ConditionalFormattingHandle formatting, ConditionalFormatHandle format,
                                                int value, int bottom, int percent, int stopIfTrue) {
  guarded([&] { formatting->addTopRule(format, value, bottom != 0, percent != 0, stopIfTrue != 0); });
}

void IN_FORM(cvConditionalFormattingAddOpNumRule)(ConditionalFormattingHandle formatting, int op,
                                                  ConditionalFormatHandle format, double value1, double value2,
                                                  int stopIfTrue) {
  guarded([&] { formatting->addOpNumRule(CFormatOperator{op}, format, value1, value2, stopIfTrue != 0); });
}

void IN_FORM(cvConditionalFormattingAddOpStrRule)(ConditionalFormattingHandle formatting, int op,
                                                  ConditionalFormatHandle format, const Ch* value1, const Ch* value2,
                                                  int stopIfTrue) {
  guarded([&] { formatting->addOpStrRule(CFormatOperator{op}, format, value1, value2, stopIfTrue != 0); });
}

void IN_FORM(cvConditionalFormattingAddAboveAverageRule)(ConditionalFormattingHandle formatting,
                                                         ConditionalFormatHandle format, int aboveAverage,
                                                         int equalAverage, int stdDev, int stopIfTrue) {
  guarded(
      [&] { formatting->addAboveAverageRule(format, aboveAverage != 0, equalAverage != 0, stdDev, stopIfTrue != 0); });
}

void IN_FORM(cvConditionalFormattingAddTimePeriodRule)(ConditionalFormattingHandle formatting,
                                                       ConditionalFormatHandle format, int timePeriod, int stopIfTrue) {
  guarded([&] { formatting->addTimePeriodRule(format, CFormatTimePeriod{timePeriod}, stopIfTrue != 0); });
}

void IN_FORM(cvConditionalFormattingAdd2ColorScaleRule)(ConditionalFormattingHandle formatting, int minColor,
                                                        int maxColor, int minType, double minValue, int maxType,
                                                        double maxValue, int stopIfTrue) {
  guarded([&] {
    formatting->add2ColorScaleRule(Color{minColor}, Color{maxColor}, CFVOType{minType}, minValue, CFVOType{maxType},
                                   maxValue, stopIfTrue != 0);
  });
}

void IN_FORM(cvConditionalFormattingAdd2ColorScaleFormulaRule)(ConditionalFormattingHandle formatting, int minColor,
                                                               int maxColor, int minType, const Ch* minValue,
                                                               int maxType, const Ch* maxValue, int stopIfTrue) {
  guarded([&] {
    formatting->add2ColorScaleFormulaRule(Color{minColor}, Color{maxColor}, CFVOType{minType}, minValue,
                                          CFVOType{maxType}, maxValue, stopIfTrue != 0);
  });
}

void IN_FORM(cvConditionalFormattingAdd3ColorScaleRule)(ConditionalFormattingHandle formatting, int minColor,
                                                        int midColor, int maxColor, int minType, double minValue,
                                                        int midType, double midValue, int maxType, double maxValue,
                                                        int stopIfTrue) {
  guarded([&] {
    formatting->add3ColorScaleRule(Color{minColor}, Color{midColor}, Color{maxColor}, CFVOType{minType}, minValue,
                                   CFVOType{midType}, midValue, CFVOType{maxType}, maxValue, stopIfTrue != 0);
  });
}

void IN_FORM(cvConditionalFormattingAdd3ColorScaleFormulaRule)(ConditionalFormattingHandle formatting, int minColor,
                                                               int midColor, int maxColor, int minType,
                                                               const Ch* minValue, int midType, const Ch* midValue,
                                                               int maxType, const Ch* maxValue, int stopIfTrue) {
  guarded([&] {
    formatting->add3ColorScaleFormulaRule(Color{minColor}, Color{midColor}, Color{maxColor}, CFVOType{minType},
                                          minValue, CFVOType{midType}, midValue, CFVOType{maxType}, maxValue,
                                          stopIfTrue != 0);
  });
}

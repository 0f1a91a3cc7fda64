// The cvConditionalFormat functions; compiled once for each form.

FontHandle IN_FORM(cvConditionalFormatFont)(ConditionalFormatHandle format) {
  return guarded([&] { return format->font(); });
}

int IN_FORM(cvConditionalFormatNumFormat)(ConditionalFormatHandle format) {
  return guarded([&] { return format->numFormat(); });
}

void IN_FORM(cvConditionalFormatSetNumFormat)(ConditionalFormatHandle format, int numFormat) {
  guarded([&] { format->setNumFormat(numFormat); });
}

const Ch* IN_FORM(cvConditionalFormatCustomNumFormat)(ConditionalFormatHandle format) {
  return guarded([&] { return format->customNumFormat(); });
}

void IN_FORM(cvConditionalFormatSetCustomNumFormat)(ConditionalFormatHandle format, const Ch* code) {
  guarded([&] { format->setCustomNumFormat(code); });
}

void IN_FORM(cvConditionalFormatSetBorder)(ConditionalFormatHandle format, int style) {
  guarded([&] { format->setBorder(BorderStyle{style}); });
}

void IN_FORM(cvConditionalFormatSetBorderColor)(ConditionalFormatHandle format, int color) {
  guarded([&] { format->setBorderColor(Color{color}); });
}

int IN_FORM(cvConditionalFormatBorderLeft)(ConditionalFormatHandle format) {
  return guarded([&] { return format->borderLeft(); });
}

void IN_FORM(cvConditionalFormatSetBorderLeft)(ConditionalFormatHandle format, int style) {
  guarded([&] { format->setBorderLeft(BorderStyle{style}); });
}

int IN_FORM(cvConditionalFormatBorderRight)(ConditionalFormatHandle format) {
  return guarded([&] { return format->borderRight(); });
}

void IN_FORM(cvConditionalFormatSetBorderRight)(ConditionalFormatHandle format, int style) {
  guarded([&] { format->setBorderRight(BorderStyle{style}); });
}

int IN_FORM(cvConditionalFormatBorderTop)(ConditionalFormatHandle format) {
  return guarded([&] { return format->borderTop(); });
}

void IN_FORM(cvConditionalFormatSetBorderTop)(ConditionalFormatHandle format, int style) {
  guarded([&] { format->setBorderTop(BorderStyle{style}); });
}

int IN_FORM(cvConditionalFormatBorderBottom)(ConditionalFormatHandle format) {
  return guarded([&] { return format->borderBottom(); });
}

void IN_FORM(cvConditionalFormatSetBorderBottom)(ConditionalFormatHandle format, int style) {
  guarded([&] { format->setBorderBottom(BorderStyle{style}); });
}

int IN_FORM(cvConditionalFormatBorderLeftColor)(ConditionalFormatHandle format) {
  return guarded([&] { return format->borderLeftColor(); });
}

void IN_FORM(cvConditionalFormatSetBorderLeftColor)(ConditionalFormatHandle format, int color) {
  guarded([&] { format->setBorderLeftColor(Color{color}); });
}

int IN_FORM(cvConditionalFormatBorderRightColor)(ConditionalFormatHandle format) {
  return guarded([&] { return format->borderRightColor(); });
}

void IN_FORM(cvConditionalFormatSetBorderRightColor)(ConditionalFormatHandle format, int color) {
  guarded([&] { format->setBorderRightColor(Color{color}); });
}

int IN_FORM(cvConditionalFormatBorderTopColor)(ConditionalFormatHandle format) {
  return guarded([&] { return format->borderTopColor(); });
}

void IN_FORM(cvConditionalFormatSetBorderTopColor)(ConditionalFormatHandle format, int color) {
  guarded([&] { format->setBorderTopColor(Color{color}); });
}

int IN_FORM(cvConditionalFormatBorderBottomColor)(ConditionalFormatHandle format) {
  return guarded([&] { return format->borderBottomColor(); });
}

void IN_FORM(cvConditionalFormatSetBorderBottomColor)(ConditionalFormatHandle format, int color) {
  guarded([&] { format->setBorderBottomColor(Color{color}); });
}

int IN_FORM(cvConditionalFormatFillPattern)(ConditionalFormatHandle format) {
  return guarded([&] { return format->fillPattern(); });
}

void IN_FORM(cvConditionalFormatSetFillPattern)(ConditionalFormatHandle format, int pattern) {
  guarded([&] { format->setFillPattern(FillPattern{pattern}); });
}

int IN_FORM(cvConditionalFormatPatternForegroundColor)(ConditionalFormatHandle format) {
  return guarded([&] { return format->patternForegroundColor(); });
}

void IN_FORM(cvConditionalFormatSetPatternForegroundColor)(ConditionalFormatHandle format, int color) {
  guarded([&] { format->setPatternForegroundColor(Color{color}); });
}

int IN_FORM(cvConditionalFormatPatternBackgroundColor)(ConditionalFormatHandle format) {
  return guarded([&] { return format->patternBackgroundColor(); });
}

void IN_FORM(cvConditionalFormatSetPatternBackgroundColor)(ConditionalFormatHandle format, int color) {
  guarded([&] { format->setPatternBackgroundColor(Color{color}); });
}

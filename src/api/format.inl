// The cvFormat functions; compiled once for each form.

FontHandle IN_FORM(cvFormatFont)(FormatHandle format) {
  return guarded([&] { return format->font(); });
}

int IN_FORM(cvFormatSetFont)(FormatHandle format, FontHandle font) {
  return guarded([&] { return format->setFont(font); });
}

int IN_FORM(cvFormatNumFormat)(FormatHandle format) {
  return guarded([&] { return format->numFormat(); });
}

void IN_FORM(cvFormatSetNumFormat)(FormatHandle format, int numFormat) {
  guarded([&] { format->setNumFormat(numFormat); });
}

int IN_FORM(cvFormatAlignH)(FormatHandle format) {
  return guarded([&] { return format->alignH(); });
}

void IN_FORM(cvFormatSetAlignH)(FormatHandle format, int alignment) {
  guarded([&] { format->setAlignH(AlignH{alignment}); });
}

int IN_FORM(cvFormatAlignV)(FormatHandle format) {
  return guarded([&] { return format->alignV(); });
}

void IN_FORM(cvFormatSetAlignV)(FormatHandle format, int alignment) {
  guarded([&] { format->setAlignV(AlignV{alignment}); });
}

int IN_FORM(cvFormatWrap)(FormatHandle format) {
  return guarded([&] { return format->wrap(); });
}

void IN_FORM(cvFormatSetWrap)(FormatHandle format, int wrap) {
  guarded([&] { format->setWrap(wrap != 0); });
}

int IN_FORM(cvFormatRotation)(FormatHandle format) {
  return guarded([&] { return format->rotation(); });
}

int IN_FORM(cvFormatSetRotation)(FormatHandle format, int degrees) {
  return guarded([&] { return format->setRotation(degrees); });
}

int IN_FORM(cvFormatIndent)(FormatHandle format) {
  return guarded([&] { return format->indent(); });
}

void IN_FORM(cvFormatSetIndent)(FormatHandle format, int indent) {
  guarded([&] { format->setIndent(indent); });
}

int IN_FORM(cvFormatShrinkToFit)(FormatHandle format) {
  return guarded([&] { return format->shrinkToFit(); });
}

void IN_FORM(cvFormatSetShrinkToFit)(FormatHandle format, int shrinkToFit) {
  guarded([&] { format->setShrinkToFit(shrinkToFit != 0); });
}

void IN_FORM(cvFormatSetBorder)(FormatHandle format, int style) {
  guarded([&] { format->setBorder(BorderStyle{style}); });
}

void IN_FORM(cvFormatSetBorderColor)(FormatHandle format, int color) {
  guarded([&] { format->setBorderColor(Color{color}); });
}

int IN_FORM(cvFormatBorderLeft)(FormatHandle format) {
  return guarded([&] { return format->borderLeft(); });
}

void IN_FORM(cvFormatSetBorderLeft)(FormatHandle format, int style) {
  guarded([&] { format->setBorderLeft(BorderStyle{style}); });
}

int IN_FORM(cvFormatBorderRight)(FormatHandle format) {
  return guarded([&] { return format->borderRight(); });
}

void IN_FORM(cvFormatSetBorderRight)(FormatHandle format, int style) {
  guarded([&] { format->setBorderRight(BorderStyle{style}); });
}

int IN_FORM(cvFormatBorderTop)(FormatHandle format) {
  return guarded([&] { return format->borderTop(); });
}

void IN_FORM(cvFormatSetBorderTop)(FormatHandle format, int style) {
  guarded([&] { format->setBorderTop(BorderStyle{style}); });
}

int IN_FORM(cvFormatBorderBottom)(FormatHandle format) {
  return guarded([&] { return format->borderBottom(); });
}

void IN_FORM(cvFormatSetBorderBottom)(FormatHandle format, int style) {
  guarded([&] { format->setBorderBottom(BorderStyle{style}); });
}

int IN_FORM(cvFormatBorderLeftColor)(FormatHandle format) {
  return guarded([&] { return format->borderLeftColor(); });
}

void IN_FORM(cvFormatSetBorderLeftColor)(FormatHandle format, int color) {
  guarded([&] { format->setBorderLeftColor(Color{color}); });
}

int IN_FORM(cvFormatBorderRightColor)(FormatHandle format) {
  return guarded([&] { return format->borderRightColor(); });
}

void IN_FORM(cvFormatSetBorderRightColor)(FormatHandle format, int color) {
  guarded([&] { format->setBorderRightColor(Color{color}); });
}

int IN_FORM(cvFormatBorderTopColor)(FormatHandle format) {
  return guarded([&] { return format->borderTopColor(); });
}

void IN_FORM(cvFormatSetBorderTopColor)(FormatHandle format, int color) {
  guarded([&] { format->setBorderTopColor(Color{color}); });
}

int IN_FORM(cvFormatBorderBottomColor)(FormatHandle format) {
  return guarded([&] { return format->borderBottomColor(); });
}

void IN_FORM(cvFormatSetBorderBottomColor)(FormatHandle format, int color) {
  guarded([&] { format->setBorderBottomColor(Color{color}); });
}

int IN_FORM(cvFormatBorderDiagonal)(FormatHandle format) {
  return guarded([&] { return format->borderDiagonal(); });
}

void IN_FORM(cvFormatSetBorderDiagonal)(FormatHandle format, int diagonal) {
  guarded([&] { format->setBorderDiagonal(BorderDiagonal{diagonal}); });
}

int IN_FORM(cvFormatBorderDiagonalStyle)(FormatHandle format) {
  return guarded([&] { return format->borderDiagonalStyle(); });
}

void IN_FORM(cvFormatSetBorderDiagonalStyle)(FormatHandle format, int style) {
  guarded([&] { format->setBorderDiagonalStyle(BorderStyle{style}); });
}

int IN_FORM(cvFormatBorderDiagonalColor)(FormatHandle format) {
  return guarded([&] { return format->borderDiagonalColor(); });
}

void IN_FORM(cvFormatSetBorderDiagonalColor)(FormatHandle format, int color) {
  guarded([&] { format->setBorderDiagonalColor(Color{color}); });
}

int IN_FORM(cvFormatFillPattern)(FormatHandle format) {
  return guarded([&] { return format->fillPattern(); });
}

void IN_FORM(cvFormatSetFillPattern)(FormatHandle format, int pattern) {
  guarded([&] { format->setFillPattern(FillPattern{pattern}); });
}

int IN_FORM(cvFormatPatternForegroundColor)(FormatHandle format) {
  return guarded([&] { return format->patternForegroundColor(); });
}

void IN_FORM(cvFormatSetPatternForegroundColor)(FormatHandle format, int color) {
  guarded([&] { format->setPatternForegroundColor(Color{color}); });
}

int IN_FORM(cvFormatPatternBackgroundColor)(FormatHandle format) {
  return guarded([&] { return format->patternBackgroundColor(); });
}

void IN_FORM(cvFormatSetPatternBackgroundColor)(FormatHandle format, int color) {
  guarded([&] { format->setPatternBackgroundColor(Color{color}); });
}

int IN_FORM(cvFormatLocked)(FormatHandle format) {
  return guarded([&] { return format->locked(); });
}

void IN_FORM(cvFormatSetLocked)(FormatHandle format, int locked) {
  guarded([&] { format->setLocked(locked != 0); });
}

int IN_FORM(cvFormatHidden)(FormatHandle format) {
  return guarded([&] { return format->hidden(); });
}

void IN_FORM(cvFormatSetHidden)(FormatHandle format, int hidden) {
  guarded([&] { format->setHidden(hidden != 0); });
}

// The cvFont functions; compiled once for each form.

int IN_FORM(cvFontSize)(FontHandle font) {
  return guarded([&] { return font->size(); });
}

void IN_FORM(cvFontSetSize)(FontHandle font, int size) {
  guarded([&] { font->setSize(size); });
}

int IN_FORM(cvFontItalic)(FontHandle font) {
  return guarded([&] { return font->italic(); });
}

void IN_FORM(cvFontSetItalic)(FontHandle font, int italic) {
  guarded([&] { font->setItalic(italic != 0); });
}

int IN_FORM(cvFontStrikeOut)(FontHandle font) {
  return guarded([&] { return font->strikeOut(); });
}

void IN_FORM(cvFontSetStrikeOut)(FontHandle font, int strikeOut) {
  guarded([&] { font->setStrikeOut(strikeOut != 0); });
}

int IN_FORM(cvFontColor)(FontHandle font) {
  return guarded([&] { return font->color(); });
}

void IN_FORM(cvFontSetColor)(FontHandle font, int color) {
  guarded([&] { font->setColor(Color{color}); });
}

int IN_FORM(cvFontBold)(FontHandle font) {
  return guarded([&] { return font->bold(); });
}

void IN_FORM(cvFontSetBold)(FontHandle font, int bold) {
  guarded([&] { font->setBold(bold != 0); });
}

int IN_FORM(cvFontScript)(FontHandle font) {
  return guarded([&] { return font->script(); });
}

void IN_FORM(cvFontSetScript)(FontHandle font, int script) {
  guarded([&] { font->setScript(Script{script}); });
}

int IN_FORM(cvFontUnderline)(FontHandle font) {
  return guarded([&] { return font->underline(); });
}

void IN_FORM(cvFontSetUnderline)(FontHandle font, int underline) {
  guarded([&] { font->setUnderline(Underline{underline}); });
}

const Ch* IN_FORM(cvFontName)(FontHandle font) {
  return guarded([&] { return font->name(); });
}

int IN_FORM(cvFontSetName)(FontHandle font, const Ch* name) {
  return guarded([&] { return font->setName(name); });
}

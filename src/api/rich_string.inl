// The cvRichString functions; compiled once for each form.

FontHandle IN_FORM(cvRichStringAddFont)(RichStringHandle richString, FontHandle initFont) {
  return guarded([&] { return richString->addFont(initFont); });
}

void IN_FORM(cvRichStringAddText)(RichStringHandle richString, const Ch* text, FontHandle font) {
  guarded([&] { richString->addText(text, font); });
}

const Ch* IN_FORM(cvRichStringGetText)(RichStringHandle richString, int index, FontHandle* font) {
  return guarded([&] { return richString->getText(index, font); });
}

int IN_FORM(cvRichStringTextSize)(RichStringHandle richString) {
  return guarded([&] { return richString->textSize(); });
}

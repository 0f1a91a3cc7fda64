// The cvFormControl functions; compiled once for each form.

int IN_FORM(cvFormControlObjectType)(FormControlHandle control) {
  return guarded([&] { return control->objectType(); });
}

int IN_FORM(cvFormControlChecked)(FormControlHandle control) {
  return guarded([&] { return control->checked(); });
}

void IN_FORM(cvFormControlSetChecked)(FormControlHandle control, int state) {
  guarded([&] { control->setChecked(CheckedType{state}); });
}

const Ch* IN_FORM(cvFormControlFmlaGroup)(FormControlHandle control) {
  return guarded([&] { return control->fmlaGroup(); });
}

void IN_FORM(cvFormControlSetFmlaGroup)(FormControlHandle control, const Ch* text) {
  guarded([&] { control->setFmlaGroup(text); });
}

const Ch* IN_FORM(cvFormControlFmlaLink)(FormControlHandle control) {
  return guarded([&] { return control->fmlaLink(); });
}

void IN_FORM(cvFormControlSetFmlaLink)(FormControlHandle control, const Ch* text) {
  guarded([&] { control->setFmlaLink(text); });
}

const Ch* IN_FORM(cvFormControlFmlaRange)(FormControlHandle control) {
  return guarded([&] { return control->fmlaRange(); });
}

void IN_FORM(cvFormControlSetFmlaRange)(FormControlHandle control, const Ch* text) {
  guarded([&] { control->setFmlaRange(text); });
}

const Ch* IN_FORM(cvFormControlFmlaTxbx)(FormControlHandle control) {
  return guarded([&] { return control->fmlaTxbx(); });
}

void IN_FORM(cvFormControlSetFmlaTxbx)(FormControlHandle control, const Ch* text) {
  guarded([&] { control->setFmlaTxbx(text); });
}

const Ch* IN_FORM(cvFormControlName)(FormControlHandle control) {
  return guarded([&] { return control->name(); });
}

const Ch* IN_FORM(cvFormControlLinkedCell)(FormControlHandle control) {
  return guarded([&] { return control->linkedCell(); });
}

const Ch* IN_FORM(cvFormControlListFillRange)(FormControlHandle control) {
  return guarded([&] { return control->listFillRange(); });
}

const Ch* IN_FORM(cvFormControlMacro)(FormControlHandle control) {
  return guarded([&] { return control->macro(); });
}

const Ch* IN_FORM(cvFormControlAltText)(FormControlHandle control) {
  return guarded([&] { return control->altText(); });
}

int IN_FORM(cvFormControlLocked)(FormControlHandle control) {
  return guarded([&] { return control->locked(); });
}

int IN_FORM(cvFormControlDefaultSize)(FormControlHandle control) {
  return guarded([&] { return control->defaultSize(); });
}

int IN_FORM(cvFormControlPrint)(FormControlHandle control) {
  return guarded([&] { return control->print(); });
}

int IN_FORM(cvFormControlDisabled)(FormControlHandle control) {
  return guarded([&] { return control->disabled(); });
}

const Ch* IN_FORM(cvFormControlItem)(FormControlHandle control, int index) {
  return guarded([&] { return control->item(index); });
}

int IN_FORM(cvFormControlItemSize)(FormControlHandle control) {
  return guarded([&] { return control->itemSize(); });
}

void IN_FORM(cvFormControlAddItem)(FormControlHandle control, const Ch* text) {
  guarded([&] { control->addItem(text); });
}

void IN_FORM(cvFormControlInsertItem)(FormControlHandle control, int index, const Ch* text) {
  guarded([&] { control->insertItem(index, text); });
}

void IN_FORM(cvFormControlClearItems)(FormControlHandle control) {
  guarded([&] { control->clearItems(); });
}

int IN_FORM(cvFormControlDropLines)(FormControlHandle control) {
  return guarded([&] { return control->dropLines(); });
}

void IN_FORM(cvFormControlSetDropLines)(FormControlHandle control, int count) {
  guarded([&] { control->setDropLines(count); });
}

int IN_FORM(cvFormControlDx)(FormControlHandle control) {
  return guarded([&] { return control->dx(); });
}

void IN_FORM(cvFormControlSetDx)(FormControlHandle control, int width) {
  guarded([&] { control->setDx(width); });
}

int IN_FORM(cvFormControlFirstButton)(FormControlHandle control) {
  return guarded([&] { return control->firstButton(); });
}

void IN_FORM(cvFormControlSetFirstButton)(FormControlHandle control, int firstButton) {
  guarded([&] { control->setFirstButton(firstButton != 0); });
}

int IN_FORM(cvFormControlHoriz)(FormControlHandle control) {
  return guarded([&] { return control->horiz(); });
}

void IN_FORM(cvFormControlSetHoriz)(FormControlHandle control, int horiz) {
  guarded([&] { control->setHoriz(horiz != 0); });
}

int IN_FORM(cvFormControlInc)(FormControlHandle control) {
  return guarded([&] { return control->inc(); });
}

void IN_FORM(cvFormControlSetInc)(FormControlHandle control, int step) {
  guarded([&] { control->setInc(step); });
}

int IN_FORM(cvFormControlGetMax)(FormControlHandle control) {
  return guarded([&] { return control->getMax(); });
}

void IN_FORM(cvFormControlSetMax)(FormControlHandle control, int maximum) {
  guarded([&] { control->setMax(maximum); });
}

int IN_FORM(cvFormControlGetMin)(FormControlHandle control) {
  return guarded([&] { return control->getMin(); });
}

void IN_FORM(cvFormControlSetMin)(FormControlHandle control, int minimum) {
  guarded([&] { control->setMin(minimum); });
}

const Ch* IN_FORM(cvFormControlMultiSel)(FormControlHandle control) {
  return guarded([&] { return control->multiSel(); });
}

void IN_FORM(cvFormControlSetMultiSel)(FormControlHandle control, const Ch* text) {
  guarded([&] { control->setMultiSel(text); });
}

int IN_FORM(cvFormControlSel)(FormControlHandle control) {
  return guarded([&] { return control->sel(); });
}

void IN_FORM(cvFormControlSetSel)(FormControlHandle control, int index) {
  guarded([&] { control->setSel(index); });
}

int IN_FORM(cvFormControlFromAnchor)(FormControlHandle control, int* col, int* offsetX, int* row, int* offsetY) {
  return guarded([&] { return control->fromAnchor(col, offsetX, row, offsetY); });
}

int IN_FORM(cvFormControlToAnchor)(FormControlHandle control, int* col, int* offsetX, int* row, int* offsetY) {
  return guarded([&] { return control->toAnchor(col, offsetX, row, offsetY); });
}

// The cvFilterColumn functions; compiled once for each form.

int IN_FORM(cvFilterColumnIndex)(FilterColumnHandle column) {
  return guarded([&] { return column->index(); });
}

int IN_FORM(cvFilterColumnFilterType)(FilterColumnHandle column) {
  return guarded([&] { return column->filterType(); });
}

int IN_FORM(cvFilterColumnFilterSize)(FilterColumnHandle column) {
  return guarded([&] { return column->filterSize(); });
}

const Ch* IN_FORM(cvFilterColumnFilter)(FilterColumnHandle column, int index) {
  return guarded([&] { return column->filter(index); });
}

void IN_FORM(cvFilterColumnAddFilter)(FilterColumnHandle column, const Ch* value) {
  guarded([&] { column->addFilter(value); });
}

int IN_FORM(cvFilterColumnGetTop10)(FilterColumnHandle column, double* value, int* top, int* percent) {
  return guarded([&] { return column->getTop10(value, IntOutput<bool>(top), IntOutput<bool>(percent)); });
}

void IN_FORM(cvFilterColumnSetTop10)(FilterColumnHandle column, double value, int top, int percent) {
  guarded([&] { column->setTop10(value, top != 0, percent != 0); });
}

int IN_FORM(cvFilterColumnGetCustomFilter)(FilterColumnHandle column, int* op1, const Ch** value1, int* op2,
                                           const Ch** value2, int* andJoin) {
  return guarded([&] {
    return column->getCustomFilter(IntOutput<Operator>(op1), value1, IntOutput<Operator>(op2), value2,
                                   IntOutput<bool>(andJoin));
  });
}

void IN_FORM(cvFilterColumnSetCustomFilter)(FilterColumnHandle column, int op1, const Ch* value1) {
  guarded([&] { column->setCustomFilter(Operator{op1}, value1, OPERATOR_EQUAL, nullptr, false); });
}

void IN_FORM(cvFilterColumnSetCustomFilterEx)(FilterColumnHandle column, int op1, const Ch* value1, int op2,
                                              const Ch* value2, int andJoin) {
  guarded([&] { column->setCustomFilter(Operator{op1}, value1, Operator{op2}, value2, andJoin != 0); });
}

void IN_FORM(cvFilterColumnClear)(FilterColumnHandle column) {
  guarded([&] { column->clear(); });
}

// The cvAutoFilter functions; compiled once for each form.

int IN_FORM(cvAutoFilterGetRef)(AutoFilterHandle filter, int* rowFirst, int* rowLast, int* colFirst, int* colLast) {
  return guarded([&] { return filter->getRef(rowFirst, rowLast, colFirst, colLast); });
}

void IN_FORM(cvAutoFilterSetRef)(AutoFilterHandle filter, int rowFirst, int rowLast, int colFirst, int colLast) {
  guarded([&] { filter->setRef(rowFirst, rowLast, colFirst, colLast); });
}

FilterColumnHandle IN_FORM(cvAutoFilterColumn)(AutoFilterHandle filter, int colId) {
  return guarded([&] { return filter->column(colId); });
}

int IN_FORM(cvAutoFilterColumnSize)(AutoFilterHandle filter) {
  return guarded([&] { return filter->columnSize(); });
}

FilterColumnHandle IN_FORM(cvAutoFilterColumnByIndex)(AutoFilterHandle filter, int index) {
  return guarded([&] { return filter->columnByIndex(index); });
}

int IN_FORM(cvAutoFilterGetSortRange)(AutoFilterHandle filter, int* rowFirst, int* rowLast, int* colFirst,
                                      int* colLast) {
  return guarded([&] { return filter->getSortRange(rowFirst, rowLast, colFirst, colLast); });
}

int IN_FORM(cvAutoFilterGetSort)(AutoFilterHandle filter, int* columnIndex, int* descending) {
  return guarded([&] { return filter->getSort(columnIndex, IntOutput<bool>(descending)); });
}

int IN_FORM(cvAutoFilterSetSort)(AutoFilterHandle filter, int columnIndex, int descending) {
  return guarded([&] { return filter->setSort(columnIndex, descending != 0); });
}

int IN_FORM(cvAutoFilterAddSort)(AutoFilterHandle filter, int columnIndex, int descending) {
  return guarded([&] { return filter->addSort(columnIndex, descending != 0); });
}

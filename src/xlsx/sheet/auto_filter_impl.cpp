/*
 * Answers the char and wchar_t interfaces to a sheet's auto-filter and its columns. Each call
 * passes its work as a lambda to the book's message object, mostly with the result to give on
 * failure. A filter keeps one handle per column number, and a handle holds no criterion: it looks
 * its column up in the shared AutoFilter for each access. What it keeps is a list of values, two
 * text buffers and whether a criterion was cleared.
 */
#include "xlsx/sheet/auto_filter_impl.h"

namespace celvo::xlsx {

template <class Ch>
int XMLFilterColumnT<Ch>::index() const {
  message().setOk();
  return colId_;
}

template <class Ch>
FilterType XMLFilterColumnT<Ch>::filterType() const {
  return message().report(FILTERTYPE_NOTSET, [&] {
    const FilterType type = column().filterType();
    // A column without a criterion sets this message, but not one whose criterion was removed
    // through clear().
    if (type == FILTERTYPE_NOTSET && !wasCleared_) message().set("filter if not found");
    return type;
  });
}

template <class Ch>
int XMLFilterColumnT<Ch>::filterSize() const {
  return message().report(0, [&] { return static_cast<int>(values().size()); });
}

template <class Ch>
const Ch* XMLFilterColumnT<Ch>::filter(int index) const {
  return message().report(nullptr, [&] {
    const FilterColumn::Values& all = values();
    const std::optional<std::string_view> value = all[checkedIndex(index, all.size())];
    if (!value) throw cverror(messages::indexOutOfRange);
    // The text lies in firstText_, which the next filter() or getCustomFilter() on this column
    // overwrites.
    return firstText_.assign<Ch>(*value);
  });
}

template <class Ch>
void XMLFilterColumnT<Ch>::addFilter(const Ch* value) {
  // The kept list would lack the new value, so values() has to read it again.
  values_.reset();
  message().report([&] { column().addFilter(context_.text(value)); });
}

template <class Ch>
bool XMLFilterColumnT<Ch>::getTop10(double* value, bool* top, bool* percent) {
  return message().report(false, [&] {
    const Top10 top10 = column().getTop10();
    setOutput(value, top10.value);
    setOutput(top, top10.top);
    setOutput(percent, top10.percent);
    return true;
  });
}

template <class Ch>
void XMLFilterColumnT<Ch>::setTop10(double value, bool top, bool percent) {
  message().report([&] { column().setTop10({value, top, percent}); });
}

template <class Ch>
bool XMLFilterColumnT<Ch>::getCustomFilter(Operator* op1, const Ch** value1, Operator* op2, const Ch** value2,
                                           bool* andJoin) const {
  // Reset before the work that can fail, so a failure leaves no old pointer here; op1 and op2 are
  // not reset.
  setOutput(value1, nullptr);
  setOutput(value2, nullptr);
  setOutput(andJoin, false);
  return message().report(false, [&] {
    const CustomFilter filter = column().getCustomFilter();
    const auto output = [&](size_t index, Operator* op, const Ch** value, XString& buffer) {
      if (index >= filter.conditions.size()) return false;
      const CustomCondition& condition = filter.conditions[index];
      setOutput(op, condition.op);
      if (condition.value) setOutput(value, buffer.assign<Ch>(*condition.value));
      return condition.value.has_value();
    };
    setOutput(andJoin, filter.andJoin);
    // The second condition has its own buffer, as both texts must be readable at once. With a
    // single condition, index 1 is past the end and value2 stays null; the result tells only
    // whether the first one has a value.
    output(1, op2, value2, secondText_);
    return output(0, op1, value1, firstText_);
  });
}

template <class Ch>
void XMLFilterColumnT<Ch>::setCustomFilter(Operator op1, const Ch* value1, Operator op2, const Ch* value2,
                                           bool andJoin) {
  message().report([&] {
    CustomFilter filter{{}, andJoin};
    filter.conditions.push_back({op1, context_.optionalText(value1)});
    filter.conditions.push_back({op2, context_.optionalText(value2)});
    column().setCustomFilter(std::move(filter));
  });
}

template <class Ch>
void XMLFilterColumnT<Ch>::clear() {
  message().report([&] {
    // Must be read before the criterion goes. A second clear() finds nothing set but keeps the
    // flag.
    wasCleared_ = wasCleared_ || column().filterType() != FILTERTYPE_NOTSET;
    column().clear();
  });
}

template <class Ch>
const FilterColumn::Values& XMLFilterColumnT<Ch>::values() const {
  const FilterColumn current = column();
  // Only a value list is kept between calls; for another type the list is read anew, so a replaced
  // criterion leaves no old values behind.
  if (!values_ || current.filterType() != FILTERTYPE_VALUE) values_ = current.filters();
  return *values_;
}

template <class Ch>
bool XMLAutoFilterT<Ch>::getRef(int* rowFirst, int* rowLast, int* colFirst, int* colLast) {
  return message().report(false, [&] {
    autoFilter_.getRef().output(rowFirst, rowLast, colFirst, colLast);
    return true;
  });
}

template <class Ch>
void XMLAutoFilterT<Ch>::setRef(int rowFirst, int rowLast, int colFirst, int colLast) {
  message().report([&] { autoFilter_.setRef({rowFirst, rowLast, colFirst, colLast}); });
}

template <class Ch>
IFilterColumnT<Ch>* XMLAutoFilterT<Ch>::column(int colId) {
  return message().report(nullptr, [&] {
    // The handle may date from an element since removed, so a new element makes it forget the old
    // one's clear() and values.
    if (autoFilter_.addColumn(colId)) handleOf(colId)->restart();
    return handleOf(colId);
  });
}

template <class Ch>
int XMLAutoFilterT<Ch>::columnSize() const {
  return message().report(-1, [&] { return static_cast<int>(autoFilter_.columns().size()); });
}

template <class Ch>
IFilterColumnT<Ch>* XMLAutoFilterT<Ch>::columnByIndex(int index) {
  return message().report(nullptr, [&] {
    const AutoFilter::Columns& columns = autoFilter_.columns();
    // The index counts existing elements, not columns: with elements for columns 2 and 5, index 1
    // gives column 5.
    return handleOf(columns[checkedIndex(index, columns.size())].colId);
  });
}

template <class Ch>
bool XMLAutoFilterT<Ch>::getSortRange(int* rowFirst, int* rowLast, int* colFirst, int* colLast) {
  return message().guard(false, [&] {
    const std::optional<CellRange> range = autoFilter_.getSortRange();
    if (range) range->output(rowFirst, rowLast, colFirst, colLast);
    return range.has_value();
  });
}

template <class Ch>
bool XMLAutoFilterT<Ch>::getSort(int* columnIndex, bool* descending) {
  return message().guard(false, [&] {
    const std::optional<SortKey> key = autoFilter_.getSort();
    // The direction is given even when the result is false because the condition names no single
    // column.
    if (key) setOutput(descending, key->descending);
    if (!key || !key->column || !columnIndex) return false;
    *columnIndex = *key->column;
    return true;
  });
}

template <class Ch>
XMLFilterColumnT<Ch>* XMLAutoFilterT<Ch>::handleOf(int colId) {
  // Map nodes never move, so handles given out stay valid while others are added, and a column
  // asked for twice gets the same one.
  return &filterColumns_.try_emplace(colId, context_, autoFilter_, colId).first->second;
}

template <class Ch>
bool XMLAutoFilterT<Ch>::sort(int columnIndex, bool descending, bool replace) {
  return message().report(false, [&] {
    autoFilter_.setSort(columnIndex, descending, replace);
    return true;
  });
}

template class XMLFilterColumnT<char>;
template class XMLFilterColumnT<wchar_t>;
template class XMLAutoFilterT<char>;
template class XMLAutoFilterT<wchar_t>;

}  // namespace celvo::xlsx

#pragma once

#include <celvo/celvo.hpp>
#include <map>

#include "common/book_context.h"
#include "common/xstring.h"
#include "xlsx/sheet/auto_filter.h"

namespace celvo::xlsx {

/// The boundary of one filter column. It outlives the column's element, and then reads as an empty column.
template <class Ch>
class XMLFilterColumnT final : public IFilterColumnT<Ch> {
 public:
  XMLFilterColumnT(BookContext& context, const AutoFilter& autoFilter, int colId)
      : context_(context), autoFilter_(autoFilter), colId_(colId) {}

  int index() const override;
  FilterType filterType() const override;
  int filterSize() const override;
  const Ch* filter(int index) const override;
  void addFilter(const Ch* value) override;
  bool getTop10(double* value, bool* top, bool* percent) override;
  void setTop10(double value, bool top, bool percent) override;
  bool getCustomFilter(Operator* op1, const Ch** value1, Operator* op2, const Ch** value2,
                       bool* andJoin) const override;
  void setCustomFilter(Operator op1, const Ch* value1, Operator op2, const Ch* value2, bool andJoin) override;
  void clear() override;

  /// Forgets the past of a column that has got a new element.
  void restart() {
    wasCleared_ = false;
    values_.reset();
  }

 private:
  Message& message() const { return context_.message(); }
  FilterColumn column() const { return autoFilter_.findColumn(colId_); }
  const FilterColumn::Values& values() const;

  BookContext& context_;
  const AutoFilter& autoFilter_;
  int colId_;
  bool wasCleared_ = false;
  /// Listed on first use, for reading by index.
  mutable std::optional<FilterColumn::Values> values_;
  mutable XString firstText_;
  mutable XString secondText_;
};

/// The boundary of a sheet's auto-filter. It outlives the filter's element, and then reads as a filter without a range.
template <class Ch>
class XMLAutoFilterT final : public IAutoFilterT<Ch> {
 public:
  XMLAutoFilterT(BookContext& context, AutoFilter autoFilter) : context_(context), autoFilter_(autoFilter) {}

  bool getRef(int* rowFirst, int* rowLast, int* colFirst, int* colLast) override;
  void setRef(int rowFirst, int rowLast, int colFirst, int colLast) override;
  IFilterColumnT<Ch>* column(int colId) override;
  int columnSize() const override;
  IFilterColumnT<Ch>* columnByIndex(int index) override;
  bool getSortRange(int* rowFirst, int* rowLast, int* colFirst, int* colLast) override;
  bool getSort(int* columnIndex, bool* descending) override;
  bool setSort(int columnIndex, bool descending) override { return sort(columnIndex, descending, true); }
  bool addSort(int columnIndex, bool descending) override { return sort(columnIndex, descending, false); }

 private:
  Message& message() const { return context_.message(); }
  XMLFilterColumnT<Ch>* handleOf(int colId);
  bool sort(int columnIndex, bool descending, bool replace);

  BookContext& context_;
  AutoFilter autoFilter_;
  std::map<int, XMLFilterColumnT<Ch>> filterColumns_;
};

extern template class XMLFilterColumnT<char>;
extern template class XMLFilterColumnT<wchar_t>;
extern template class XMLAutoFilterT<char>;
extern template class XMLAutoFilterT<wchar_t>;

}  // namespace celvo::xlsx

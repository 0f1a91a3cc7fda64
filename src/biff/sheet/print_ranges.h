#pragma once

#include <vector>

#include "biff/book/defined_names.h"
#include "common/cell_range.h"

namespace celvo::biff {

/// A sheet's print area and the rows and columns repeated on its pages, which the book holds as the built-in names
/// Print_Area and Print_Titles. The getters throw "not found". Made for one call: it holds the sheet by its position.
class PrintRanges {
 public:
  PrintRanges(DefinedNames& names, int sheet) : names_(names), lbls_(names.lbls()), sheet_(sheet) {}

  CellRange repeatRows() const;
  void setRepeatRows(int rowFirst, int rowLast);
  CellRange repeatCols() const;
  void setRepeatCols(int colFirst, int colLast);
  void clearRepeats() { clear(BuiltInName::printTitles); }

  /// The first part of a print area that has several.
  CellRange area() const;
  void setArea(const CellRange& range);
  void clearArea() { clear(BuiltInName::printArea); }

 private:
  std::vector<size_t> find(BuiltInName code) const;
  CellRange title(bool ofRows) const;
  void setTitle(bool ofRows, const CellRange& range);
  /// Gives the formula to the name at `position`, or to a new one.
  void define(BuiltInName code, std::optional<size_t> position, ByteView rgce);
  void clear(BuiltInName code);

  DefinedNames& names_;
  NameList& lbls_;
  int sheet_;
};

}  // namespace celvo::biff

#pragma once

#include "common/line_shift.h"
#include "ooxml/element.h"

namespace celvo::xlsx {

/// The page breaks above rows or left of columns, in the order of their arrival: a view of `<rowBreaks>` or
/// `<colBreaks>`.
class PageBreaks {
 public:
  PageBreaks(ooxml::Element worksheet, Axis axis) : worksheet_(worksheet), axis_(axis) {}

  int size() const { return static_cast<int>(list().count("brk")); }

  /// The row or column of a break; throws for a bad index.
  int at(int index) const;

  /// Makes sure of a manual break at a row or column, or removes the one that is there. Removing throws when the
  /// sheet has breaks in this direction, but not that one.
  void set(int line, bool pageBreak) const;

 private:
  std::string_view listName() const { return axis_ == Axis::rows ? "rowBreaks" : "colBreaks"; }
  ooxml::Element list() const { return worksheet_.child(listName()); }
  ooxml::Element find(uint32_t id) const;

  void setPageBreak(uint32_t id) const;
  void delPageBreak(uint32_t id) const;
  void updateCounts() const;

  ooxml::Element worksheet_;
  Axis axis_;
};

}  // namespace celvo::xlsx

#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "common/line_shift.h"
#include "ooxml/element.h"

namespace celvo::xlsx {

/// The page breaks above rows or left of columns, in the order of their arrival: an index over the children of
/// `<rowBreaks>` or `<colBreaks>`.
class PageBreaks {
 public:
  PageBreaks(ooxml::Element worksheet, Axis axis);

  int size() const { return static_cast<int>(breaks_.size()); }

  /// The row or column of a break; throws for a bad index, and for a loaded break outside the sheet.
  int at(int index) const;

  /// Makes sure of a manual break at a row or column, or removes the one that is there. Throws for a line outside the
  /// sheet; removing also throws when the sheet has breaks in this direction, but not that one.
  void set(int line, bool pageBreak);

 private:
  struct Break {
    ooxml::Element element;
    size_t serial;
  };
  using BreaksById = std::multimap<uint32_t, Break>;

  std::string_view listName() const { return axis_ == Axis::rows ? "rowBreaks" : "colBreaks"; }
  ooxml::Element list() const { return worksheet_.child(listName()); }

  /// Throws the range message of the axis.
  void checkLine(int line) const;
  void index(ooxml::Element brk);
  BreaksById::const_iterator findFirst(uint32_t id) const;
  void setPageBreak(uint32_t id);
  void delPageBreak(uint32_t id);

  ooxml::Element worksheet_;
  Axis axis_;
  /// In ascending serial numbers.
  std::deque<Break> breaks_;
  BreaksById byId_;
};

}  // namespace celvo::xlsx

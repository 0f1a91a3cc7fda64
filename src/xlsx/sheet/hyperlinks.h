#pragma once

#include <deque>
#include <string>

#include "common/cell_range.h"
#include "xlsx/package/package.h"

namespace celvo::xlsx {

/// A worksheet's hyperlinks: an index over the children of its `<hyperlinks>`. A link's target outside the book is a
/// relationship of the sheet, and a place inside a book is its location. A bad index throws "index is out of range".
class Hyperlinks {
 public:
  Hyperlinks(Package& package, const XFile& sheet, ooxml::Element worksheet);

  int size() const { return static_cast<int>(links_.size()); }

  CellRange range(int index) const;

  /// The target and the location, joined by "#".
  std::string url(int index) const;

  /// Adds a link to a URL or a file, to a place in this book ("Sheet2!A1", or "#Sheet2!A1",
  /// which is stored without its "#"), or to both ("file.xlsx#Sheet2!A1").
  /// Throws "string is too long" for a target that a binary book could not hold either.
  void add(const CellRange& range, std::string_view url);

  /// The link's relationship stays, for other links may share it.
  void erase(int index);

 private:
  ooxml::Element at(int index) const { return links_[checkedIndex(index, links_.size())]; }

  Package& package_;
  const XFile& sheet_;
  ooxml::Element worksheet_;
  std::deque<ooxml::Element> links_;
};

}  // namespace celvo::xlsx

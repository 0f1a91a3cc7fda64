#pragma once

#include <map>

#include "common/range_index.h"
#include "ooxml/element.h"

namespace celvo::xlsx {

/// The ranges in which applications are not to flag certain warnings: an index over the children of a worksheet's
/// `<ignoredErrors>` (ECMA-376 18.3.1.51).
class IgnoredErrors {
 public:
  explicit IgnoredErrors(ooxml::Element worksheet);

  /// Adds `range` to the first entry for exactly these `IgnoredError` flags. Throws when one of that entry's ranges
  /// holds it already.
  void add(const CellRange& range, int kinds);

 private:
  struct Entry {
    ooxml::Element element;
    RangeIndex ranges;

    void append(const CellRange& cells, std::string_view ref);
  };

  void index(ooxml::Element ignoredError);
  void addEntry(std::string_view ref, int kinds);

  ooxml::Element worksheet_;
  std::map<int, Entry> firstByKinds_;
};

}  // namespace celvo::xlsx

#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "common/table_info.h"
#include "xlsx/package/package.h"

namespace celvo::xlsx {

/// A table part. It is only read, and is saved as it came.
class Table final : public XmlFile {
 public:
  explicit Table(ooxml::ByteSource& source) : XmlFile(source, "x:table") {}

  TableInfo info() const;
};

/// Whether a table that a part of the package leads to has `name` for its name or display name, in any letter case.
/// Tables and defined names share one set of names (ECMA-376 Part 1, 18.5.1.2).
bool hasTableNamed(const Package& package, std::string_view name);

/// The tables of a loaded worksheet, as listed by its `<tableParts>`.
class Tables {
 public:
  Tables(const Package& package, const XFile& sheet, ooxml::Element worksheet);

  /// The number that the file states, else the number that it holds.
  int size() const;

  /// Throws for a bad index and for a table whose part is missing.
  TableInfo at(int index) const;

  /// Takes the entries that `namesNothing` picks out of the markup, for readers refuse a table part whose r:id names
  /// no relationship; they still count, and read as tables that are not found.
  void dropEntries(const std::function<bool(ooxml::Element)>& namesNothing);

 private:
  const Package& package_;
  const XFile& sheet_;
  ooxml::Element tableParts_;
  std::vector<ooxml::Element> entries_;
};

}  // namespace celvo::xlsx

#pragma once

#include <map>
#include <optional>
#include <string>

#include "common/cell_range.h"
#include "xlsx/package/xfile.h"

namespace celvo::xlsx {

/// The comments of a worksheet (ECMA-376 18.7), which are read but never changed.
class Comments final : public XmlFile {
 public:
  explicit Comments(ooxml::ByteSource& source);

  /// The text of the cell's comment, with CR LF between its runs; empty when it has none.
  std::string readComment(int row, int col) const;

 private:
  using Texts = std::map<CellPosition, std::string>;

  Texts readTexts() const;

  mutable std::optional<Texts> texts_;
};

}  // namespace celvo::xlsx

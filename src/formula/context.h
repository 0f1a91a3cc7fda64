#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/code_page.h"

namespace celvo::formula {

/// Positions of the first and the last sheet that a 3-D reference covers; equal for one sheet.
struct SheetSpan {
  int first = 0;
  int last = 0;

  bool contains(int sheet) const { return first <= sheet && sheet <= last; }
  bool operator==(const SheetSpan&) const = default;
};

/// What an entry of the external-sheet list stands for.
struct SheetTarget {
  enum class Kind { ownSheets, otherBook, missing };

  Kind kind = Kind::missing;
  SheetSpan sheets;  ///< existing sheets, for `ownSheets` only
};

/// All that the engine asks of the book whose formulas it compiles and prints.
class Context {
 public:
  /// The position of the sheet of that name, whatever the letter case.
  virtual std::optional<int> findSheet(std::string_view name) const = 0;
  virtual std::string_view sheetName(int sheet) const = 0;

  /// The index by which 3-D tokens name these sheets; the entry is added when it is missing.
  virtual uint16_t makeXti(SheetSpan sheets) = 0;
  virtual SheetTarget sheetTarget(uint16_t ixti) const = 0;

  /// The number by which a token of a formula on `sheet` holds this defined name. The number keeps its meaning for
  /// the life of the book.
  virtual std::optional<uint32_t> useName(std::string_view name, int sheet) = 0;
  virtual std::optional<std::string> nameText(uint32_t number) const = 0;

 protected:
  ~Context() = default;
};

/// The book's settings that decide how tokens become text.
struct TextStyle {
  char listSeparator = ',';
  bool r1c1 = false;
  /// For a BIFF5 book, whose string tokens have no flags byte, the code page of their bytes.
  const CodePage* biff5 = nullptr;
};

}  // namespace celvo::formula

#pragma once

#include <string_view>
#include <vector>

#include "biff/records/flags.h"
#include "formula/parsed_formula.h"
#include "storage/biff.h"
#include "storage/record_string.h"

namespace celvo::biff {

/// The codes of the built-in names that the library makes or moves itself.
enum class BuiltInName : char { printArea = 6, printTitles = 7, filterDatabase = 13 };

/// The text that the one-character code of a built-in name stands for; any other text is returned as it is.
std::string_view builtInText(std::string_view code);

/// A defined name, [MS-XLS] 2.4.150.
struct Lbl {
  static constexpr uint16_t bookScope = 0;

  uint16_t flags = 0;
  uint8_t chKey = 0;
  uint16_t reserved3 = 0;
  uint16_t itab = bookScope;  ///< or the position of the sheet to which the name is local, plus 1
  uint32_t reserved4 = 0;
  XLUnicodeStringNoCch name;
  formula::NameParsedFormula formula;
  std::vector<Biff> following;  ///< the name's comment and other records that belong right behind it

  static uint16_t itabOf(int sheet) { return static_cast<uint16_t>(sheet + 1); }

  bool hidden() const { return (flags & hiddenFlag) != 0; }
  void setHidden(bool hidden) { setFlag(flags, hiddenFlag, hidden); }

  bool builtin() const { return (flags & builtinFlag) != 0; }
  void setBuiltin(BuiltInName code);
  bool is(BuiltInName code) const { return builtin() && name.text() == std::string(1, static_cast<char>(code)); }

  /// The name as users know it: "Print_Area" for that built-in name.
  std::string_view text() const { return builtin() ? builtInText(name.text()) : name.text(); }

  /// Whether this is the name `other`, without regard to case.
  bool isContains(std::string_view other) const;

  void read(const Record& record, const CodePage* biff5);
  void write(XlsWriter& xls) const;

 private:
  static constexpr uint16_t hiddenFlag = 0x0001;
  static constexpr uint16_t builtinFlag = 0x0020;
};

}  // namespace celvo::biff

#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "xlsx/styles/style_list.h"

namespace celvo::xlsx {

/// The ids below this one belong to the built-in number formats.
inline constexpr int firstCustomNumFormat = 164;

/// The custom number formats of a stylesheet, and the owner of the ids that they share with differential formats.
class NumberFormats {
 public:
  NumberFormats(ooxml::Element styleSheet, const StyleList& dxfs);

  /// The format code that `numFmts` gives for `id`.
  std::optional<std::string_view> customNumFormat(int id) const;

  /// The id of `code`, which is added unless it is there. Throws when no id is left.
  int addCustomNumFormat(std::string_view code);

  /// The same for a caller's code, which throws "string is too long" beyond the limit of a number format unless it is
  /// there: the binary family holds no longer one.
  int addCheckedNumFormat(std::string_view code);

  /// The lowest custom id that neither the list nor a differential format uses.
  uint32_t getNumFmtId();

  /// Keeps an id that formats refer to, although the list lacks it, from being handed out.
  void reserve(uint32_t id) { reserved_.insert(id); }

  /// Gives a differential format its number format.
  void assign(ooxml::Element dxf, uint32_t id, std::string_view code);

 private:
  void enter(ooxml::Element numFmt);
  void release(uint32_t differentialId);
  bool isTaken(uint32_t id) const {
    return codeOfId_.contains(id) || differentialUses_.contains(id) || reserved_.contains(id);
  }

  StyleList list_;
  /// The codes of the list, with their escapes undone (a code is an escaped string, ECMA-376 22.9.2.19); the maps
  /// hold views of them.
  std::deque<std::string> codes_;
  std::unordered_map<uint32_t, std::string_view> codeOfId_;
  std::unordered_map<std::string_view, uint32_t> idOfCode_;
  std::unordered_map<uint32_t, size_t> differentialUses_;
  std::unordered_set<uint32_t> reserved_;
  uint32_t takenBelow_ = firstCustomNumFormat;
};

}  // namespace celvo::xlsx

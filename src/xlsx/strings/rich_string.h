#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "xlsx/strings/shared_strings.h"
#include "xlsx/styles/styles.h"

namespace celvo::xlsx {

/// A shared string seen as runs of text, each with its own font. A plain text counts as one run without a font.
class RichString {
 public:
  /// `parentFormat` is the index of the cell format whose font the leading runs without properties are shown in.
  RichString(SharedStrings& strings, Styles& styles, size_t index, std::optional<uint32_t> parentFormat);

  Styles& styles() const { return styles_; }
  /// The position of the item among the shared strings.
  uint32_t index() const { return index_; }
  void setParentFormat(uint32_t formatIndex) { parentFormat_ = formatIndex; }

  int textSize() const;
  /// Empty for a run that does not exist.
  std::string text(int run) const;
  /// A new run font that describes the run; nothing for a plain text or a run that does not exist.
  std::optional<Font> makeFont(int run) const;

  /// Appends a run. Other cells may share a plain text, so the string first moves to a new item that begins with it.
  void addText(std::string_view text, const FontProperties& font);

 private:
  ooxml::Element runAt(int run) const;
  void moveToNewItem();

  SharedStrings& strings_;
  Styles& styles_;
  RichItem* item_;
  uint32_t index_;
  std::optional<uint32_t> parentFormat_;
};

}  // namespace celvo::xlsx

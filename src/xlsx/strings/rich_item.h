#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ooxml/element.h"
#include "xlsx/styles/font.h"

namespace celvo::xlsx {

/// A shared string that is open to be read and extended run by run: a view of an `si` element.
class RichItem {
 public:
  explicit RichItem(ooxml::Element item);

  ooxml::Element element() const { return item_; }
  /// What a cell with this item reads as.
  std::string_view text() const { return text_; }
  bool hasPlainText() const { return hasPlainText_; }
  const std::vector<ooxml::Element>& runs() const { return runs_; }
  /// Whether no run up to this one has properties, so that it is shown in the font of the cell.
  bool inheritsFont(size_t run) const { return run < leadingPlainRuns_; }

  /// Appends a run, to an item that has no plain text.
  void addRun(std::string_view text, const FontProperties& font);

 private:
  void enter(ooxml::Element run);

  ooxml::Element item_;
  std::string text_;
  bool hasPlainText_;
  std::vector<ooxml::Element> runs_;
  size_t leadingPlainRuns_ = 0;
};

}  // namespace celvo::xlsx

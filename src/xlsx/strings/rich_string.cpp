/*
 * Presents a shared string as numbered runs and extends it, moving to a new item when the current
 * one cannot take runs. After such a move `index()` gives a different position, so a cell that
 * should show the added text must use the new one.
 */
#include "xlsx/strings/rich_string.h"

#include "common/text_limits.h"
#include "xlsx/strings/string_item.h"

namespace celvo::xlsx {

using ooxml::Element;

RichString::RichString(SharedStrings& strings, Styles& styles, size_t index, std::optional<uint32_t> parentFormat)
    : strings_(strings),
      styles_(styles),
      item_(&strings.open(index)),
      index_(static_cast<uint32_t>(index)),
      parentFormat_(parentFormat) {}

int RichString::textSize() const {
  if (item_->runs().empty()) return item_->hasPlainText() ? 1 : 0;
  return static_cast<int>(item_->runs().size());
}

std::string RichString::text(int run) const {
  if (run == 0 && item_->runs().empty()) return std::string(item_->text());
  return itemText(runAt(run));
}

std::optional<Font> RichString::makeFont(int run) const {
  const Element element = runAt(run);
  if (!element) return std::nullopt;
  const Font font = styles_.addRunFont();
  // The cell's font is laid down first and the run's own properties go over it. Runs after the
  // first formatted one get no such base.
  if (parentFormat_ && item_->inheritsFont(static_cast<size_t>(run))) {
    if (const auto base = styles_.fontOfFormat(*parentFormat_)) font.copyElementsOf(*base);
  }
  font.applyRunProperties(element.child("rPr"));
  return font;
}

void RichString::addText(std::string_view text, const FontProperties& font) {
  // The string is for a cell, whose text other readers cut at this length.
  checkUnits(item_->text(), text, maxCellText);
  if (!strings_.takesRuns(index_)) moveToNewItem();
  item_->addRun(text, font);
}

Element RichString::runAt(int run) const {
  return run >= 0 && run < std::ssize(item_->runs()) ? item_->runs()[static_cast<size_t>(run)] : Element();
}

void RichString::moveToNewItem() {
  const uint32_t index = strings_.addRichItem();
  RichItem& item = strings_.open(index);
  // The old text becomes a first run without properties, and so still shows in the cell's font.
  if (item_->hasPlainText()) item.addRun(item_->text(), {});
  // Switched only after the copy has succeeded; until then this object stays on the old item.
  item_ = &item;
  index_ = index;
}

}  // namespace celvo::xlsx

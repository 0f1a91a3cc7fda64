/*
 * Reads and edits a form control's properties, with the list entries held both as XML elements and
 * in a vector of handles to them. The vector is filled on first use, and each change to the
 * entries must update both.
 */
#include "xlsx/sheet/control_properties.h"

#include "ooxml/pending_element.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

constexpr std::string_view rootName = "x14:formControlPr";
constexpr std::string_view objectTypes[] = {"",     "Button", "CheckBox", "Drop", "GBox",    "Label",
                                            "List", "Radio",  "Scroll",   "Spin", "EditBox", "Dialog"};
constexpr std::string_view checkedStates[] = {"Unchecked", "Checked", "Mixed"};

}  // namespace

XMLControlPr::XMLControlPr() : XmlFile(ooxml::Document(ooxml::Flavour::transitional, rootName)) {}

XMLControlPr::XMLControlPr(ooxml::ByteSource& source) : XmlFile(source, rootName) {}

ObjectType XMLControlPr::objectType() const { return root().getEnum("objectType", objectTypes, OBJECTTYPE_UNKNOWN); }

CheckedType XMLControlPr::checked() const { return root().getEnum("checked", checkedStates, CHECKEDTYPE_UNCHECKED); }

void XMLControlPr::setChecked(CheckedType state) {
  // Removing the attribute is enough, because `checked` falls back to unchecked when it is absent.
  if (state == CHECKEDTYPE_UNCHECKED) root().unset("checked");
  if (state == CHECKEDTYPE_CHECKED || state == CHECKEDTYPE_MIXED) root().set("checked", checkedStates[state]);
}

std::optional<std::string> XMLControlPr::item(int index) {
  if (index < 0 || index >= itemSize()) return std::nullopt;
  return items()[static_cast<size_t>(index)].getXstring("val");
}

void XMLControlPr::addItem(std::string_view text) { addItemAt(itemSize(), text); }

void XMLControlPr::insertItem(int index, std::string_view text) {
  // The lookup serves as the range check: with 3 items, indices 0 to 2 insert and 3 does nothing.
  if (item(index)) addItemAt(index, text);
}

void XMLControlPr::clearItems() {
  root().child("itemLst").removeChildren("item");
  // The collected handles refer to removed elements, so the next use must collect afresh.
  items_.reset();
}

std::vector<Element>& XMLControlPr::items() {
  if (!items_) items_ = root().child("itemLst").children("item").toVector();
  return *items_;
}

void XMLControlPr::addItemAt(int index, std::string_view text) {
  // Must come before the new element is added, or a first collection would already include it and
  // the insertion below would list it twice.
  std::vector<Element>& list = items();
  ooxml::PendingElement added(root().ensure("itemLst").add("item"));
  added->setXstring("val", text);
  // Inserting x at 1 into a, b, c makes `next` point to b, and the element moves before it. When
  // appending there is no next, and the element stays last.
  const auto next = list.insert(list.begin() + index, *added) + 1;
  if (next != list.end()) added->moveBefore(*next);
  added.keep();
}

}  // namespace celvo::xlsx

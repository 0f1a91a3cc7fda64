/*
 * Mirrors the entries of one stylesheet list in a vector, so that a position leads straight to its
 * element, and changes both together.
 */
#include "xlsx/styles/style_list.h"

#include <string>

#include "common/reserve.h"

namespace celvo::xlsx {

using ooxml::Element;

StyleList::StyleList(Element styleSheet, std::string_view listName, std::string_view entryName)
    : styleSheet_(styleSheet), listName_(listName), entryName_(entryName) {
  const std::string wrappedName = "x:" + std::string(entryName);
  for (const Element child : element().children()) {
    // Some applications offer an entry in an extended form, with the standard one as its fallback.
    const Element entry = child.is(entryName) ? child : child.child("mc:Fallback").child(wrappedName);
    if (entry) entries_.push_back(entry);
  }
}

Element StyleList::append(Element original) {
  // Making room first means that `push_back` need not allocate once the element is in the
  // document, so the two cannot drift apart.
  reserveOneMore(entries_);
  const Element list = styleSheet_.ensure(listName_);
  entries_.push_back(original ? list.addCopy(original) : list.add(entryName_));
  if (list.has("count")) list.set("count", size());
  return entries_.back();
}

Element StyleList::appendCounted(Element original) {
  // Writing the old size creates the attribute, which `append` then finds and updates: 3 becomes
  // 4.
  styleSheet_.ensure(listName_).set("count", size());
  return append(original);
}

void StyleList::truncate(uint32_t size) {
  // Removes from the end, so the positions of the remaining entries do not change.
  for (; entries_.size() > size; entries_.pop_back()) entries_.back().remove();
  if (element().has("count")) element().set("count", this->size());
}

}  // namespace celvo::xlsx

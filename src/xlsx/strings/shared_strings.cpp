/*
 * Reads, extends and writes the list of shared strings. Reading sorts each item into a form: a
 * bare text goes to texts_ alone, anything else also leaves its markup in markup_. Opening an item
 * turns that markup into an element in opened_, which from then on answers for the item's text and
 * runs. The position of an item is its index in both texts_ and forms_, so whatever appends to one
 * must append to the other.
 */
#include "xlsx/strings/shared_strings.h"

#include "common/error.h"
#include "common/reserve.h"
#include "common/str_util.h"
#include "common/text_limits.h"
#include "common/unicode.h"
#include "ooxml/parser.h"
#include "ooxml/xml_writer.h"
#include "xlsx/strings/string_item.h"

namespace celvo::xlsx {
namespace {

using ooxml::Document;
using ooxml::Element;
using Sharing = StringTable::Sharing;

constexpr std::string_view rootName = "x:sst";
constexpr ooxml::StreamedList items{"", "si"};

}  // namespace

SharedStrings::SharedStrings(ooxml::Flavour flavour) : document_(flavour, rootName) {}

// `read` runs while document_ is still being built, so it may touch texts_, forms_ and markup_ but
// none of the members declared after document_.
SharedStrings::SharedStrings(ooxml::Flavour flavour, ooxml::ByteSource& source)
    : document_(Document::read(source, flavour, rootName, items, [this](Element item) { read(item); })),
      count_(document_.root().find<uint32_t>("count")) {}

void SharedStrings::save(ooxml::ByteSink& sink) {
  if (count_) document_.root().set("count", *count_);
  if (uniqueCount_) document_.root().set("uniqueCount", *uniqueCount_);
  document_.write(sink, items, [this](ooxml::XmlWriter& out) {
    // Cells refer to items by position, so they are written in index order with none left out,
    // even those without content.
    for (uint32_t index = 0; index < size(); ++index) write(out, index);
  });
}

std::string_view SharedStrings::stringByIndex(size_t index) const {
  const uint32_t item = checked(index);
  // The opened item comes first because its runs may have changed since texts_ was filled.
  if (const auto opened = opened_.find(item); opened != opened_.end()) return opened->second.text();
  return texts_[item];
}

bool SharedStrings::isRichStringByIndex(size_t index) const {
  const uint32_t item = checked(index);
  if (const auto opened = opened_.find(item); opened != opened_.end()) return !opened->second.runs().empty();
  // An item made by addRichItem has the form `runs` but no markup, so it does not count as rich
  // until it is opened and given runs.
  return forms_[item] == Form::runs && markup_.contains(item);
}

RichItem& SharedStrings::open(size_t index) {
  const uint32_t item = checked(index);
  auto opened = opened_.find(item);
  if (opened == opened_.end()) {
    opened = opened_.emplace(item, RichItem(makeElement(item))).first;
    // The markup goes only after the element has been made from it, so an exception while parsing
    // leaves the item readable.
    markup_.erase(item);
  }
  return opened->second;
}

uint32_t SharedStrings::addString(std::string_view text) {
  checkCellText(text);
  // Room is made before the table grows, so that push_back cannot run out of memory in between and
  // leave texts_ one item longer than forms_.
  reserveOneMore(forms_);
  const uint32_t index = texts_.intern(text);
  // forms_ has not grown yet, so a new text gets exactly size(). With 3 items, an index of 0 to 2
  // is a text found again and 3 is one just appended.
  if (index == size()) {
    forms_.push_back(needsPreservedSpace(text) ? Form::preservedText : Form::text);
    uniqueCount_ = size();
  }
  // Counts uses, not items: adding the same text twice raises it by 2 but appends at most one
  // item.
  count_ = count_.value_or(0) + 1;
  return index;
}

uint32_t SharedStrings::addRichItem() {
  reserveOneMore(forms_);
  // Exclusive, so that addString does not hand this item out for an empty text while runs are
  // being added to it.
  const uint32_t index = texts_.add({}, Sharing::exclusive);
  forms_.push_back(Form::runs);
  return index;
}

uint32_t SharedStrings::addEmptyItem() {
  reserveOneMore(forms_);
  const uint32_t index = texts_.add({}, Sharing::shared);
  forms_.push_back(Form::text);
  uniqueCount_ = size();
  return index;
}

// Decides whether text alone can restore an item. A lone `t` without attributes is `text`, and one
// with just xml:space="preserve" is `preservedText`. More children, another first child or none at
// all give `runs` if there is an `r`, else `markup`.
SharedStrings::Form SharedStrings::formOf(Element item) {
  const Element plain = item.child();
  if (!plain || !plain.is("t") || plain.next()) return item.child("r") ? Form::runs : Form::markup;
  const pugi::xml_attribute attribute = plain.node().first_attribute();
  // Attributes on the item would be lost if only the text were kept, and "_x" may begin an escape,
  // which texts_ must hold decoded.
  if (item.node().first_attribute() || plain.text().find("_x") != std::string_view::npos) return Form::markup;
  if (!attribute) return Form::text;
  return !attribute.next_attribute() && plain.get("xml:space") == "preserve" ? Form::preservedText : Form::markup;
}

void SharedStrings::read(Element item) {
  const Form form = formOf(item);
  if (form == Form::text || form == Form::preservedText) {
    // Applications trim a text that is not preserved, so it cannot stand for one that a caller writes.
    const std::string_view text = item.child().text();
    texts_.add(text, form == Form::text && needsPreservedSpace(text) ? Sharing::exclusive : Sharing::shared);
  } else {
    ooxml::checkTree(item.node());
    markup_.emplace(texts_.add(itemText(item), form == Form::runs ? Sharing::exclusive : Sharing::shared), item.xml());
  }
  forms_.push_back(form);
}

// The text forms are written from texts_ alone. For the others an opened element takes precedence
// over markup, and an item with neither, such as an unopened one from addRichItem, becomes an
// empty `si`.
void SharedStrings::write(ooxml::XmlWriter& out, uint32_t index) const {
  if (forms_[index] == Form::text || forms_[index] == Form::preservedText) {
    const std::string_view text = texts_[index];
    out.start("si").start("t");
    if (forms_[index] == Form::preservedText) out.plainAttribute("xml:space", "preserve");
    out.text(StrUtil::mayNeedXmlEsc(text) ? StrUtil::xmlEsc(text) : text).end("t").end("si");
  } else if (const auto opened = opened_.find(index); opened != opened_.end()) {
    out.element(opened->second.element());
  } else if (const auto markup = markup_.find(index); markup != markup_.end()) {
    out.markup(markup->second);
  } else {
    out.start("si").end("si");
  }
}

Element SharedStrings::makeElement(uint32_t index) {
  if (!openedElements_) openedElements_ = Document::fragment(document_.root(), "");
  const Element holder = openedElements_->root();
  if (const auto markup = markup_.find(index); markup != markup_.end()) {
    // The markup is parsed in a fragment of its own, and the copy in openedElements_ is what
    // outlives this call.
    return holder.addCopy(Document::fragment(holder, markup->second).root().child());
  }
  const Element item = holder.add("si");
  if (forms_[index] != Form::runs) setItemText(item, texts_[index]);
  return item;
}

uint32_t SharedStrings::checked(size_t index) const {
  if (index >= size()) throw cverror("index is out of range or no value");
  // The cast loses nothing, since the index is below size(), which is itself 32 bits wide.
  return static_cast<uint32_t>(index);
}

}  // namespace celvo::xlsx

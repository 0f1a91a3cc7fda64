/*
 * Keeps the text, the runs and the count of leading unformatted runs in step with the markup as
 * runs are appended.
 */
#include "xlsx/strings/rich_item.h"

#include "ooxml/pending_element.h"
#include "xlsx/strings/string_item.h"

namespace celvo::xlsx {

using ooxml::Element;

RichItem::RichItem(Element item) : item_(item), text_(itemText(item)), hasPlainText_(item.child("t")) {
  for (const Element run : item.children("r")) enter(run);
}

void RichItem::addRun(std::string_view text, const FontProperties& font) {
  // Reserved first, so that the final append cannot fail once the run is kept.
  text_.reserve(text_.size() + text.size());
  ooxml::PendingElement run(item_.add("r"));
  setItemText(*run, text);
  writeRunProperties(*run, font);
  enter(*run);
  run.keep();
  text_ += text;
}

void RichItem::enter(Element run) {
  runs_.push_back(run);
  // Counting stops at the first run with properties: plain, plain, bold, plain gives 2.
  if (leadingPlainRuns_ + 1 == runs_.size() && !run.child("rPr")) ++leadingPlainRuns_;
}

}  // namespace celvo::xlsx

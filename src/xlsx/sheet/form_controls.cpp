/*
 * Looks up a worksheet's controls once, at construction, and reaches each one's properties through
 * the sheet's relationships.
 */
#include "xlsx/sheet/form_controls.h"

#include "common/error.h"
#include "ooxml/worksheet_markup.h"

namespace celvo::xlsx {

FormControls::FormControls(ooxml::Element worksheet) : controls_(ooxml::findControls(worksheet)) {}

ooxml::Element FormControls::at(int index) const { return controls_[checkedIndex(index, controls_.size())]; }

XMLControlPr* FormControls::properties(int index, const Package& package, const XFile& sheet) {
  const std::string_view id = at(index).get("r:id");
  const Relationships* relationships = package.getRelationships(sheet);
  if (!relationships || relationships->target(id).empty()) return nullptr;
  XMLControlPr* part = package.related<XMLControlPr>(sheet, id);
  // The map creates empty properties on first use, and its nodes stay put, so earlier pointers
  // survive later insertions.
  return part ? part : &unsaved_[index];
}

}  // namespace celvo::xlsx

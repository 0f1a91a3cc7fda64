/*
 * Prepares a worksheet's root for extension markup and lists the controls in it. Both sources of
 * wrapped controls go through collectWrapped, which appends to a list that may already have
 * entries.
 */
#include "ooxml/worksheet_markup.h"

#include "common/error.h"
#include "ooxml/xml_errors.h"

namespace celvo::ooxml {
namespace {

void collectWrapped(Element wrapper, std::vector<Element>& controls, const char* failure) {
  for (Element control : wrapper.descendants("x:control")) {
    const auto shapeId = control.find<unsigned>("shapeId");
    if (!shapeId || !control.has("r:id")) throw cverror(failure);
    // Only the last entry is compared, so copies must follow each other: shape ids 7, 7, 8 give
    // two controls, but 7, 8, 7 give three.
    if (controls.empty() || controls.back().find<unsigned>("shapeId") != shapeId) controls.push_back(control);
  }
}

}  // namespace

void declareCompatibility(Element worksheet) {
  if (worksheet.flavour() == Flavour::strict) return;
  // mc has to be declared before the attribute mc:Ignorable is set.
  worksheet.declare(*namespaceWithPrefix("mc"));
  const std::string extension = worksheet.declare(*namespaceWithPrefix("x14ac"));
  if (!worksheet.has("mc:Ignorable")) worksheet.set("mc:Ignorable", extension);
}

std::vector<Element> findControls(Element worksheet) {
  std::vector<Element> wrapped;
  for (Element child : worksheet.children()) {
    if (child.space() == worksheet.space()) continue;
    // This runs even if a <controls> element exists, so a bad control here throws in either case.
    collectWrapped(child, wrapped, errors::badWrappedControl);
    break;
  }
  const Element list = worksheet.child("controls");
  // A <controls> element without entries still counts: the result is then empty, not `wrapped`.
  if (!list) return wrapped;

  std::vector<Element> listed = list.children("control").toVector();
  for (Element child : list.children()) {
    if (!child.is("control")) collectWrapped(child, listed, errors::badListedControl);
  }
  return listed;
}

}  // namespace celvo::ooxml

/*
 * Tells in which order the children of an element stand, from a table of name lists held as plain
 * strings. The constructor looks up the parent once and keeps a view of its list; rank() then
 * searches that list and returns the character offset of the child. Both searches go through
 * positionOf(), which accepts whole words. Ranks can be compared under one parent, but the
 * distance between two of them means nothing.
 */
#include "ooxml/child_order.h"

namespace celvo::ooxml {
namespace {

// One space separates the names, also where a literal goes on in the next line: without the space
// at its end, two names would join into one and neither would be found.
struct Sequence {
  // Holds more than one name where elements share an order, as in "from to".
  std::string_view parents;
  std::string_view children;
};

// The sequences of the ECMA-376 schemas, both flavours merged, for the elements that the library adds children to.
constexpr Sequence sequences[] = {
    {"worksheet",
     "sheetPr dimension sheetViews sheetFormatPr cols sheetData sheetCalcPr sheetProtection protectedRanges scenarios "
     "autoFilter sortState dataConsolidate customSheetViews mergeCells phoneticPr conditionalFormatting "
     "dataValidations hyperlinks printOptions pageMargins pageSetup headerFooter rowBreaks colBreaks "
     "customProperties cellWatches ignoredErrors smartTags drawing legacyDrawing legacyDrawingHF drawingHF picture "
     "oleObjects controls webPublishItems tableParts extLst"},
    {"sheetPr", "tabColor outlinePr pageSetUpPr"},
    {"sheetViews", "sheetView extLst"},
    {"sheetView", "pane selection pivotSelection extLst"},
    {"autoFilter", "filterColumn sortState extLst"},
    {"filterColumn", "filters top10 customFilters dynamicFilter colorFilter iconFilter extLst"},
    {"filters", "filter dateGroupItem"},
    {"sortState", "sortCondition extLst"},
    {"conditionalFormatting", "cfRule extLst"},
    {"cfRule", "formula colorScale dataBar iconSet extLst"},
    {"colorScale dataBar", "cfvo color"},
    {"dataValidation", "formula1 formula2"},
    {"headerFooter", "oddHeader oddFooter evenHeader evenFooter firstHeader firstFooter"},
    {"ignoredErrors", "ignoredError extLst"},
    {"table", "autoFilter sortState tableColumns tableStyleInfo extLst"},
    {"formControlPr", "itemLst extLst"},
    {"itemLst", "item extLst"},

    {"workbook",
     "fileVersion fileSharing workbookPr workbookProtection bookViews sheets functionGroups externalReferences "
     "definedNames calcPr oleSize customWorkbookViews pivotCaches smartTagPr smartTagTypes webPublishing "
     "fileRecoveryPr webPublishObjects extLst"},
    {"Types", "Default Override"},

    {"styleSheet", "numFmts fonts fills borders cellStyleXfs cellXfs cellStyles dxfs tableStyles colors extLst"},
    {"patternFill", "fgColor bgColor"},
    {"border", "start end left right top bottom diagonal vertical horizontal"},
    {"xf", "alignment protection extLst"},
    {"dxf", "font numFmt fill alignment border protection extLst"},
    {"colors", "indexedColors mruColors"},

    {"sst", "si extLst"},
    {"si is text", "t r rPh phoneticPr"},
    {"r", "rPr t"},
    {"comments", "authors commentList extLst"},

    {"twoCellAnchor oneCellAnchor absoluteAnchor",
     "from to pos ext sp grpSp graphicFrame cxnSp pic contentPart clientData"},
    {"from to", "col colOff row rowOff"},
    {"pic", "nvPicPr blipFill spPr style"},
    {"nvPicPr", "cNvPr cNvPicPr"},
    {"blipFill", "blip srcRect tile stretch"},
    {"spPr",
     "xfrm custGeom prstGeom noFill solidFill gradFill blipFill pattFill grpFill ln effectLst effectDag scene3d sp3d "
     "extLst"},
    {"xfrm", "off ext"},
};

/// Where `word` stands in a list of words separated by spaces.
int positionOf(std::string_view word, std::string_view list) {
  // A hit inside a longer word is passed over. Under worksheet, "sheetView" is found at 18 within
  // "sheetViews", fails on the letter behind it and ends as unknown, while "dimension" gives 8,
  // the length of "sheetPr" and a space.
  for (size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1)) {
    const size_t end = at + word.size();
    if ((at == 0 || list[at - 1] == ' ') && (end == list.size() || list[end] == ' ')) return static_cast<int>(at);
  }
  return ChildOrder::unknown;
}

}  // namespace

ChildOrder::ChildOrder(std::string_view parent) {
  for (const Sequence& sequence : sequences) {
    if (positionOf(parent, sequence.parents) == unknown) continue;
    // The view is into a string literal, so it stays valid for as long as the ChildOrder lives,
    // and `parent` itself is not kept. Without a match the list stays empty and no name has a
    // rank.
    children_ = sequence.children;
    break;
  }
}

int ChildOrder::rank(std::string_view child) const { return positionOf(child, children_); }

}  // namespace celvo::ooxml

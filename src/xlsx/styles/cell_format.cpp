/*
 * Reads and changes one `xf`, whose ids point into the lists of fonts, borders and fills in
 * Styles. Getters follow the id and fall back to a default when something is missing. Alignment
 * and protection sit in the `xf` itself and are changed in place. Borders and fills may be shared
 * with other formats, so their setters first go through ownBorder or ownFill, which append a copy
 * and redirect the id to it.
 */
#include "xlsx/styles/cell_format.h"

#include <algorithm>
#include <span>

#include "xlsx/styles/styles.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

constexpr std::string_view horizontalAlignments[] = {"general", "left",    "center",           "right",
                                                     "fill",    "justify", "centerContinuous", "distributed"};
constexpr std::string_view verticalAlignments[] = {"top", "center", "bottom", "justify", "distributed"};

constexpr int maxRotation = 180;
constexpr int stackedLetters = 255;
constexpr int maxIndent = 255;

// Words are indexed by enumerator value. A value outside the table leaves the direction as it was,
// though the `alignment` element and applyAlignment are still written.
void writeAlignment(Element xf, std::string_view direction, std::span<const std::string_view> words, int value) {
  const Element alignment = xf.ensure("alignment");
  if (value >= 0 && value < std::ssize(words)) alignment.set(direction, words[static_cast<size_t>(value)]);
  xf.set("applyAlignment", true);
}

/// The first entry of a list stands for no border or no fill.
Element entryOrNone(const StyleList& list, uint32_t id) { return id == 0 ? Element() : list.at(id); }

// The two special values name no particular colour, so there would be nothing to write for them.
bool isDefinite(Color color) { return color != COLOR_NONE && color != COLOR_AUTOMATIC; }

}  // namespace

void CellFormat::initialize() {
  for (const std::string_view id : {"numFmtId", "fontId", "fillId", "borderId", "xfId"}) xf_.set(id, 0);
  // Must follow the ids: with borderId at 0 there is no border to copy, so the format starts from
  // an empty one.
  ownBorder();
}

std::optional<uint32_t> CellFormat::fontId() const {
  const auto id = xf_.find<uint32_t>("fontId");
  // An id past the end of the font list counts as no font, so callers can use the result as an
  // index.
  return id && *id < styles_.fontSize() ? id : std::nullopt;
}

void CellFormat::setFontId(uint32_t id) { xf_.set("fontId", id).set("applyFont", true); }

int CellFormat::numFormat() const { return static_cast<int>(xf_.get("numFmtId", 0U)); }

std::optional<std::string_view> CellFormat::customNumFormat() const {
  // Ids below firstCustomNumFormat are built in and have no code in the book, so the table is not
  // asked.
  return numFormat() < firstCustomNumFormat ? std::nullopt : styles_.numberFormats().customNumFormat(numFormat());
}

void CellFormat::setNumFormat(int id) {
  if (id >= 0) xf_.set("numFmtId", id).set("applyNumberFormat", true);
}

AlignH CellFormat::alignH() const {
  return xf_.child("alignment").getEnum("horizontal", horizontalAlignments, ALIGNH_GENERAL);
}

void CellFormat::setAlignH(AlignH alignment) { writeAlignment(xf_, "horizontal", horizontalAlignments, alignment); }

AlignV CellFormat::alignV() const {
  return xf_.child("alignment").getEnum("vertical", verticalAlignments, ALIGNV_BOTTOM);
}

void CellFormat::setAlignV(AlignV alignment) { writeAlignment(xf_, "vertical", verticalAlignments, alignment); }

bool CellFormat::wrap() const { return xf_.child("alignment").get("wrapText", false); }

void CellFormat::setWrap(bool wrap) { xf_.ensure("alignment").set("wrapText", wrap); }

int CellFormat::rotation() const { return xf_.child("alignment").get("textRotation", 0); }

bool CellFormat::setRotation(int degrees) {
  // Tested before the element is touched, so a refused value changes nothing: 180 and 255 pass,
  // while 181 and -1 return false.
  if ((degrees < 0 || degrees > maxRotation) && degrees != stackedLetters) return false;
  xf_.ensure("alignment").set("textRotation", degrees);
  return true;
}

int CellFormat::indent() const { return xf_.child("alignment").get("indent", 0); }

void CellFormat::setIndent(int indent) {
  // An indent of 300 is stored as 255, and -1 leaves the old one.
  if (indent >= 0) xf_.ensure("alignment").set("indent", std::min(indent, maxIndent));
}

bool CellFormat::shrinkToFit() const { return xf_.child("alignment").get("shrinkToFit", false); }

void CellFormat::setShrinkToFit(bool shrinkToFit) { xf_.ensure("alignment").set("shrinkToFit", shrinkToFit); }

void CellFormat::setBorderStyle(Side side, BorderStyle style) {
  writeBorderStyle(ownBorder(), side, style);
  // A diagonal style leaves applyBorder alone; setBorderDiagonal is what sets it.
  if (side != Side::diagonal) xf_.set("applyBorder", true);
}

BorderDiagonal CellFormat::borderDiagonal() const {
  // The two directions are separate attributes combined as bits, so up and down together give
  // BORDERDIAGONAL_BOTH.
  return static_cast<BorderDiagonal>((border().get("diagonalUp", false) ? BORDERDIAGONAL_UP : BORDERDIAGONAL_NONE) |
                                     (border().get("diagonalDown", false) ? BORDERDIAGONAL_DOWN : BORDERDIAGONAL_NONE));
}

void CellFormat::setBorderDiagonal(BorderDiagonal diagonal) {
  const Element border = ownBorder();
  // A value out of range keeps the old directions, but the format still gets its own border and
  // applyBorder.
  if (diagonal >= BORDERDIAGONAL_NONE && diagonal <= BORDERDIAGONAL_BOTH) {
    border.setOrUnset("diagonalUp", (diagonal & BORDERDIAGONAL_UP) != 0, false);
    border.setOrUnset("diagonalDown", (diagonal & BORDERDIAGONAL_DOWN) != 0, false);
  }
  xf_.set("applyBorder", true);
}

void CellFormat::setFillPattern(FillPattern pattern) {
  if (pattern == FILLPATTERN_NONE) {
    xf_.set("fillId", 0);
    // With fillId at 0, fill() is null. If the flag stayed set, the next ownFill would append
    // nothing and return that null element; cleared, it makes the next pattern or colour start
    // from a new fill.
    ownsFill_ = false;
  } else if (isFillPattern(pattern)) {
    writeFillPattern(ownFill(), pattern);
    xf_.set("applyFill", true);
  }
}

Color CellFormat::borderColor(Side side) const {
  return styles_.colors().read(findSide(border(), side).child("color"));
}

void CellFormat::setBorderColor(Side side, Color color) {
  // The colour is tested first, so that an ignored one neither appends a border nor creates the
  // side.
  if (isDefinite(color)) styles_.colors().write(ensureSide(ownBorder(), side).ensure("color"), color);
}

Color CellFormat::patternColor(PatternLayer layer) const { return patternColorOf(fill(), layer, styles_.colors()); }

void CellFormat::setPatternColor(PatternLayer layer, Color color) {
  if (isDefinite(color)) styles_.colors().write(ensurePatternColor(ownFill(), layer), color);
}

// Copies element to element instead of through Color, which would lose how the colour was written.
// A side or layer without a colour in `source` keeps the colour it has here.
void CellFormat::copyColorsOf(const CellFormat& source) {
  for (const Side side : allSides) {
    const Element color = findSide(source.border(), side).child("color");
    if (hasColor(color)) copyColor(color, ensureSide(ownBorder(), side).ensure("color"));
  }
  for (const PatternLayer layer : {PatternLayer::foreground, PatternLayer::background}) {
    const Element color = findPatternColor(source.fill(), layer);
    if (hasColor(color)) copyColor(color, ensurePatternColor(ownFill(), layer));
  }
}

// A cell counts as locked unless its format says otherwise, hence the default of true.
bool CellFormat::locked() const { return xf_.child("protection").get("locked", true); }

void CellFormat::setLocked(bool locked) {
  xf_.ensure("protection").set("locked", locked);
  xf_.set("applyProtection", true);
}

bool CellFormat::hidden() const { return xf_.child("protection").get("hidden", false); }

void CellFormat::setHidden(bool hidden) { xf_.ensure("protection").set("hidden", hidden); }

// An id of 0, or none at all, gives a null element, which the reading functions take as no border.
Element CellFormat::border() const { return entryOrNone(styles_.borders(), xf_.get("borderId", 0U)); }

Element CellFormat::fill() const { return entryOrNone(styles_.fills(), xf_.get("fillId", 0U)); }

// Copies on the first write. If the `xf` shares border 3 and the copy is appended as 7, borderId
// becomes 7 and later changes go to 7 directly. The flag lives in this object, not in the `xf`, so
// another CellFormat over the same `xf` would append a copy of its own.
Element CellFormat::ownBorder() {
  if (!ownsBorder_) xf_.set("borderId", styles_.addBorder(border()));
  ownsBorder_ = true;
  return border();
}

Element CellFormat::ownFill() {
  // fill() still reads the old id here, so what is appended starts out with the look the cell had.
  if (!ownsFill_) xf_.set("fillId", styles_.addFill(fill()));
  ownsFill_ = true;
  return fill();
}

}  // namespace celvo::xlsx

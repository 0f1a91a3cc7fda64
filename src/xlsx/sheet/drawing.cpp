/*
 * Keeps a list of a drawing part's picture anchors in step with its XML tree. The list is built
 * from the tree on first use; after that, additions and removals change both, so an index names
 * the same picture in each. Adding a picture builds its whole anchor in the tree first and enters
 * it in the id set and the list only at the end. The transform of an added picture is written on
 * creation, and again whenever placeAddedPictures asks its callback about the markers as they then
 * read.
 */
#include "xlsx/sheet/drawing.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <string>

#include "common/error.h"
#include "common/undo.h"
#include "common/unicode.h"
#include "xlsx/sheet/checked_numbers.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

constexpr std::string_view rootName = "xdr:wsDr";

// addPicture and setTransform reach the empty elements of this skeleton by name, so a renamed or
// dropped element here must change there too.
constexpr std::string_view pictureMarkup =
    R"(<pic><nvPicPr><cNvPr/><cNvPicPr><a:picLocks noChangeAspect="1"/></cNvPicPr></nvPicPr>)"
    R"(<blipFill><a:blip/><a:srcRect/><a:stretch><a:fillRect/></a:stretch></blipFill>)"
    R"(<spPr><a:xfrm><a:off/><a:ext/></a:xfrm><a:prstGeom prst="rect"><a:avLst/></a:prstGeom></spPr></pic>)";

/// A row or column beyond an int stays beyond every sheet.
int lineOf(Element line) { return clampedToInt(line.textAs(int64_t{0})); }

Marker readMarker(Element marker) {
  return {lineOf(marker.child("row")), lineOf(marker.child("col")), marker.child("rowOff").textAs(int64_t{0}),
          marker.child("colOff").textAs(int64_t{0})};
}

// The schema fixes the order col, colOff, row, rowOff, which differs from the order of the fields
// in Marker.
void setMarker(Element element, const Marker& marker) {
  element.add("col").setText(marker.col);
  element.add("colOff").setText(marker.colOffset);
  element.add("row").setText(marker.row);
  element.add("rowOff").setText(marker.rowOffset);
}

/// A picture is named after its image relationship: "Picture 7" for rId7.
void addPicture(Element anchor, uint32_t id, std::string_view digits, std::string_view embedId,
                std::string_view linkId) {
  const Element picture = anchor.addXml(pictureMarkup);
  picture.child("nvPicPr").child("cNvPr").set("id", id).set("name", "Picture " + std::string(digits));

  const Element blip = picture.child("blipFill").child("a:blip");
  // An empty Id leaves its attribute out, so a picture that is only linked carries r:link alone.
  if (!embedId.empty()) blip.set("r:embed", embedId);
  if (!linkId.empty()) blip.set("r:link", linkId);
}

void setTransform(Element anchor, const Transform& transform) {
  const Element frame = anchor.child("pic").child("spPr").child("a:xfrm");
  frame.child("a:off").set("x", transform.x).set("y", transform.y);
  // An extent is never negative (ST_PositiveCoordinate).
  frame.child("a:ext")
      .set("cx", std::max(transform.width, int64_t{0}))
      .set("cy", std::max(transform.height, int64_t{0}));
}

}  // namespace

Drawing::Drawing(ooxml::Flavour flavour) : XmlFile(ooxml::Document(flavour, rootName)) {}

Drawing::Drawing(ooxml::ByteSource& source) : XmlFile(source, rootName) {}

PictureAnchor Drawing::getPicture(int index) const {
  const Element anchor = anchorAt(index);
  // Of the two kinds listed, the schema gives only a one-cell anchor an ext child, so the size of
  // a two-cell one reads as 0 by 0.
  const Element extent = anchor.child("ext");
  const Element blip = anchor.child("pic").child("blipFill").child("a:blip");
  return {.from = readMarker(anchor.child("from")),
          .to = anchor.is("twoCellAnchor") ? std::optional(readMarker(anchor.child("to"))) : std::nullopt,
          .width = extent.get("cx", int64_t{0}),
          .height = extent.get("cy", int64_t{0}),
          .embedId = blip.get("r:embed"),
          .linkId = blip.get("r:link")};
}

void Drawing::addAnchor(const Marker& from, const Marker& to, const Transform& transform, std::string_view embedId,
                        std::string_view linkId, Position position) {
  // The list must exist before the new anchor enters the tree. Built afterwards, it would find the
  // new picture by itself, and the push_back below would list it twice.
  std::vector<Anchor>& pictures = anchors();
  const Element anchor = root().add("twoCellAnchor");
  // A throw in a later step takes the half-built anchor out of the tree again; the dismissal at
  // the end keeps it.
  Undo undo([&] { anchor.remove(); });
  if (position == POSITION_ONECELL) anchor.set("editAs", "oneCell");
  if (position == POSITION_ABSOLUTE) anchor.set("editAs", "absolute");
  setMarker(anchor.add("from"), from);
  setMarker(anchor.add("to"), to);
  std::string digits;
  std::ranges::copy_if(embedId, std::back_inserter(digits), isAsciiDigit);
  // For "rId7" the digits are "7", so the picture is named "Picture 7" and asks for id 8. Without
  // digits that parse, it asks for 1 + 1 = 2. The greatest 32-bit number wraps to 0, which
  // freeShapeId does not accept.
  const uint32_t id = freeShapeId(ooxml::parseValue<uint32_t>(digits).value_or(1) + 1);
  addPicture(anchor, id, digits, embedId, linkId);
  setTransform(anchor, transform);
  // The schema wants this element in every anchor, after the picture.
  anchor.add("clientData");
  // freeShapeId has filled the optional set by now, so it can be dereferenced.
  shapeIds_->insert(id);
  pictures.push_back({anchor, {from.row, from.col}, true});
  undo.dismiss();
}

void Drawing::removePictureByIndex(int index) {
  // anchorAt throws on a bad index before the tree or the list has changed, so the erase needs no
  // check of its own.
  anchorAt(index).remove();
  anchors().erase(anchors().begin() + index);
}

bool Drawing::removePicture(int row, int col) {
  const auto found = std::ranges::find(anchors(), CellPosition{row, col}, &Anchor::topLeft);
  if (found == anchors().end()) return false;
  removePictureByIndex(static_cast<int>(found - anchors().begin()));
  return true;
}

std::vector<Drawing::Anchor>& Drawing::anchors() const {
  if (!anchors_) {
    // Filled apart from the member, so that a throw midway leaves the member empty and the next
    // call starts afresh.
    std::vector<Anchor> found;
    for (const Element anchor : root().children()) {
      // Absolute anchors and anchors around a chart or a group are passed over, so an index counts
      // pictures and not anchors.
      if (!(anchor.is("twoCellAnchor") || anchor.is("oneCellAnchor")) || !anchor.child("pic")) continue;
      const Marker from = readMarker(anchor.child("from"));
      found.push_back({anchor, {from.row, from.col}});
    }
    anchors_ = std::move(found);
  }
  return *anchors_;
}

void Drawing::placeAddedPictures(const std::function<Transform(const Marker& from, const Marker& to)>& place) {
  for (const Anchor& anchor : anchors()) {
    if (anchor.added) {
      // addAnchor writes two-cell anchors only, so both markers are there to read.
      setTransform(anchor.element,
                   place(readMarker(anchor.element.child("from")), readMarker(anchor.element.child("to"))));
    }
  }
}

uint32_t Drawing::freeShapeId(uint32_t preferred) {
  if (!shapeIds_) {
    shapeIds_.emplace();
    // All descendants count, since shapes inside groups share the same range of ids.
    for (const Element properties : root().descendants("xdr:cNvPr")) {
      if (const auto id = properties.find<uint32_t>("id")) shapeIds_->insert(*id);
    }
  }
  const std::set<uint32_t>& taken = *shapeIds_;
  // Applications number the shapes of a drawing from 2.
  constexpr uint32_t firstId = 2;
  if (preferred >= firstId && !taken.contains(preferred)) return preferred;
  // One past the greatest id is free without a search: with 2, 3 and 9 taken, a wish for 3 gives
  // 10. Only when the greatest possible id is taken, or none is, does the search from 2 below run.
  if (!taken.empty() && *taken.rbegin() < std::numeric_limits<uint32_t>::max()) {
    return std::max(*taken.rbegin() + 1, firstId);
  }
  uint32_t id = firstId;
  while (taken.contains(id)) ++id;
  return id;
}

Element Drawing::anchorAt(int index) const {
  if (index < 0 || index >= pictureSize()) throw cverror("picture index is out of range");
  return anchors()[static_cast<size_t>(index)].element;
}

}  // namespace celvo::xlsx

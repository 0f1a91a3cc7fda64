#include "xlsx/styles/styles.h"

#include "common/error.h"
#include "common/undo.h"

namespace celvo::xlsx {
namespace {

using ooxml::Document;
using ooxml::Element;

constexpr std::string_view rootName = "x:styleSheet";
constexpr uint32_t maxFormats = 65430;
constexpr uint32_t maxFonts = 65430;
constexpr char noFonts[] = "fonts are not found";

Element plainXf(Element xf) { return xf.set("numFmtId", 0).set("fontId", 0).set("fillId", 0).set("borderId", 0); }

}  // namespace

Styles::Styles(BookContext& context, ooxml::Flavour flavour) : Styles(context, Document(flavour, rootName)) {
  fonts_.appendCounted();
  setDefaultFont("Calibri", 11);
  addReservedFills();
  addReservedBorder();
  plainXf(root().add("cellStyleXfs").set("count", 1).add("xf"));
  formats_.emplace_back(*this, plainXf(cellXfs_.appendCounted()).set("xfId", 0));
  root().add("cellStyles").set("count", 1).add("cellStyle").set("name", "Normal").set("xfId", 0).set("builtinId", 0);
}

Styles::Styles(BookContext& context, ooxml::Flavour flavour, ooxml::ByteSource& source)
    : Styles(context, Document::read(source, flavour, rootName)) {}

Styles::Styles(BookContext& context, Document document)
    : XmlFile(std::move(document)),
      context_(context),
      fonts_(root(), "fonts", "font"),
      fills_(root(), "fills", "fill"),
      borders_(root(), "borders", "border"),
      cellXfs_(root(), "cellXfs", "xf"),
      dxfs_(root(), "dxfs", "dxf"),
      numberFormats_(root(), dxfs_),
      colors_(root()) {
  for (const Element xf : cellXfs_.entries()) formats_.emplace_back(*this, xf);
  keepReferencesInside();
}

CellFormat& Styles::format(uint32_t index) {
  if (index >= formatSize()) throw cverror(messages::indexOutOfRange);
  return formats_[index];
}

uint32_t Styles::addFormat() {
  if (formatSize() >= maxFormats) throw cverror(messages::tooManyFormats);
  const uint32_t formats = formatSize();
  Undo undo([&] { truncate(formats, fontSize()); });
  // A cell without `s` shows format 0, so a stylesheet that has none first gets a plain one, as a new book has.
  if (formats == 0) {
    addReservedFills();
    addReservedBorder();
    formats_.emplace_back(*this, plainXf(cellXfs_.appendCounted()).set("xfId", 0));
  }
  CellFormat format(*this, cellXfs_.appendCounted());
  format.initialize();
  formats_.push_back(format);
  undo.dismiss();
  return formatSize() - 1;
}

void Styles::truncate(uint32_t formats, uint32_t fonts) {
  while (formats_.size() > formats) formats_.pop_back();
  cellXfs_.truncate(formats);
  fonts_.truncate(fonts);
}

uint32_t Styles::getStyleID(const void* handle) const {
  const auto index = handles_.formats.indexOf(handle);
  if (!index) throw cverror("format is not found (perhaps it is defined before loading a file)");
  return *index;
}

Font Styles::font(uint32_t index) {
  if (index >= fontSize()) throw cverror(messages::indexOutOfRange);
  return Font(*this, fonts_.at(index));
}

std::optional<Font> Styles::fontOfFormat(uint32_t formatIndex) {
  const auto id = formatIndex < formatSize() ? formats_[formatIndex].fontId() : std::nullopt;
  return id ? std::optional(font(*id)) : std::nullopt;
}

uint32_t Styles::addFont() {
  if (fontSize() >= maxFonts) throw cverror(messages::tooManyFonts);
  if (!fonts_.element()) throw cverror(noFonts);
  fonts_.appendCounted();
  return fontSize() - 1;
}

Font Styles::addRunFont() {
  if (!runFonts_) runFonts_.emplace(root().flavour(), "x:fonts");
  return Font(*this, runFonts_->root().add("font"));
}

Styles::DefaultFont Styles::defaultFont() const {
  DefaultFont font;
  for (const Element name : fonts_.at(0).children("name")) font.name = name.getXstring("val");
  for (const Element sz : fonts_.at(0).children("sz")) font.exactSize = pointsOf(sz);
  font.size = static_cast<int>(font.exactSize);
  return font;
}

void Styles::setDefaultFont(std::string_view name, int size) {
  if (fontSize() == 0) throw cverror(noFonts);
  const Font first = font(0);
  first.setName(name);
  first.setSize(size);
  for (const Element repeated : first.element().children("sz")) repeated.set("val", size);
  for (const Element repeated : first.element().children("name")) repeated.setXstring("val", name);
}

uint32_t Styles::addBorder(Element original) {
  addReservedBorder();
  borders_.appendCounted(original);
  return borders_.size() - 1;
}

uint32_t Styles::addFill(Element original) {
  addReservedFills();
  fills_.appendCounted(original);
  return fills_.size() - 1;
}

uint32_t Styles::addDxf() {
  dxfs_.append();
  return dxfs_.size() - 1;
}

/// A loaded format may refer past the end of the fonts, fills or borders, or to a custom number format that the
/// stylesheet lacks, and a table style past the end of the differential formats; readers show the default or nothing
/// for each. So that no entry added later takes that place, such a format's reference becomes 0, such a number format's
/// id is never handed out, and such a table style element loses its reference.
void Styles::keepReferencesInside() {
  const auto keepInside = [&](Element xf) {
    for (const auto& [attribute, list] : {std::pair{"fontId", &fonts_}, {"fillId", &fills_}, {"borderId", &borders_}}) {
      const std::optional<uint32_t> id = xf.find<uint32_t>(attribute);
      if (id && *id != 0 && *id >= list->size()) xf.set(attribute, 0);
    }
    const std::optional<uint32_t> numFmtId = xf.find<uint32_t>("numFmtId");
    if (numFmtId && *numFmtId >= firstCustomNumFormat && !numberFormats_.customNumFormat(static_cast<int>(*numFmtId))) {
      numberFormats_.reserve(*numFmtId);
    }
  };
  for (const Element xf : cellXfs_.entries()) keepInside(xf);
  for (const Element xf : root().child("cellStyleXfs").children("xf")) keepInside(xf);
  for (const Element style : root().child("tableStyles").children("tableStyle")) {
    for (const Element element : style.children("tableStyleElement")) {
      const std::optional<uint32_t> dxfId = element.find<uint32_t>("dxfId");
      if (dxfId && *dxfId >= dxfs_.size()) element.unset("dxfId");
    }
  }
}

/// Border 0 stands for none, so no format's own border may take that place.
void Styles::addReservedBorder() {
  if (borders_.size() > 0) return;
  const Element border = borders_.appendCounted();
  for (const Side side : allSides) ensureSide(border, side);
}

/// Applications take the first two fills for these, whatever the file says.
void Styles::addReservedFills() {
  if (fills_.size() == 0) writeFillPattern(fills_.appendCounted(), FILLPATTERN_NONE);
  if (fills_.size() == 1) writeFillPattern(fills_.appendCounted(), FILLPATTERN_GRAY125);
}

}  // namespace celvo::xlsx

/*
 * Holds the lists of fonts, cell formats and named styles, which refer to each other by position,
 * together with the number formats and the palette. The lists are filled either by init for a new
 * book or record by record through read, where the order of the records gives the positions. After
 * a load, ensureDefaultCellFormat and keepReferencesInside repair what a file left short or
 * dangling. Fonts and formats are only ever appended, so a position that was handed out stays
 * good.
 */
#include "biff/book/styles.h"

#include "common/date_format.h"
#include "common/error.h"
#include "common/reserve.h"

namespace celvo::biff {
namespace {

constexpr size_t maxFonts = 510;
constexpr size_t maxFormats = 65490;

/// The built-in styles of a new book besides Normal. Their formats follow the default cell format.
struct NumberStyle {
  uint8_t builtIn;
  uint16_t numFormat;
  uint32_t alignment;
};

constexpr uint8_t normalStyle = 0;
constexpr NumberStyle currency{4, 44, 0xF8000020};
constexpr NumberStyle wholeCurrency{7, 42, 0xF8000020};
constexpr NumberStyle percent{5, 9, 0xF8000020};
constexpr NumberStyle comma{3, 43, 0xF8000020};
constexpr NumberStyle wholeComma{6, 41, 0};

// The item is read in full before it joins the list, so a record that fails adds nothing. The last
// argument is a code page for fonts and styles, but a plain flag for cell formats.
template <class Item, class Form>
void readInto(std::vector<Item>& list, const Record& record, Form biff5) {
  Item item;
  item.read(record, biff5);
  list.push_back(std::move(item));
}

}  // namespace

void Styles::init() {
  constexpr size_t newFontCount = 5;
  fonts_.resize(newFontCount);

  xfs_.resize(defaultCellFormat + 1);
  xfs_[1].fontIndex = xfs_[2].fontIndex = {1};
  xfs_[3].fontIndex = xfs_[4].fontIndex = {2};
  xfs_[defaultCellFormat].protection = XF::lockedCell;

  // Each style gets a format of its own behind the default cell format: currency stands at
  // defaultCellFormat + 1 and wholeComma at defaultCellFormat + 5. Normal adds none, as it uses
  // format 0.
  const auto addStyle = [&](const NumberStyle& style) {
    const size_t position = addFormat({.fontIndex = {1}, .formatIndex = style.numFormat, .alignment = style.alignment});
    styleBlocks_.emplace_back(static_cast<uint16_t>(position), style.builtIn);
  };
  for (const NumberStyle& style : {currency, wholeCurrency}) addStyle(style);
  styleBlocks_.emplace_back(0, normalStyle);
  for (const NumberStyle& style : {percent, comma, wholeComma}) addStyle(style);
}

// Gives nothing both for an index that stands for no position and for a position past the end of
// the list.
std::optional<size_t> Styles::findFont(FontIndex index) const {
  const std::optional<size_t> position = index.position();
  return position && *position < fonts_.size() ? position : std::nullopt;
}

Font& Styles::defaultFont() {
  if (fonts_.empty()) throw cverror(noFonts);
  return fonts_.front();
}

bool Styles::hasRoomForFont() const { return fonts_.size() < maxFonts; }

// Fails at the limit of fonts or for lack of memory, and changes no font in either case. A second
// call before the font is added does no harm.
void Styles::reserveFont() {
  if (!hasRoomForFont()) throw cverror(messages::tooManyFonts);
  reserveOneMore(fonts_);
}

size_t Styles::addFont(Font font) {
  reserveFont();
  fonts_.push_back(std::move(font));
  return fonts_.size() - 1;
}

void Styles::reserveFormat() {
  if (xfs_.size() >= maxFormats) throw cverror(messages::tooManyFormats);
  reserveOneMore(xfs_);
}

size_t Styles::addFormat(const XF& format) {
  reserveFormat();
  xfs_.push_back(format);
  return xfs_.size() - 1;
}

// A list that already reaches the default cell format is left alone, even if that format is not
// locked.
void Styles::ensureDefaultCellFormat() {
  if (xfs_.size() > defaultCellFormat) return;
  xfs_.resize(defaultCellFormat + 1);
  xfs_[defaultCellFormat].protection = XF::lockedCell;
}

void Styles::keepReferencesInside() {
  const size_t count = xfs_.size();
  for (XF& format : xfs_) {
    if (!findFont(format.fontIndex)) format.fontIndex = FontIndex::at(0);
    const int id = format.formatIndex;
    // Built-in ids need no code in the file, so only custom ones are looked up.
    if (id >= NumberFormats::firstCustomId && !numFormats_.code(id)) numFormats_.reserve(id);
    // The count stays the same throughout the loop, so formats may name parents that come later in
    // the list. A style format that already has noParent just gets it again at most.
    if (static_cast<size_t>(format.get(xf::ixfParent)) >= count) {
      format.set(xf::ixfParent, format.get(xf::fStyle) ? xf::noParent : 0);
    }
  }
  std::erase_if(styleBlocks_, [&](const StyleBlock& block) { return block.style.format() >= count; });
}

// A built-in id is judged by its number, a custom one by the characters of its code; a custom id
// without a code counts as an empty code.
bool Styles::isDateFormat(size_t position) const {
  if (position >= xfs_.size()) return false;
  const int id = xfs_[position].formatIndex;
  return isBuiltInNumFormat(id) ? isBuiltInDateFormat(id) : findDateChars(numFormats_.code(id).value_or(""));
}

int Styles::addColor(int red, int green, int blue) {
  // The scan of fonts and formats is passed as a function, so it costs nothing unless the palette
  // calls it.
  return palette_.addRGB(red, green, blue, [this] { return colorsInUse(); });
}

Palette::Entries Styles::colorsInUse() const {
  Palette::Entries inUse;
  const auto mark = [&](int index) {
    // An index below the palette turns negative and wraps to a huge size_t: firstPaletteIndex - 1
    // becomes the largest value. The one comparison below thus drops indexes on both sides of the
    // palette.
    const auto entry = static_cast<size_t>(index - firstPaletteIndex);
    if (entry < inUse.size()) inUse.set(entry);
  };
  for (const Font& font : fonts_) mark(font.icv);
  for (const XF& format : xfs_) {
    for (const XF::Field& color :
         {xf::icvLeft, xf::icvRight, xf::icvTop, xf::icvBottom, xf::icvDiag, xf::icvFore, xf::icvBack}) {
      mark(format.get(color));
    }
  }
  return inUse;
}

bool Styles::read(const Record& record, const CodePage* biff5) {
  switch (record.id) {
    case RecordId::Font:
      readInto(fonts_, record, biff5);
      return true;
    case RecordId::Format:
      numFormats_.read(record, biff5);
      return true;
    case RecordId::XF:
      readInto(xfs_, record, biff5 != nullptr);
      return true;
    case RecordId::Style:
      readInto(styleBlocks_, record, biff5);
      return true;
    case RecordId::Palette:
      palette_.read(record);
      return true;
    default:
      return false;
  }
}

// The order of the calls is the order in the stream, and the kept records must stay between the
// same neighbours. Fonts and formats go out by position, which the references in other records
// rely on.
void Styles::write(XlsWriter& xls, const KeptRecords& kept) const {
  for (const Font& font : fonts_) font.write(xls);
  numFormats_.write(xls);
  for (const XF& format : xfs_) format.write(xls);
  kept.write(xls, {RecordId::XFCRC, RecordId::XFExt});
  for (const StyleBlock& style : styleBlocks_) style.write(xls);
  kept.write(xls, {RecordId::TableStyles});
  palette_.write(xls);
  kept.write(xls, {RecordId::ClrtClient});
}

}  // namespace celvo::biff

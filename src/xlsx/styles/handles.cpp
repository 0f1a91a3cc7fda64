/*
 * Makes the caller's handles and adds fonts, cell formats and conditional formats, optionally as
 * copies of a source from another book. An addition first appends to the stylesheet, then copies
 * the source's properties, and asks the handle table for a handle last. Sources of the XML family
 * are read through their own classes where that keeps more than the public getters give; others go
 * through the interface. For fonts and cell formats, an undo object shrinks the lists again if an
 * exception leaves the function.
 */
#include "xlsx/styles/handles.h"

#include "common/undo.h"
#include "xlsx/styles/conditional_format_impl.h"
#include "xlsx/styles/font_impl.h"
#include "xlsx/styles/format_impl.h"

namespace celvo::xlsx {
namespace {

/// Takes back the formats and fonts that are added from now on, unless it is dismissed.
auto undoAdditions(Styles& styles) {
  // The counts are captured by value now, before anything is added. With 5 formats and 3 fonts on
  // entry, a failure shrinks the lists back to 5 and 3.
  return Undo([&styles, formats = styles.formatSize(), fonts = styles.fontSize()] { styles.truncate(formats, fonts); });
}

/// The colour of an XML font travels as RGB, which every way of naming a colour can be turned into.
template <class Ch>
FontProperties propertiesToCopy(const IFontT<Ch>& source, Styles& styles) {
  const Font* font = xmlFontOf(source);
  if (!font) return propertiesOf(source, styles);
  // The scope acts on the colours of the source's own stylesheet, which need not be `styles`, and
  // lasts until the properties have been read.
  const RgbModeScope mode(font->styles().colors(), true);
  return font->properties();
}

template <class Ch>
uint32_t addFontCopy(Styles& styles, const IFontT<Ch>* source) {
  // The source is read completely before the font list grows. Without a source, default properties
  // are applied.
  const FontProperties properties = source ? propertiesToCopy(*source, styles) : FontProperties();
  const uint32_t index = styles.addFont();
  styles.font(index).apply(properties);
  return index;
}

// Null when the handle is of another class, which tells the caller to fall back on the interface's
// getters.
template <class Ch>
const CellFormat* xmlFormatOf(const IFormatT<Ch>& handle) {
  const auto* xmlFormat = dynamic_cast<const XMLFormatImplT<Ch>*>(&handle);
  return xmlFormat ? &xmlFormat->format() : nullptr;
}

/// The id under which `styles` knows the number format of `source`; General for a custom id without a code.
template <class Ch>
int importNumFormat(const IFormatT<Ch>& source, Styles& styles) {
  // Ids from 164 on mean something only within their own book, so the code is carried over
  // instead. Id 14 is returned as it is, while id 170 becomes whatever id the target has or adds
  // for the same code.
  if (source.numFormat() < firstCustomNumFormat) return source.numFormat();
  const auto* format = dynamic_cast<const IFormatPrivate<Ch>*>(&source);
  const auto code = returnedText(styles.context(), format ? format->customNumFormat() : nullptr);
  return code ? styles.numberFormats().addCustomNumFormat(*code) : NUMFORMAT_GENERAL;
}

// Uses only the public getters, so one path serves sources of either family.
template <class Ch>
void copyAlignment(const IFormatT<Ch>& source, CellFormat& target) {
  target.setAlignH(source.alignH());
  target.setAlignV(source.alignV());
  target.setWrap(source.wrap());
  target.setRotation(source.rotation());
  target.setIndent(source.indent());
  target.setShrinkToFit(source.shrinkToFit());
}

template <class Ch>
void copyColors(const IFormatT<Ch>& source, CellFormat& target) {
  if (const CellFormat* format = xmlFormatOf(source)) return target.copyColorsOf(*format);
  // Colours from the getters are to be taken as palette indexes, not RGB, while they are stored in
  // the target.
  const RgbModeScope paletteIndexes(target.styles().colors(), false);
  target.setBorderColor(Side::left, source.borderLeftColor());
  target.setBorderColor(Side::right, source.borderRightColor());
  target.setBorderColor(Side::top, source.borderTopColor());
  target.setBorderColor(Side::bottom, source.borderBottomColor());
  target.setBorderColor(Side::diagonal, source.borderDiagonalColor());
  target.setPatternColor(PatternLayer::foreground, source.patternForegroundColor());
  target.setPatternColor(PatternLayer::background, source.patternBackgroundColor());
}

template <class Ch>
void copyFormat(const IFormatT<Ch>& source, CellFormat& target) {
  Styles& styles = target.styles();
  Message& message = styles.context().message();
  // Each guard contains a failure of its own step, so a font that cannot be added does not stop
  // the number format. If the second step fails, its result is 0.
  message.guard([&] { target.setFontId(addFontCopy(styles, source.font())); });
  target.setNumFormat(message.guard(0, [&] { return importNumFormat(source, styles); }));
  // Lack of memory must not end in a half-copied format: throwing again lets the undo in
  // `addFormat` take it back.
  if (message.isOutOfMemory()) throw std::bad_alloc();
  copyAlignment(source, target);
  target.setBorderStyle(Side::left, source.borderLeft());
  target.setBorderStyle(Side::right, source.borderRight());
  target.setBorderStyle(Side::top, source.borderTop());
  target.setBorderStyle(Side::bottom, source.borderBottom());
  copyColors(source, target);
  target.setBorderDiagonal(source.borderDiagonal());
  target.setBorderStyle(Side::diagonal, source.borderDiagonalStyle());
  target.setFillPattern(source.fillPattern());
  target.setLocked(source.locked());
  target.setHidden(source.hidden());
}

}  // namespace

// `styles.format(index)` is evaluated before `at` runs, so a bad index throws before the table
// grows.
template <class Ch>
IFormatT<Ch>* formatHandle(Styles& styles, uint32_t index) {
  return &styles.handles().formats.at<XMLFormatImplT<Ch>>(index, styles.format(index));
}

// Fonts have no stored object as formats do: `styles.font` makes a new view on each call, which is
// used only when the handle does not exist yet.
template <class Ch>
IFontT<Ch>* fontHandle(Styles& styles, uint32_t index) {
  return &styles.handles().fonts.at<XMLFontImplT<Ch>>(index, styles.font(index));
}

template <class Ch>
IFontT<Ch>* addFont(Styles& styles, const IFontT<Ch>* source) {
  auto undo = undoAdditions(styles);
  // The handle comes last, so no handle is left for a font that the undo takes back.
  IFontT<Ch>* font = fontHandle<Ch>(styles, addFontCopy(styles, source));
  undo.dismiss();
  return font;
}

template <class Ch>
IFormatT<Ch>* addFormat(Styles& styles, const IFormatT<Ch>* source) {
  auto undo = undoAdditions(styles);
  // In a stylesheet without formats this appends two, and `index` is 1; the undo still returns to
  // 0.
  const uint32_t index = styles.addFormat();
  if (source) copyFormat(*source, styles.format(index));
  IFormatT<Ch>* format = formatHandle<Ch>(styles, index);
  undo.dismiss();
  return format;
}

template <class Ch>
IConditionalFormatT<Ch>* addConditionalFormat(Styles& styles) {
  // The handle's index is the entry's position in `dxfs`, so slots of earlier entries may stay
  // empty in the table.
  const uint32_t dxfId = styles.addDxf();
  const ConditionalFormat format(styles, styles.dxfs().at(dxfId));
  return &styles.handles().conditionalFormats.at<XMLConditionalFormatT<Ch>>(dxfId, format);
}

// The header only declares these templates, so callers can link only against the two character
// types listed here.
template IFormatT<char>* formatHandle(Styles&, uint32_t);
template IFormatT<wchar_t>* formatHandle(Styles&, uint32_t);
template IFontT<char>* fontHandle(Styles&, uint32_t);
template IFontT<wchar_t>* fontHandle(Styles&, uint32_t);
template IFontT<char>* addFont(Styles&, const IFontT<char>*);
template IFontT<wchar_t>* addFont(Styles&, const IFontT<wchar_t>*);
template IFormatT<char>* addFormat(Styles&, const IFormatT<char>*);
template IFormatT<wchar_t>* addFormat(Styles&, const IFormatT<wchar_t>*);
template IConditionalFormatT<char>* addConditionalFormat(Styles&);
template IConditionalFormatT<wchar_t>* addConditionalFormat(Styles&);

}  // namespace celvo::xlsx

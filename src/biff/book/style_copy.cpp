/*
 * Adds fonts and formats to the book behind a Handles object, either default ones or copies of a
 * source that may belong to another book. A font of the binary family is copied as a record, any
 * other through its public getters. A format is copied property by property, and then its number
 * format and font are added to this book and linked by their new positions. What the book refuses
 * for lack of a number format or of room for a font ends up in its message, and the copy goes on.
 */
#include "biff/book/style_copy.h"

#include "biff/book/font_impl.h"
#include "common/text_limits.h"
#include "common/unicode.h"

namespace celvo::biff {
namespace {

/// While it lives, a format or font gives its colours as palette indexes.
template <class Source>
class PaletteMode {
 public:
  // The old mode is saved before it is switched off, and the destructor brings it back even when a
  // getter or an allocation throws in between.
  explicit PaletteMode(Source& source) : source_(source), rgbMode_(source.rgbMode()) { source.setRgbMode(false); }
  PaletteMode(const PaletteMode&) = delete;
  PaletteMode& operator=(const PaletteMode&) = delete;
  ~PaletteMode() { source_.setRgbMode(rgbMode_); }

 private:
  Source& source_;
  bool rgbMode_;
};

/// A text that a book has returned, which is UTF-8 whatever that book's mode.
std::string returnedText(const char* text) { return text; }
std::string returnedText(const wchar_t* text) { return fromWide(text); }

// A null handle gives a default font. A font of the binary family with the same character type is
// copied whole, without passing through the getters below.
template <class Ch>
Font copyOfFont(IFontT<Ch>* handle) {
  if (!handle) return {};
  if (const auto* binary = implementation<FontImplT<Ch>>(handle)) return binary->record();
  auto& source = static_cast<IFontPrivate<Ch>&>(*handle);
  const PaletteMode paletteMode(source);
  Font font;
  font.setPoints(source.exactSize());
  font.set(Font::fItalic, source.italic());
  font.set(Font::fStrikeOut, source.strikeOut());
  // Without a colour, the font keeps the default index that it was made with.
  if (source.color() != COLOR_NONE) font.icv = static_cast<uint16_t>(source.color());
  font.setBold(source.bold());
  font.sss = static_cast<uint16_t>(source.script());
  font.uls = static_cast<uint8_t>(source.underline());
  // The name is cut by UTF-16 units, not bytes, and a null name leaves the default one.
  if (const Ch* name = source.name()) font.name.setString(cutToUtf16Units(returnedText(name), maxFontName));
  return font;
}

template <class Ch>
void copyProperties(IFormatPrivate<Ch>& source, XF& format) {
  const PaletteMode paletteMode(source);
  // COLOR_NONE is no palette index, so the field is then left as it is.
  const auto copyColor = [&](const XF::Field& field, Color color) {
    if (color != COLOR_NONE) format.set(field, color);
  };
  // A rotation that the record cannot express is passed over, and the format keeps its own.
  if (xf::isRotation(source.rotation())) format.set(xf::trot, source.rotation());
  format.set(xf::alc, source.alignH());
  format.set(xf::alcV, source.alignV());
  format.set(xf::fWrap, source.wrap());
  format.setIndent(source.indent());
  format.set(xf::fShrinkToFit, source.shrinkToFit());
  format.set(xf::dgLeft, source.borderLeft());
  format.set(xf::dgRight, source.borderRight());
  format.set(xf::dgTop, source.borderTop());
  format.set(xf::dgBottom, source.borderBottom());
  format.set(xf::grbitDiag, source.borderDiagonal());
  format.set(xf::dgDiag, source.borderDiagonalStyle());
  format.set(xf::fls, source.fillPattern());
  format.set(xf::fLocked, source.locked());
  format.set(xf::fHidden, source.hidden());
  copyColor(xf::icvLeft, source.borderLeftColor());
  copyColor(xf::icvRight, source.borderRightColor());
  copyColor(xf::icvTop, source.borderTopColor());
  copyColor(xf::icvBottom, source.borderBottomColor());
  copyColor(xf::icvDiag, source.borderDiagonalColor());
  copyColor(xf::icvFore, source.patternForegroundColor());
  copyColor(xf::icvBack, source.patternBackgroundColor());
}

/// The id in this book of the source's number format; General, with the reason in the message, when it has none.
template <class Ch>
int copyNumFormat(Handles<Ch>& handles, IFormatPrivate<Ch>& source) {
  // Built-in ids are taken over as they are. A custom id counts only in its own book, so its code
  // is added here and may get another id.
  if (source.numFormat() < NumberFormats::firstCustomId) return source.numFormat();
  const Ch* code = source.customNumFormat();
  try {
    if (!code) throw cverror(messages::numberFormatNotFound);
    return handles.book().styles().numFormats().add(returnedText(code));
  } catch (const cverror& refusal) {
    // Only a cverror ends here; running out of memory goes on to the caller instead of turning
    // into General.
    handles.message().set(refusal.what());
    return NUMFORMAT_GENERAL;
  }
}

/// All that can run out of memory comes before the first change of the book, or is that change.
template <class Ch>
void copyFormat(Handles<Ch>& handles, IFormatPrivate<Ch>& source, XF& format) {
  Styles& styles = handles.book().styles();
  IFontT<Ch>* sourceFont = source.font();
  // The getter reports a failed allocation through the message, which setOk would wipe out, so it
  // becomes an exception first.
  if (handles.message().isOutOfMemory()) throw std::bad_alloc();
  handles.message().setOk();  // A source that has no font has said so; its copy gets a default one.
  Font font = copyOfFont(sourceFont);
  copyProperties(source, format);
  // Room for the font is made before the number format is added, so that adding the font
  // afterwards needs no memory for the list.
  if (styles.hasRoomForFont()) styles.reserveFont();

  format.setNumFormat(copyNumFormat(handles, source));
  if (styles.hasRoomForFont()) {
    format.setFont(styles.addFont(std::move(font)));
  } else if (const std::optional<size_t> own = handles.fontIndex(sourceFont)) {
    format.setFont(*own);
  } else {
    handles.message().set(messages::tooManyFonts);
  }
}

}  // namespace

template <class Ch>
IFontT<Ch>* addFont(Handles<Ch>& handles, IFontT<Ch>* initFont) {
  return handles.appendFont([&] { handles.book().styles().addFont(copyOfFont(initFont)); });
}

template <class Ch>
IFormatT<Ch>* addFormat(Handles<Ch>& handles, IFormatT<Ch>* initFormat) {
  Styles& styles = handles.book().styles();
  // A book that is full of formats fails here, before the copy can add a font or number format
  // that nothing would use.
  styles.reserveFormat();
  return handles.appendFormat([&] {
    XF format;
    format.protection = XF::lockedCell;
    if (initFormat) copyFormat(handles, static_cast<IFormatPrivate<Ch>&>(*initFormat), format);
    styles.addFormat(format);
  });
}

// The templates are defined only in this source file, so both character types must be instantiated
// here for other callers to link.
template IFontT<char>* addFont(Handles<char>&, IFontT<char>*);
template IFontT<wchar_t>* addFont(Handles<wchar_t>&, IFontT<wchar_t>*);
template IFormatT<char>* addFormat(Handles<char>&, IFormatT<char>*);
template IFormatT<wchar_t>* addFormat(Handles<wchar_t>&, IFormatT<wchar_t>*);

}  // namespace celvo::biff

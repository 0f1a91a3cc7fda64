/*
 * Exposes one XF record of a book through the public format interface. Most accessors go straight
 * to a bit field of the record, which is looked up by position on each call, so a change shows at
 * once in every cell that uses this XF. Fonts need a translation between handles, list positions
 * and the index stored in the record. Methods that can reject their input run inside the message
 * reporting, which supplies null or false on failure.
 */
#pragma once

#include "biff/book/handles.h"
#include "common/private_interfaces.h"
#include "common/xstring.h"

namespace celvo::biff {

/// The handle of a cell format: the XF at one position of the book's list. Its colours are always palette indexes.
template <class Ch>
class FormatImplT final : public IFormatPrivate<Ch> {
 public:
  // Keeps the handles and not just the book, because `font` and `setFont` must turn positions into
  // font handles and back. They have to outlive this object.
  FormatImplT(Handles<Ch>& handles, size_t xfe) : handles_(handles), xfe_(xfe) {}

  size_t xfe() const { return xfe_; }

  IFontT<Ch>* font() const override {
    return handles_.message().report(nullptr, [&] {
      // The index in an XF is not a list position: BIFF numbering skips 4, so index 5 means the
      // fifth FONT record. An index without a record ends in the error below and a null result.
      const std::optional<size_t> position = styles().findFont(record().fontIndex);
      if (!position) throw cverror("incorrect font");
      return handles_.font(*position);
    });
  }

  bool setFont(IFontT<Ch>* font) override {
    return handles_.message().report(false, [&] {
      // A font that these handles do not know has no position here, so it is refused and the
      // format keeps its font.
      const std::optional<size_t> position = handles_.fontIndex(font);
      if (!position) throw cverror("specified font not found");
      // Takes the list position; the record stores its own form of index, which `font` translates
      // back.
      record().setFont(*position);
      return true;
    });
  }

  int rotation() const override { return get<int>(xf::trot); }
  bool setRotation(int degrees) override {
    return handles_.message().report(false, [&] {
      // Checked before the record is touched: 180 and 255 are stored, while 181 returns false and
      // leaves the old rotation.
      if (!xf::isRotation(degrees)) throw cverror("rotation must be in range 0-180 or 255");
      record().set(xf::trot, degrees);
      return true;
    });
  }

  void setBorder(BorderStyle style) override {
    // Sets the four sides alone. The diagonal line has its own style and keeps it.
    for (const XF::Field& side : {xf::dgLeft, xf::dgRight, xf::dgTop, xf::dgBottom}) record().set(side, style);
  }
  void setBorderColor(Color color) override {
    // The diagonal colour is left as it is here, too.
    for (const XF::Field& side : {xf::icvLeft, xf::icvRight, xf::icvTop, xf::icvBottom}) record().set(side, color);
  }

  // This is an identifier and not a position in a list; customNumFormat looks up the code behind
  // it.
  int numFormat() const override { return record().formatIndex; }
  void setNumFormat(int numFormat) override { record().setNumFormat(numFormat); }
  AlignH alignH() const override { return get<AlignH>(xf::alc); }
  void setAlignH(AlignH alignment) override { record().set(xf::alc, alignment); }
  AlignV alignV() const override { return get<AlignV>(xf::alcV); }
  void setAlignV(AlignV alignment) override { record().set(xf::alcV, alignment); }
  bool wrap() const override { return get<bool>(xf::fWrap); }
  void setWrap(bool wrap) override { record().set(xf::fWrap, wrap); }
  int indent() const override { return get<int>(xf::cIndent); }
  void setIndent(int indent) override { record().setIndent(indent); }
  bool shrinkToFit() const override { return get<bool>(xf::fShrinkToFit); }
  void setShrinkToFit(bool shrinkToFit) override { record().set(xf::fShrinkToFit, shrinkToFit); }
  BorderStyle borderLeft() const override { return get<BorderStyle>(xf::dgLeft); }
  void setBorderLeft(BorderStyle style) override { record().set(xf::dgLeft, style); }
  BorderStyle borderRight() const override { return get<BorderStyle>(xf::dgRight); }
  void setBorderRight(BorderStyle style) override { record().set(xf::dgRight, style); }
  BorderStyle borderTop() const override { return get<BorderStyle>(xf::dgTop); }
  void setBorderTop(BorderStyle style) override { record().set(xf::dgTop, style); }
  BorderStyle borderBottom() const override { return get<BorderStyle>(xf::dgBottom); }
  void setBorderBottom(BorderStyle style) override { record().set(xf::dgBottom, style); }
  Color borderLeftColor() const override { return get<Color>(xf::icvLeft); }
  void setBorderLeftColor(Color color) override { record().set(xf::icvLeft, color); }
  Color borderRightColor() const override { return get<Color>(xf::icvRight); }
  void setBorderRightColor(Color color) override { record().set(xf::icvRight, color); }
  Color borderTopColor() const override { return get<Color>(xf::icvTop); }
  void setBorderTopColor(Color color) override { record().set(xf::icvTop, color); }
  Color borderBottomColor() const override { return get<Color>(xf::icvBottom); }
  void setBorderBottomColor(Color color) override { record().set(xf::icvBottom, color); }
  // Chooses which diagonals are drawn. One style and one colour, set below, serve both of them.
  BorderDiagonal borderDiagonal() const override { return get<BorderDiagonal>(xf::grbitDiag); }
  void setBorderDiagonal(BorderDiagonal diagonal) override { record().set(xf::grbitDiag, diagonal); }
  BorderStyle borderDiagonalStyle() const override { return get<BorderStyle>(xf::dgDiag); }
  void setBorderDiagonalStyle(BorderStyle style) override { record().set(xf::dgDiag, style); }
  Color borderDiagonalColor() const override { return get<Color>(xf::icvDiag); }
  void setBorderDiagonalColor(Color color) override { record().set(xf::icvDiag, color); }
  // With a solid pattern Excel fills the cell with the foreground colour; the background colour
  // shows only through patterns that leave gaps.
  FillPattern fillPattern() const override { return get<FillPattern>(xf::fls); }
  void setFillPattern(FillPattern pattern) override { record().set(xf::fls, pattern); }
  Color patternForegroundColor() const override { return get<Color>(xf::icvFore); }
  void setPatternForegroundColor(Color color) override { record().set(xf::icvFore, color); }
  Color patternBackgroundColor() const override { return get<Color>(xf::icvBack); }
  void setPatternBackgroundColor(Color color) override { record().set(xf::icvBack, color); }
  // As in Excel, locking and hiding take effect once the sheet is protected; until then they are
  // merely stored.
  bool locked() const override { return get<bool>(xf::fLocked); }
  void setLocked(bool locked) override { record().set(xf::fLocked, locked); }
  bool hidden() const override { return get<bool>(xf::fHidden); }
  void setHidden(bool hidden) override { record().set(xf::fHidden, hidden); }

  // A setting of the whole book, shared with its font handles. The colour methods above do not
  // consult it and pass their values through unchanged.
  bool rgbMode() override { return handles_.book().settings().rgbMode; }
  void setRgbMode(bool rgbMode) override { handles_.book().settings().rgbMode = rgbMode; }

  const Ch* customNumFormat() const override {
    // Built-in formats have no custom code, so they give null, as does a custom identifier for
    // which the book holds no code.
    if (numFormat() < NumberFormats::firstCustomId) return nullptr;
    const std::optional<std::string_view> code = styles().numFormats().code(numFormat());
    // The text is kept in `codeText_`, so the next call that finds a code replaces what an earlier
    // pointer referred to.
    return code ? codeText_.assign<Ch>(*code) : nullptr;
  }

 private:
  // Constness of the handle does not reach the book, which is why const getters and the setters
  // can share these two lookups.
  Styles& styles() const { return handles_.book().styles(); }
  XF& record() const { return styles().format(xfe_); }

  template <class Value>
  Value get(const XF::Field& field) const {
    // A plain cast without a range check: an enum may come back with a value that has no
    // enumerator if the file holds one. The caller picks a type that fits the field.
    return static_cast<Value>(record().get(field));
  }

  Handles<Ch>& handles_;
  size_t xfe_;
  mutable XString codeText_;
};

}  // namespace celvo::biff

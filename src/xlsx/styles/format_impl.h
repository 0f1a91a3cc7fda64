/*
 * Puts one CellFormat behind the interface that callers hold, for either character type. Getters
 * read the format directly, and the class adds no fields of its own, so there is no second copy of
 * a property to keep in step. Most setters pass through `edit`, which runs the matching CellFormat
 * setter under the guard of the book's message. The diagonal border's style and colour take the
 * side setters of the base class instead.
 */
#pragma once

#include "common/private_interfaces.h"
#include "xlsx/styles/border_and_fill_impl.h"

namespace celvo::xlsx {

/// The boundary of a cell format. Only an allocation that fails leaves a message.
template <class Ch>
class XMLFormatImplT final : public BorderAndFillImpl<IFormatPrivate<Ch>, CellFormat&> {
  using Base = BorderAndFillImpl<IFormatPrivate<Ch>, CellFormat&>;
  using Base::format_;
  using Base::message;
  using Base::styles;

 public:
  using Interface = IFormatT<Ch>;

  // The format must outlive this object. Styles keeps its formats in a deque, where appending
  // leaves the address of each one unchanged.
  explicit XMLFormatImplT(CellFormat& format) : Base(format) {}

  const CellFormat& format() const { return format_; }

  IFontT<Ch>* font() const override;
  /// Refuses a font that is not in this book's list.
  bool setFont(IFontT<Ch>* font) override;
  int numFormat() const override { return format_.numFormat(); }
  void setNumFormat(int numFormat) override { edit(&CellFormat::setNumFormat, numFormat); }

  AlignH alignH() const override { return format_.alignH(); }
  void setAlignH(AlignH alignment) override { edit(&CellFormat::setAlignH, alignment); }
  AlignV alignV() const override { return format_.alignV(); }
  void setAlignV(AlignV alignment) override { edit(&CellFormat::setAlignV, alignment); }
  bool wrap() const override { return format_.wrap(); }
  void setWrap(bool wrap) override { edit(&CellFormat::setWrap, wrap); }
  int rotation() const override { return format_.rotation(); }
  bool setRotation(int degrees) override;
  int indent() const override { return format_.indent(); }
  void setIndent(int indent) override { edit(&CellFormat::setIndent, indent); }
  bool shrinkToFit() const override { return format_.shrinkToFit(); }
  void setShrinkToFit(bool shrinkToFit) override { edit(&CellFormat::setShrinkToFit, shrinkToFit); }

  BorderDiagonal borderDiagonal() const override { return format_.borderDiagonal(); }
  void setBorderDiagonal(BorderDiagonal diagonal) override { edit(&CellFormat::setBorderDiagonal, diagonal); }
  BorderStyle borderDiagonalStyle() const override { return format_.borderStyle(Side::diagonal); }
  void setBorderDiagonalStyle(BorderStyle style) override { this->setSide(Side::diagonal, style); }
  Color borderDiagonalColor() const override { return format_.borderColor(Side::diagonal); }
  void setBorderDiagonalColor(Color color) override { this->setSideColor(Side::diagonal, color); }

  bool locked() const override { return format_.locked(); }
  void setLocked(bool locked) override { edit(&CellFormat::setLocked, locked); }
  bool hidden() const override { return format_.hidden(); }
  void setHidden(bool hidden) override { edit(&CellFormat::setHidden, hidden); }

  // The mode belongs to the stylesheet's colours, not to this format: setting it through one
  // handle changes it for the other formats of the same stylesheet too.
  bool rgbMode() override { return styles().colors().rgbMode(); }
  void setRgbMode(bool rgbMode) override { styles().colors().setRgbMode(rgbMode); }
  const Ch* customNumFormat() const override;

 private:
  // `Value` is deduced from both the setter and the argument, so the two types must match exactly
  // or the call does not compile.
  template <class Value>
  void edit(void (CellFormat::*setter)(Value), Value value) {
    message().guard([&] { (format_.*setter)(value); });
  }
};

// Includers do not instantiate the class themselves; one source file has to hold the explicit
// instantiations for both character types.
extern template class XMLFormatImplT<char>;
extern template class XMLFormatImplT<wchar_t>;

}  // namespace celvo::xlsx

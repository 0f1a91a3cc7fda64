/*
 * Implements the border and fill part of an interface by forwarding to a format object. Getters
 * ask the format directly, while setters go through a few helpers that run the change inside the
 * message guard. A derived class supplies the format and the rest of the interface.
 */
#pragma once

#include "xlsx/styles/border_and_fill.h"
#include "xlsx/styles/styles.h"

namespace celvo::xlsx {

/// The operations on borders and fills that the interfaces of cell formats and of conditional formats share, over a
/// CellFormat& or a ConditionalFormat. Only an allocation that fails leaves a message.
template <class Base, class Format>
class BorderAndFillImpl : public Base {
 public:
  // Covers the four outer sides and leaves the diagonal alone. The sides are guarded one by one,
  // not as a group.
  void setBorder(BorderStyle style) override {
    for (const Side side : outerSides) setSide(side, style);
  }
  void setBorderColor(Color color) override {
    for (const Side side : outerSides) setSideColor(side, color);
  }

  // The getters for single sides differ only in the Side they pass; the diagonal has none here.
  BorderStyle borderLeft() const override { return format_.borderStyle(Side::left); }
  void setBorderLeft(BorderStyle style) override { setSide(Side::left, style); }
  BorderStyle borderRight() const override { return format_.borderStyle(Side::right); }
  void setBorderRight(BorderStyle style) override { setSide(Side::right, style); }
  BorderStyle borderTop() const override { return format_.borderStyle(Side::top); }
  void setBorderTop(BorderStyle style) override { setSide(Side::top, style); }
  BorderStyle borderBottom() const override { return format_.borderStyle(Side::bottom); }
  void setBorderBottom(BorderStyle style) override { setSide(Side::bottom, style); }

  Color borderLeftColor() const override { return format_.borderColor(Side::left); }
  void setBorderLeftColor(Color color) override { setSideColor(Side::left, color); }
  Color borderRightColor() const override { return format_.borderColor(Side::right); }
  void setBorderRightColor(Color color) override { setSideColor(Side::right, color); }
  Color borderTopColor() const override { return format_.borderColor(Side::top); }
  void setBorderTopColor(Color color) override { setSideColor(Side::top, color); }
  Color borderBottomColor() const override { return format_.borderColor(Side::bottom); }
  void setBorderBottomColor(Color color) override { setSideColor(Side::bottom, color); }

  FillPattern fillPattern() const override { return format_.fillPattern(); }
  // What happens to a pattern outside the enumeration is up to the format; CellFormat ignores it.
  void setFillPattern(FillPattern pattern) override {
    message().guard([&] { format_.setFillPattern(pattern); });
  }
  Color patternForegroundColor() const override { return format_.patternColor(PatternLayer::foreground); }
  void setPatternForegroundColor(Color color) override { setPatternColor(PatternLayer::foreground, color); }
  Color patternBackgroundColor() const override { return format_.patternColor(PatternLayer::background); }
  void setPatternBackgroundColor(Color color) override { setPatternColor(PatternLayer::background, color); }

 protected:
  // When Format is a reference, format_ binds to the caller's object, which must then outlive this
  // one; otherwise it is a copy.
  explicit BorderAndFillImpl(Format format) : format_(format) {}

  Styles& styles() const { return format_.styles(); }
  // The message belongs to the context of the styles, so handles over the same styles report to
  // the same place.
  Message& message() const { return styles().context().message(); }

  // Protected, as is setSideColor, so that a derived class can pass Side::diagonal, which no
  // setter here does.
  void setSide(Side side, BorderStyle style) {
    message().guard([&] { format_.setBorderStyle(side, style); });
  }
  // Whether the colour is taken is decided in the format: CellFormat ignores COLOR_NONE and
  // COLOR_AUTOMATIC.
  void setSideColor(Side side, Color color) {
    message().guard([&] { format_.setBorderColor(side, color); });
  }

  // Kept by the type the template was given, so writes through a reference reach the shared format
  // itself.
  Format format_;

 private:
  void setPatternColor(PatternLayer layer, Color color) {
    message().guard([&] { format_.setPatternColor(layer, color); });
  }
};

}  // namespace celvo::xlsx

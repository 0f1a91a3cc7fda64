#pragma once

#include <celvo/enums.h>

#include <optional>
#include <string>
#include <string_view>

#include "ooxml/element.h"

namespace celvo::xlsx {

class Styles;

/// What a font of either family states explicitly.
struct FontProperties {
  std::optional<double> size;  ///< In points, with any fraction.
  std::optional<bool> italic;
  std::optional<bool> strikeOut;
  std::optional<Color> color;
  bool colorIsRgb = false;
  std::optional<bool> bold;
  std::optional<Script> script;
  std::optional<Underline> underline;
  std::optional<std::string> name;
};

/// The switches of a font.
enum class FontFlag { bold, italic, strikeOut };

/// A view of a `font` element: one of the stylesheet's list, of a differential format, or a detached one that describes
/// a run of text. A property may occur several times; the first counts.
class Font {
 public:
  Font(Styles& styles, ooxml::Element element) : styles_(&styles), element_(element) {}

  Styles& styles() const { return *styles_; }
  ooxml::Element element() const { return element_; }

  /// In whole points, or with the fraction. A font without a size or a name reports that of the book's default font.
  int size() const;
  double exactSize() const;
  void setSize(double points) const;
  /// A font's name is an escaped string (ECMA-376 22.9.2.19).
  std::string name() const;
  void setName(std::string_view name) const;

  bool flag(FontFlag flag) const;
  void setFlag(FontFlag flag, bool value) const;
  Color color() const;
  void setColor(Color color) const;
  Script script() const;
  void setScript(Script script) const;
  Underline underline() const;
  void setUnderline(Underline underline) const;

  /// The colour is given in the book's current mode.
  FontProperties properties() const;
  void apply(const FontProperties& properties) const;

  /// Adds the very property elements of `source`, which may belong to any book.
  void copyElementsOf(const Font& source) const;

  /// Takes the properties of a text run, an `rPr` element.
  void applyRunProperties(ooxml::Element rPr) const;

 private:
  Styles* styles_;
  ooxml::Element element_;
};

/// Gives a text run, an `r` element, those of `properties` that make a difference.
void writeRunProperties(ooxml::Element run, const FontProperties& properties);

/// The points of an `sz` element, with any fraction, and within the range of an int so that a cast gives the whole
/// points.
double pointsOf(ooxml::Element sz);

}  // namespace celvo::xlsx

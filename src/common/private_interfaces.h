#pragma once

#include <celvo/celvo.hpp>

namespace celvo {

/// What every format of the library offers beyond the public interface, so that a book can copy the format of a book
/// of the other family.
template <class Ch>
class IFormatPrivate : public IFormatT<Ch> {
 public:
  virtual bool rgbMode() = 0;
  virtual void setRgbMode(bool rgbMode) = 0;
  virtual const Ch* customNumFormat() const = 0;
};

/// The same for fonts. The `is` operations tell whether the font states a property explicitly.
template <class Ch>
class IFontPrivate : public IFontT<Ch> {
 public:
  virtual bool isSize() const = 0;
  virtual bool isItalic() const = 0;
  virtual bool isStrikeOut() const = 0;
  virtual bool isColor() const = 0;
  virtual bool isBold() const = 0;
  virtual bool isScript() const = 0;
  virtual bool isUnderline() const = 0;
  virtual bool isName() const = 0;
  virtual bool rgbMode() = 0;
  virtual void setRgbMode(bool rgbMode) = 0;
  /// The size in points with the fraction that `size` cuts off, which a copy keeps.
  virtual double exactSize() const = 0;
};

}  // namespace celvo

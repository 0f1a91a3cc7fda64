/*
 * Wraps a Font view in the interface that callers see, and finds the view again behind a handle.
 * Simple getters forward directly, while members that may allocate are defined out of line, where
 * they run under the message guard. The "is" members tell whether a property is stated, separately
 * from its value.
 */
#pragma once

#include "common/private_interfaces.h"
#include "common/xstring.h"
#include "xlsx/styles/font.h"

namespace celvo::xlsx {

/// The boundary of a font. Only an allocation that fails leaves a message.
template <class Ch>
class XMLFontImplT final : public IFontPrivate<Ch> {
 public:
  using Interface = IFontT<Ch>;

  explicit XMLFontImplT(Font font) : font_(font) {}

  const Font& font() const { return font_; }

  int size() const override { return font_.size(); }
  void setSize(int size) override;
  bool italic() const override { return font_.flag(FontFlag::italic); }
  // The three switches share the guarded setFlag() below instead of calling the view directly.
  void setItalic(bool italic) override { setFlag(FontFlag::italic, italic); }
  bool strikeOut() const override { return font_.flag(FontFlag::strikeOut); }
  void setStrikeOut(bool strikeOut) override { setFlag(FontFlag::strikeOut, strikeOut); }
  Color color() const override { return font_.color(); }
  void setColor(Color color) override;
  bool bold() const override { return font_.flag(FontFlag::bold); }
  void setBold(bool bold) override { setFlag(FontFlag::bold, bold); }
  Script script() const override { return font_.script(); }
  void setScript(Script script) override;
  Underline underline() const override { return font_.underline(); }
  void setUnderline(Underline underline) override;
  const Ch* name() const override;
  bool setName(const Ch* name) override;

  bool isSize() const override { return states("sz"); }
  bool isItalic() const override { return states("i"); }
  bool isStrikeOut() const override { return states("strike"); }
  bool isColor() const override { return states("color"); }
  bool isBold() const override { return states("b"); }
  bool isScript() const override { return states("vertAlign"); }
  bool isUnderline() const override { return states("u"); }
  bool isName() const override { return states("name"); }
  bool rgbMode() override;
  void setRgbMode(bool rgbMode) override;
  double exactSize() const override { return font_.exactSize(); }

 private:
  // Asks only whether the element exists. For a `b` whose "val" is false, isBold() is therefore
  // true and bold() is false; for a font without `sz`, isSize() is false although size() gives the
  // default font's.
  bool states(std::string_view property) const { return static_cast<bool>(font_.element().child(property)); }
  void setFlag(FontFlag flag, bool value);

  // A view held by value: it edits the element in place, so the book's Styles must outlive this
  // handle.
  Font font_;
  // Holds the text behind the pointer that name() returns, which therefore depends on this
  // handle's lifetime. Mutable because name() is const.
  mutable XString text_;
};

/// The font behind a handle of any XML book; null for a font of another kind.
template <class Ch>
const Font* xmlFontOf(const IFontT<Ch>& handle) {
  // The character type is part of the class, so the cast matches only handles of the same `Ch`.
  // The pointer returned below refers into the handle and must not outlive it.
  const auto* xmlFont = dynamic_cast<const XMLFontImplT<Ch>*>(&handle);
  return xmlFont ? &xmlFont->font() : nullptr;
}

/// What a font of any kind states, for use in `styles`.
template <class Ch>
FontProperties propertiesOf(const IFontT<Ch>& handle, Styles& styles);

// The member definitions are in the source file, so only these two character types can be linked.
extern template class XMLFontImplT<char>;
extern template class XMLFontImplT<wchar_t>;

}  // namespace celvo::xlsx

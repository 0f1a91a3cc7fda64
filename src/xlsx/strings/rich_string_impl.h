#pragma once

#include <celvo/celvo.hpp>
#include <cstdint>
#include <optional>

#include "common/xstring.h"
#include "xlsx/strings/rich_string.h"

namespace celvo::xlsx {

/// The boundary of a rich string. Only an allocation that fails leaves a message.
template <class Ch>
class XMLRichStringImplT final : public IRichStringT<Ch> {
 public:
  using Interface = IRichStringT<Ch>;

  explicit XMLRichStringImplT(const RichString& string) : string_(string) {}

  IFontT<Ch>* addFont(IFontT<Ch>* initFont) override;
  void addText(const Ch* text, IFontT<Ch>* font) override;
  const Ch* getText(int index, IFontT<Ch>** font) override;
  int textSize() const override { return string_.textSize(); }

  RichString& string() { return string_; }

 private:
  Message& message() const { return string_.styles().context().message(); }
  IFontT<Ch>* handleOf(Font runFont) const;

  RichString string_;
  XString text_;
};

/// A new handle over an item; see RichString.
template <class Ch>
IRichStringT<Ch>* richStringHandle(SharedStrings& strings, Styles& styles, size_t index,
                                   std::optional<uint32_t> parentFormat) {
  return &strings.handles().add<XMLRichStringImplT<Ch>>(RichString(strings, styles, index, parentFormat));
}

/// The item behind a caller's handle, which is about to be written to a cell, with `parentFormat` if that is given.
/// Throws for a handle from elsewhere; a book without shared strings has made none.
template <class Ch>
uint32_t richStringIndex(SharedStrings* strings, IRichStringT<Ch>* handle, std::optional<uint32_t> parentFormat) {
  if (!strings || !strings->handles().indexOf(handle)) throw cverror("richString is not found");
  RichString& string = static_cast<XMLRichStringImplT<Ch>*>(handle)->string();
  if (parentFormat) string.setParentFormat(*parentFormat);
  return string.index();
}

extern template class XMLRichStringImplT<char>;
extern template class XMLRichStringImplT<wchar_t>;

}  // namespace celvo::xlsx

#pragma once

#include "biff/book/style_copy.h"
#include "biff/records/formula_block.h"
#include "common/text_limits.h"
#include "common/unicode.h"
#include "common/xstring.h"

namespace celvo::biff {

/// The handle of a shared string as pieces in different fonts.
template <class Ch>
class RichStringImplT final : public IRichStringT<Ch> {
 public:
  RichStringImplT(Handles<Ch>& handles, RichString& string) : handles_(handles), string_(string) {}

  RichString& string() const { return string_; }

  /// Names the format whose font the text before the first run has.
  void setParent(size_t format) { parent_ = format; }

  IFontT<Ch>* addFont(IFontT<Ch>* initFont) override {
    return handles_.message().report(nullptr, [&] { return biff::addFont(handles_, initFont); });
  }

  void addText(const Ch* text, IFontT<Ch>* font) override {
    handles_.message().guard([&] {
      const std::optional<size_t> position = handles_.fontIndex(font);
      const std::string added = handles_.context().wc(text);
      // The string is for a cell, whose text other readers cut at this length.
      checkUnits(string_.content.text(), added, maxCellText);
      string_.content.addText(added, FontIndex::at(position.value_or(0)));
      if (!position) handles_.message().set("specified font is not found");
    });
  }

  const Ch* getText(int index, IFontT<Ch>** font) override {
    return handles_.message().guard(nullptr, [&] {
      const ExtString::Piece piece = string_.content.getText(index);
      const Styles& styles = handles_.book().styles();
      if (const auto position = styles.findFont(piece.font.value_or(styles.format(parent_).fontIndex))) {
        setOutput(font, handles_.font(*position));
      } else if (!piece.font) {
        setOutput(font, nullptr);
      }
      return pieceText_.assign<Ch>(piece.text);
    });
  }

  int textSize() const override { return string_.content.textSize(); }

 private:
  Handles<Ch>& handles_;
  RichString& string_;
  size_t parent_ = 0;
  XString pieceText_;
};

}  // namespace celvo::biff

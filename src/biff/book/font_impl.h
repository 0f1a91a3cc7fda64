/*
 * Exposes one FONT record of a book through the public font interface. The handle holds the book
 * and a position, and looks the record up on each access, so setters change the book at once and
 * other handles of the same position see it. The text methods run inside the book's message
 * reporting, with null or false as the result of a failure.
 */
#pragma once

#include "biff/book/handles.h"
#include "common/private_interfaces.h"
#include "common/xstring.h"

namespace celvo::biff {

/// The handle of a font: the FONT record at one position of the book's list.
template <class Ch>
class FontImplT final : public IFontPrivate<Ch> {
 public:
  FontImplT(Handles<Ch>& handles, size_t position) : book_(handles.book()), position_(position) {}

  size_t position() const { return position_; }
  // Looked up each time instead of being stored, so that the handle does not depend on where the
  // list keeps its records.
  Font& record() const { return book_.styles().font(position_); }

  int size() const override { return record().size(); }
  void setSize(int size) override { record().setSize(size); }
  bool italic() const override { return record().has(Font::fItalic); }
  void setItalic(bool italic) override { record().set(Font::fItalic, italic); }
  bool strikeOut() const override { return record().has(Font::fStrikeOut); }
  void setStrikeOut(bool strikeOut) override { record().set(Font::fStrikeOut, strikeOut); }
  Color color() const override { return Color{record().icv}; }
  void setColor(Color color) override { record().icv = static_cast<uint16_t>(color); }
  bool bold() const override { return record().bold(); }
  void setBold(bool bold) override { record().setBold(bold); }
  Script script() const override { return Script{record().sss}; }
  void setScript(Script script) override { record().sss = static_cast<uint16_t>(script); }
  Underline underline() const override { return Underline{record().uls}; }
  void setUnderline(Underline underline) override { record().uls = static_cast<uint8_t>(underline); }

  const Ch* name() const override {
    // The returned pointer refers to `nameText_`, which the next call on this handle assigns anew.
    return book_.context().message().report(nullptr, [&] { return nameText_.assign<Ch>(record().name.text()); });
  }

  bool setName(const Ch* name) override {
    return book_.context().message().report(false, [&] {
      // A null name leaves the record as it is and still counts as success.
      if (name) record().name.setString(book_.context().wc(name, ShortXLUnicodeString::tooLong));
      return true;
    });
  }

  // A FONT record states every property.
  bool isSize() const override { return true; }
  bool isItalic() const override { return true; }
  bool isStrikeOut() const override { return true; }
  bool isColor() const override { return true; }
  bool isBold() const override { return true; }
  bool isScript() const override { return true; }
  bool isUnderline() const override { return true; }
  bool isName() const override { return true; }

  bool rgbMode() override { return book_.settings().rgbMode; }
  // The mode belongs to the book, so setting it through one font changes it for every font and
  // format handle of that book.
  void setRgbMode(bool rgbMode) override { book_.settings().rgbMode = rgbMode; }
  double exactSize() const override { return record().points(); }

 private:
  Book& book_;
  size_t position_;
  // Mutable because the const `name` has to keep the converted text alive for its caller.
  mutable XString nameText_;
};

}  // namespace celvo::biff

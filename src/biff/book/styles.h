#pragma once

#include <algorithm>
#include <vector>

#include "biff/book/number_formats.h"
#include "biff/records/kept_records.h"
#include "biff/records/palette.h"
#include "biff/records/style.h"
#include "biff/records/xf.h"

namespace celvo::biff {

/// How a book's cells look: its fonts, number formats, cell formats, named styles and palette. Fonts and formats are
/// known by their positions, which never change.
class Styles {
 public:
  /// Gives an empty list the fonts, formats and styles of a new book.
  void init();

  size_t fontCount() const { return fonts_.size(); }
  Font& font(size_t position) { return fonts_[position]; }
  const Font& font(size_t position) const { return fonts_[position]; }

  /// The position of the font that a record names; nothing when there is no such font.
  std::optional<size_t> findFont(FontIndex index) const;

  /// The first font; fails when there is none.
  Font& defaultFont();

  bool hasRoomForFont() const;

  /// Makes sure that the next `addFont` succeeds, or fails for it.
  void reserveFont();
  size_t addFont(Font font);

  size_t formatCount() const { return xfs_.size(); }
  /// How many formats the records of a file that is being loaded may name: those of the file, and at least up to the
  /// default cell format, which the load adds.
  size_t loadedFormatCount() const { return std::max<size_t>(xfs_.size(), defaultCellFormat + 1); }
  XF& format(size_t position) { return xfs_[position]; }
  const XF& format(size_t position) const { return xfs_[position]; }

  /// Makes sure that the next `addFormat` succeeds, or fails for it.
  void reserveFormat();
  size_t addFormat(const XF& format);

  /// Gives a loaded list that ends before the default cell format the style formats up to it and that format, so
  /// that a cell written without a format has one that exists.
  void ensureDefaultCellFormat();

  /// A loaded format may name a font that the book lacks, or a custom number format without a code; readers show the
  /// default font and the general format. So that no font or code added later takes that place, such a format's font
  /// becomes the first one, and such a number format's id is never handed out. A format may also name a parent that
  /// the book lacks, and a style a format that it lacks; so that no format added later becomes one, such a cell
  /// format's parent becomes Normal's format 0, such a style format's parent none, and such a style is dropped with its
  /// STYLEEXT. An XFEXT record that extends a format the book lacks is kept as it was read: an added format changes the
  /// formats that the XFCRC record checks, and readers then leave the extensions aside.
  void keepReferencesInside();

  /// Whether the format at this position exists and shows numbers as dates or times.
  bool isDateFormat(size_t position) const;

  NumberFormats& numFormats() { return numFormats_; }
  const NumberFormats& numFormats() const { return numFormats_; }

  const Palette& palette() const { return palette_; }

  /// The palette index of a colour, which is added if need be.
  int addColor(int red, int green, int blue);

  /// Takes a record of the globals if it is one of this class's.
  bool read(const Record& record, const CodePage* biff5);

  /// Writes the records from the fonts to the palette, with the `kept` ones that stand among them.
  void write(XlsWriter& xls, const KeptRecords& kept) const;

 private:
  Palette::Entries colorsInUse() const;

  std::vector<Font> fonts_;
  NumberFormats numFormats_;
  std::vector<XF> xfs_;
  std::vector<StyleBlock> styleBlocks_;
  Palette palette_;
};

inline constexpr char noFonts[] = "fonts is empty";

}  // namespace celvo::biff

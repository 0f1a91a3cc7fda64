#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "common/book_context.h"
#include "common/xstring.h"
#include "xlsx/package/xfile.h"
#include "xlsx/styles/cell_format.h"
#include "xlsx/styles/colors.h"
#include "xlsx/styles/font.h"
#include "xlsx/styles/handle_table.h"
#include "xlsx/styles/number_formats.h"
#include "xlsx/styles/style_list.h"

namespace celvo::xlsx {

/// The styles part. The stylesheet is the only record: formats and fonts are views of its elements. A format's index
/// is its position in `cellXfs`, which is what a cell's `s` holds, and a font's is its position in `fonts`; both lists
/// only grow. On loading, what formats refer to beyond the lists is pointed at the defaults, which readers show.
class Styles final : public XmlFile {
 public:
  struct DefaultFont {
    std::string name;
    int size = 0;
    double exactSize = 0;  ///< With the fraction that `size` cuts off.
  };

  /// The handles given to the caller, which live as long as the part; see handles.h.
  struct Handles {
    HandleTable formats;
    HandleTable fonts;
    HandleTable runFonts;
    HandleTable conditionalFormats;
  };

  /// The stylesheet of a new book: one format and one font, Calibri of 11 points.
  Styles(BookContext& context, ooxml::Flavour flavour);
  Styles(BookContext& context, ooxml::Flavour flavour, ooxml::ByteSource& source);
  Styles(const Styles&) = delete;
  Styles& operator=(const Styles&) = delete;

  BookContext& context() const { return context_; }
  Colors& colors() { return colors_; }
  const Colors& colors() const { return colors_; }
  NumberFormats& numberFormats() { return numberFormats_; }
  Handles& handles() { return handles_; }
  /// Holds the number format or default font name that was last returned to the caller.
  XString& text() { return text_; }

  // Cell formats. A bad index throws "index is out of range", here and for fonts.

  uint32_t formatSize() const { return static_cast<uint32_t>(formats_.size()); }
  CellFormat& format(uint32_t index);
  /// Appends a format with the default properties and returns its index. A stylesheet without formats first gets a
  /// plain format 0, which cells without a format of their own show.
  uint32_t addFormat();
  /// The index of a caller's format handle. Throws for null and for a handle from elsewhere.
  uint32_t getStyleID(const void* handle) const;

  // Fonts.

  uint32_t fontSize() const { return fonts_.size(); }
  Font font(uint32_t index);
  /// Nothing when the format or its font does not exist.
  std::optional<Font> fontOfFormat(uint32_t formatIndex);
  /// Appends a font that states nothing and returns its index.
  uint32_t addFont();
  /// Takes back the formats and fonts beyond these counts, which were added for a call that failed.
  void truncate(uint32_t formats, uint32_t fonts);
  /// A new, empty font outside the stylesheet, which lives as long as the part.
  Font addRunFont();
  /// The first font; empty and 0 where it states no name or size.
  DefaultFont defaultFont() const;
  void setDefaultFont(std::string_view name, int size);

  // The lists that formats refer to. Adding appends a copy of `original`, or an empty entry, and returns its id.

  const StyleList& borders() const { return borders_; }
  const StyleList& fills() const { return fills_; }
  const StyleList& dxfs() const { return dxfs_; }
  uint32_t addBorder(ooxml::Element original);
  uint32_t addFill(ooxml::Element original);
  uint32_t addDxf();

 private:
  Styles(BookContext& context, ooxml::Document document);

  void keepReferencesInside();
  void addReservedBorder();
  void addReservedFills();

  BookContext& context_;
  StyleList fonts_;
  StyleList fills_;
  StyleList borders_;
  StyleList cellXfs_;
  StyleList dxfs_;
  NumberFormats numberFormats_;
  Colors colors_;
  std::deque<CellFormat> formats_;
  std::optional<ooxml::Document> runFonts_;
  Handles handles_;
  XString text_;
};

}  // namespace celvo::xlsx

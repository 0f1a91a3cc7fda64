#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ooxml/element.h"

namespace celvo::xlsx {

enum class PrintOption { gridLines, headings, horizontalCentered, verticalCentered };
enum class Margin { left, right, top, bottom, header, footer };

/// How a worksheet is laid on paper: a view of `<printOptions>`, `<pageMargins>`, `<pageSetup>`, `<headerFooter>` and
/// `<pageSetUpPr>`. Reading creates nothing. Margins are in inches; a setter throws before it changes anything for a
/// value that no reader takes: a margin that is not finite, a scale outside 10 to 400 percent, a negative number of
/// pages or paper code.
class PageSetup {
 public:
  explicit PageSetup(ooxml::Element worksheet) : worksheet_(worksheet) {}

  bool option(PrintOption option) const;
  void setOption(PrintOption option, bool on) const;

  double margin(Margin side) const;
  void setMargin(Margin side, double inches) const;

  /// Setting the scale, in percent, ends fitting to pages.
  int scale() const { return number("scale", 100); }
  void setScale(int percent) const;

  bool fitToPage() const { return pageSetUpPr().get("fitToPage", false); }
  int fitToWidth() const { return number("fitToWidth", 1); }
  int fitToHeight() const { return number("fitToHeight", 1); }
  void setFit(int pagesWide, int pagesHigh) const;

  bool landscape() const { return worksheet_.child("pageSetup").get("orientation") == "landscape"; }
  void setLandscape(bool landscape) const;

  int paper() const { return number("paperSize", 0); }
  void setPaper(int paper) const;

  /// The texts of odd pages, which are those of all pages unless the file says otherwise. A text beyond 4,110 UTF-16
  /// units, which a binary book could not hold, throws "string is too long", and nothing changes.
  std::optional<std::string> header() const { return text("oddHeader"); }
  std::optional<std::string> footer() const { return text("oddFooter"); }
  void setHeader(std::string_view text, double margin) const { setText("oddHeader", text, Margin::header, margin); }
  void setFooter(std::string_view text, double margin) const { setText("oddFooter", text, Margin::footer, margin); }

 private:
  ooxml::Element pageSetUpPr() const { return worksheet_.child("sheetPr").child("pageSetUpPr"); }

  int number(std::string_view attribute, uint32_t fallback) const;
  void setNumber(std::string_view attribute, int value) const;

  /// Headers and footers are escaped strings (ECMA-376 22.9.2.19).
  std::optional<std::string> text(std::string_view element) const;
  void setText(std::string_view element, std::string_view text, Margin side, double margin) const;

  ooxml::Element worksheet_;
};

}  // namespace celvo::xlsx

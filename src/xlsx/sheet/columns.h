#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "common/line_shift.h"
#include "ooxml/element.h"

namespace celvo::xlsx {

/// The settings of columns: the `col` elements of a worksheet, each for a range of columns, and an index of them. The
/// elements are never sorted; a range that is cut keeps its place, and new ranges go last. Where loaded ranges overlap,
/// the first that states a setting decides. Getters take any column, setters only columns inside the sheet.
class Columns {
 public:
  struct Settings {
    /// In characters; one beyond 255 is kept as 255.
    std::optional<double> width = {};
    std::optional<uint32_t> style = {};
    std::optional<bool> hidden = {};
  };

  explicit Columns(ooxml::Element worksheet);
  Columns(const Columns&) = delete;
  Columns& operator=(const Columns&) = delete;

  /// A width beyond 255 characters that a file states reads as 255.
  int colWidthPx(int col) const;
  /// In characters, rounded to 1/100.
  double colWidth(int col) const;
  bool colHidden(int col) const;
  std::optional<uint32_t> colStyle(int col) const { return ranges_.empty() ? std::nullopt : findStyle(col); }

  /// Changes the settings that are given.
  void setCol(int colFirst, int colLast, const Settings& settings);

  /// The outline levels that occur in a span; a column that states none has level 0.
  std::vector<int> outlineLevels(int colFirst, int colLast) const;

  /// Cuts and adds ranges until some cover exactly this span, and returns their elements. No column changes by that.
  std::vector<ooxml::Element> overwriteCols(int colFirst, int colLast);
  /// The same for one column, whose new range follows the rest of the range that it is cut from.
  std::vector<ooxml::Element> overwriteCol(int col);

  /// Removes the format of each range whose format is not below `formats`.
  void dropStylesFrom(uint32_t formats);

  /// Follows an insertion or removal of columns; inserted columns have no settings.
  void shift(const LineShift& shift);

 private:
  struct Range {
    int first;
    int last;
    /// The place among the elements.
    size_t order;
    std::optional<uint32_t> style;
    ooxml::Element element;
  };

  Range& index(ooxml::Element col);
  template <class Visit>
  void forEachOverlapping(int colFirst, int colLast, Visit visit) const;
  template <class States>
  const Range* firstStating(int col, States states) const;
  std::optional<uint32_t> findStyle(int col) const;
  void cutBefore(int col);
  ooxml::Element addRange(int colFirst, int colLast);
  /// Files each range under its first column again, and drops those without an element.
  void updateKeys() noexcept;

  ooxml::Element worksheet_;
  /// By first column.
  std::multimap<int, Range> ranges_;
  size_t nextOrder_ = 0;
  bool overlap_ = false;
};

}  // namespace celvo::xlsx

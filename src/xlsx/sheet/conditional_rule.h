#pragma once

#include <celvo/enums.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ooxml/element.h"

namespace celvo::xlsx {

/// One point of a colour scale. The value counts only for the types that have one.
struct ScalePoint {
  Color color;
  CFVOType type;
  std::string value;
};

/// A rule of a conditional formatting on its way to becoming a `cfRule` element. The functions that make one throw
/// "index is out of range" for a value outside its enumeration, and "formula can't be empty" for an empty formula or
/// value point.
class ConditionalRule {
 public:
  /// `value` is the text to look for, or the formula of an expression.
  static ConditionalRule ofType(CFormatType type, uint32_t dxfId, std::string_view value);
  static ConditionalRule top(uint32_t dxfId, int rank, bool bottom, bool percent);
  /// The values are formulas; only the operators between and not between take the second.
  static ConditionalRule comparison(CFormatOperator op, uint32_t dxfId, std::string value1, std::string value2);
  static ConditionalRule aboveAverage(uint32_t dxfId, bool above, bool equal, int stdDev);
  static ConditionalRule timePeriod(uint32_t dxfId, CFormatTimePeriod period);
  static ConditionalRule colorScale(std::vector<ScalePoint> points, bool rgbMode);

  /// A number as a rule's value.
  static std::string numberText(double value);

  void setStopIfTrue(bool stopIfTrue) { stopIfTrue_ = stopIfTrue; }

  /// Fills an empty `cfRule`. Formulas speak of `firstCell`, and applications apply them to the other cells relative
  /// to it.
  void write(ooxml::Element cfRule, int priority, std::string_view firstCell) const;

 private:
  ConditionalRule(std::string_view type, std::optional<uint32_t> dxfId) : type_(type), dxfId_(dxfId) {}

  void set(std::string_view attribute, std::string_view value) { attributes_.emplace_back(attribute, value); }
  void writeColorScale(ooxml::Element colorScale) const;

  std::string_view type_;
  std::optional<uint32_t> dxfId_;
  bool stopIfTrue_ = false;
  std::vector<std::pair<std::string_view, std::string>> attributes_;
  std::vector<std::string> formulas_;
  /// A formula in which "@" stands for the first cell and "$" for `quotedText_`.
  std::string_view formulaPattern_;
  std::string quotedText_;
  std::vector<ScalePoint> points_;
  bool rgbMode_ = false;
};

}  // namespace celvo::xlsx

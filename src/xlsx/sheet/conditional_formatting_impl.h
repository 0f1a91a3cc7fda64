/*
 * Declares the object through which callers add ranges and rules to one conditional formatting,
 * for both char and wchar_t. It holds no rules itself, only an index and references to the sheet's
 * formattings and to the styles, which supply the formats, the text conversion and the message.
 */
#pragma once

#include <celvo/celvo.hpp>

#include "xlsx/sheet/conditional_formattings.h"
#include "xlsx/styles/styles.h"

namespace celvo::xlsx {

/// The boundary of one conditional formatting. Every operation leaves a message.
template <class Ch>
class XMLConditionalFormattingT final : public IConditionalFormattingT<Ch> {
 public:
  using Interface = IConditionalFormattingT<Ch>;
  using Format = IConditionalFormatT<Ch>;

  XMLConditionalFormattingT(ConditionalFormattings& formattings, uint32_t index, Styles& styles)
      : formattings_(formattings), index_(index), styles_(styles) {}

  // The corners may come in either order, since ConditionalFormattings orders them before use.
  void addRange(int rowFirst, int rowLast, int colFirst, int colLast) override;
  void addRule(CFormatType type, Format* format, const Ch* value, bool stopIfTrue) override;
  void addTopRule(Format* format, int value, bool bottom, bool percent, bool stopIfTrue) override;
  void addOpNumRule(CFormatOperator op, Format* format, double value1, double value2, bool stopIfTrue) override;
  void addOpStrRule(CFormatOperator op, Format* format, const Ch* value1, const Ch* value2, bool stopIfTrue) override;
  void addAboveAverageRule(Format* format, bool aboveAverage, bool equalAverage, int stdDev, bool stopIfTrue) override;
  void addTimePeriodRule(Format* format, CFormatTimePeriod timePeriod, bool stopIfTrue) override;
  void add2ColorScaleRule(Color minColor, Color maxColor, CFVOType minType, double minValue, CFVOType maxType,
                          double maxValue, bool stopIfTrue) override;
  void add2ColorScaleFormulaRule(Color minColor, Color maxColor, CFVOType minType, const Ch* minValue, CFVOType maxType,
                                 const Ch* maxValue, bool stopIfTrue) override;
  void add3ColorScaleRule(Color minColor, Color midColor, Color maxColor, CFVOType minType, double minValue,
                          CFVOType midType, double midValue, CFVOType maxType, double maxValue,
                          bool stopIfTrue) override;
  void add3ColorScaleFormulaRule(Color minColor, Color midColor, Color maxColor, CFVOType minType, const Ch* minValue,
                                 CFVOType midType, const Ch* midValue, CFVOType maxType, const Ch* maxValue,
                                 bool stopIfTrue) override;

 private:
  /// Adds the rule that `makeRule` returns.
  template <class MakeRule>
  void add(bool stopIfTrue, MakeRule makeRule);
  ConditionalRule colorScale(std::vector<ScalePoint> points) const;
  uint32_t dxfId(const Format* format) const;
  // Chosen for strings; converts the caller's characters through the shared context.
  std::string text(const Ch* value) const { return styles_.context().text(value); }
  // Chosen for doubles, so the number and formula variants of a rule can be built by the same
  // expressions.
  static std::string text(double value) { return ConditionalRule::numberText(value); }

  // Not owned, like `styles_`: both must outlive this object.
  ConditionalFormattings& formattings_;
  // Must be a number that `ConditionalFormattings::add` returned, as it is used there as a vector
  // index without a check.
  uint32_t index_;
  Styles& styles_;
};

// Keeps including files from instantiating the class themselves; they link to the two
// instantiations in the source file.
extern template class XMLConditionalFormattingT<char>;
extern template class XMLConditionalFormattingT<wchar_t>;

}  // namespace celvo::xlsx

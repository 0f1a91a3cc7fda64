/*
 * Turns each call on a conditional formatting into a range or a finished ConditionalRule and hands
 * it to ConditionalFormattings under this object's index. The rule methods share one path: a
 * lambda looks up the format's index, converts the values to text and calls a ConditionalRule
 * factory, then `add` sets the stop flag and passes the rule on. All of it runs inside `report`,
 * so an error thrown on the way reaches `report` before it could reach the caller.
 */
#include "xlsx/sheet/conditional_formatting_impl.h"

namespace celvo::xlsx {

template <class Ch>
void XMLConditionalFormattingT<Ch>::addRange(int rowFirst, int rowLast, int colFirst, int colLast) {
  styles_.context().message().report([&] { formattings_.addRange(index_, {rowFirst, rowLast, colFirst, colLast}); });
}

template <class Ch>
void XMLConditionalFormattingT<Ch>::addRule(CFormatType type, Format* format, const Ch* value, bool stopIfTrue) {
  // The arguments are evaluated before `ofType` runs, so an unknown format is noticed before a
  // type outside the enumeration.
  add(stopIfTrue, [&] { return ConditionalRule::ofType(type, dxfId(format), text(value)); });
}

template <class Ch>
void XMLConditionalFormattingT<Ch>::addTopRule(Format* format, int value, bool bottom, bool percent, bool stopIfTrue) {
  add(stopIfTrue, [&] { return ConditionalRule::top(dxfId(format), value, bottom, percent); });
}

template <class Ch>
void XMLConditionalFormattingT<Ch>::addOpNumRule(CFormatOperator op, Format* format, double value1, double value2,
                                                 bool stopIfTrue) {
  // Both numbers are converted to text, although `comparison` drops the second for an operator
  // such as equal.
  add(stopIfTrue, [&] { return ConditionalRule::comparison(op, dxfId(format), text(value1), text(value2)); });
}

template <class Ch>
void XMLConditionalFormattingT<Ch>::addOpStrRule(CFormatOperator op, Format* format, const Ch* value1, const Ch* value2,
                                                 bool stopIfTrue) {
  // The strings go in as formulas, without added quotes: to compare with the text abc, the caller
  // must pass "abc" with its quotes.
  add(stopIfTrue, [&] { return ConditionalRule::comparison(op, dxfId(format), text(value1), text(value2)); });
}

template <class Ch>
void XMLConditionalFormattingT<Ch>::addAboveAverageRule(Format* format, bool aboveAverage, bool equalAverage,
                                                        int stdDev, bool stopIfTrue) {
  add(stopIfTrue, [&] { return ConditionalRule::aboveAverage(dxfId(format), aboveAverage, equalAverage, stdDev); });
}

template <class Ch>
void XMLConditionalFormattingT<Ch>::addTimePeriodRule(Format* format, CFormatTimePeriod timePeriod, bool stopIfTrue) {
  add(stopIfTrue, [&] { return ConditionalRule::timePeriod(dxfId(format), timePeriod); });
}

template <class Ch>
void XMLConditionalFormattingT<Ch>::add2ColorScaleRule(Color minColor, Color maxColor, CFVOType minType,
                                                       double minValue, CFVOType maxType, double maxValue,
                                                       bool stopIfTrue) {
  add(stopIfTrue, [&] {
    // A scale carries its own colours, so no format is looked up here.
    return colorScale({{minColor, minType, text(minValue)}, {maxColor, maxType, text(maxValue)}});
  });
}

template <class Ch>
void XMLConditionalFormattingT<Ch>::add2ColorScaleFormulaRule(Color minColor, Color maxColor, CFVOType minType,
                                                              const Ch* minValue, CFVOType maxType, const Ch* maxValue,
                                                              bool stopIfTrue) {
  add(stopIfTrue, [&] {
    // An empty formula is refused unless its point is of type min or max, which ignore the value.
    return colorScale({{minColor, minType, text(minValue)}, {maxColor, maxType, text(maxValue)}});
  });
}

template <class Ch>
void XMLConditionalFormattingT<Ch>::add3ColorScaleRule(Color minColor, Color midColor, Color maxColor, CFVOType minType,
                                                       double minValue, CFVOType midType, double midValue,
                                                       CFVOType maxType, double maxValue, bool stopIfTrue) {
  add(stopIfTrue, [&] {
    // The order of this list is kept when the scale is written, so the middle point must stand
    // between the other two.
    return colorScale({{minColor, minType, text(minValue)},
                       {midColor, midType, text(midValue)},
                       {maxColor, maxType, text(maxValue)}});
  });
}

template <class Ch>
void XMLConditionalFormattingT<Ch>::add3ColorScaleFormulaRule(Color minColor, Color midColor, Color maxColor,
                                                              CFVOType minType, const Ch* minValue, CFVOType midType,
                                                              const Ch* midValue, CFVOType maxType, const Ch* maxValue,
                                                              bool stopIfTrue) {
  add(stopIfTrue, [&] {
    return colorScale({{minColor, minType, text(minValue)},
                       {midColor, midType, text(midValue)},
                       {maxColor, maxType, text(maxValue)}});
  });
}

// Takes a callable rather than a finished rule, so that the lookups and checks which may throw
// happen inside `report`.
template <class Ch>
template <class MakeRule>
void XMLConditionalFormattingT<Ch>::add(bool stopIfTrue, MakeRule makeRule) {
  styles_.context().message().report([&] {
    // Comes before any change to the sheet: if making the rule throws, no rule is added and no
    // rule number is used up.
    ConditionalRule rule = makeRule();
    rule.setStopIfTrue(stopIfTrue);
    formattings_.addRule(index_, std::move(rule));
  });
}

// Reads the colour mode now and stores it in the rule, so a later change of mode does not affect
// rules already made, even those still waiting for a range.
template <class Ch>
ConditionalRule XMLConditionalFormattingT<Ch>::colorScale(std::vector<ScalePoint> points) const {
  return ConditionalRule::colorScale(std::move(points), styles_.colors().rgbMode());
}

// Finds the format by its pointer in the table of handles; its position there is the number
// written as `dxfId`. A format that the table does not hold throws, and no rule is made.
template <class Ch>
uint32_t XMLConditionalFormattingT<Ch>::dxfId(const Format* format) const {
  const auto id = styles_.handles().conditionalFormats.indexOf(format);
  if (!id) throw cverror("specified conditional format not found");
  return *id;
}

// The member definitions are visible only here, so another character type would need its own
// instantiation to link.
template class XMLConditionalFormattingT<char>;
template class XMLConditionalFormattingT<wchar_t>;

}  // namespace celvo::xlsx

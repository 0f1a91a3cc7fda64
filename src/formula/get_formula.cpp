#include "formula/get_formula.h"

#include <algorithm>
#include <charconv>

#include "common/converter.h"
#include "common/excel_util.h"
#include "common/str_util.h"
#include "common/xml_formula.h"
#include "formula/func_map.h"
#include "formula/infix.h"
#include "formula/operators.h"
#include "formula/tokens.h"
#include "storage/record_string.h"

namespace celvo::formula {
namespace {

constexpr const char* unknownText = "?";
constexpr const char* brokenText = "ERR";
constexpr const char* deletedText = "#REF!";

constexpr uint8_t argCountMask = 0x7F;     // the top bit is the prompt flag of macro sheets
constexpr uint16_t macroCommand = 0x8000;  // in a function number

/// The shortest text without an exponent that gives the same double.
std::string numberText(double value) {
  char text[400];  // 5e-324 needs 326
  return {text, std::to_chars(text, std::end(text), value, std::chars_format::fixed).ptr};
}

std::string errorText(uint8_t code) {
  const std::string_view text = code == ERRORTYPE_NOERROR ? "" : Converter::errorToString(code);
  return std::string(text.empty() ? brokenText : text);
}

std::string stringText(Cursor& in, const CodePage* biff5) {
  ShortXLUnicodeString stored;
  stored.read(in, biff5);
  std::string text = "\"";
  for (const char c : stored.text()) text.append(c == '"' ? 2 : 1, c);
  return text + '"';
}

class Printer {
 public:
  Printer(const Context& context, const TextStyle& style, CellPosition cell, CellPosition origin)
      : context_(context), style_(style), cell_(cell), origin_(origin), infix_(style.listSeparator) {}

  void print(ByteView token) {
    Cursor in(token.subspan(1), messages::generalFailure);
    switch (const Ptg ptg = ptgOf(token[0])) {
      case Ptg::uplus:
        return infix_.surround("+", "", "toInfix error: incorrect unary plus expression");
      case Ptg::uminus:
        return infix_.surround("-", "", "toInfix error: incorrect unary minus expression");
      case Ptg::percent:
        return infix_.surround("", "%", "toInfix error: incorrect percent expression");
      case Ptg::paren:
        return infix_.surround("(", ")", "toInfix error: incorrect brackets");
      case Ptg::range:
        return infix_.join(":", "toInfix error: incorrect ptgRange expression");
      case Ptg::attr:
        if (static_cast<PtgAttr>(in.u8()) == PtgAttr::sum) printCall(FuncMap::sum, 1);
        return;
      case Ptg::func:
        return printCall(in.u16(), std::nullopt);
      case Ptg::funcVar:
        return printVariableCall(in);
      case Ptg::memFunc:
        return;
      default:
        const auto binary = std::ranges::find(binaryOperators, ptg, &BinaryOperator::ptg);
        if (binary == binaryOperators.end()) return infix_.operand(operandText(token, in));
        return infix_.join(binary->text, "toInfix error: expected two operands for binary operator");
    }
  }

  std::string finish() const { return infix_.finish(); }

 private:
  void printVariableCall(Cursor& in) {
    const size_t argCount = in.u8() & argCountMask;
    const uint16_t code = in.u16();
    (code & macroCommand) != 0 ? infix_.operand(unknownText) : printCall(code, argCount);
  }

  /// Without a count of its own, a token takes the function's fixed one.
  void printCall(uint16_t code, std::optional<size_t> storedCount) {
    const Function* function = FuncMap::find(code);
    const size_t argCount = storedCount.value_or(function != nullptr ? function->argCount : 0);
    if (argCount > 0 && (function == nullptr || code == FuncMap::userDefined)) return infix_.callByOperand(argCount);
    infix_.call(function != nullptr ? function->name : unknownText, argCount);
  }

  std::string operandText(ByteView token, Cursor& in) const {
    switch (ptgOf(token[0])) {
      case Ptg::missArg:
        return {};
      case Ptg::str:
        return stringText(in, style_.biff5);
      case Ptg::err:
        return errorText(in.u8());
      case Ptg::boolean:
        return in.u8() != 0 ? "TRUE" : "FALSE";
      case Ptg::integer:
        return std::to_string(in.u16());
      case Ptg::num:
        return numberText(in.f64());
      case Ptg::name:
        return context_.nameText(in.u32()).value_or(unknownText);
      case Ptg::ref:
      case Ptg::refN:
        return cellText(RgceLoc::read(in));
      case Ptg::area:
      case Ptg::areaN:
        return areaText(RgceArea::read(in), false);
      case Ptg::ref3d:
      case Ptg::area3d:
        return reference3dText(*Reference3d::parse(token));
      case Ptg::refErr:
        return token[0] == idOf(Ptg::refErr) ? deletedText : brokenText;
      case Ptg::memErr:
      case Ptg::areaErr:
      case Ptg::refErr3d:
      case Ptg::areaErr3d:
        return brokenText;
      case Ptg::memNoMem:
        return "NOMEM";
      default:
        return unknownText;
    }
  }

  std::string cellText(const RgceLoc& stored, bool colOnly = false) const {
    const auto [row, col, rowRelative, colRelative] = stored.seenFrom(origin_);
    if (!style_.r1c1) return ExcelUtil::rowColToAddr(colOnly ? -1 : row, col, rowRelative, colRelative);
    const std::string text =
        XMLFormula::toRefR1C1(ExcelUtil::rowColToAddr(row, col, rowRelative, colRelative), cell_.row, cell_.col);
    return colOnly ? text.substr(text.find('C')) : text;
  }

  std::string areaText(const RgceArea& area, bool colOnly) const {
    return cellText(area.first, colOnly) + ':' + cellText(area.last, colOnly);
  }

  std::string reference3dText(const Reference3d& reference) const {
    const SheetTarget target = context_.sheetTarget(reference.ixti);
    if (target.kind == SheetTarget::Kind::otherBook) return unknownText;
    const bool missing = target.kind == SheetTarget::Kind::missing;
    return (missing ? deletedText : sheetPrefix(target.sheets)) +
           (reference.isCell() ? cellText(reference.area.first) : areaText(reference.area, missing));
  }

  std::string sheetPrefix(SheetSpan sheets) const {
    std::string names(context_.sheetName(sheets.first));
    if (sheets.last != sheets.first) names.append(1, ':').append(context_.sheetName(sheets.last));
    return StrUtil::quote(names) + '!';
  }

  const Context& context_;
  const TextStyle& style_;
  CellPosition cell_;
  CellPosition origin_;
  Infix infix_;
};

}  // namespace

std::string getFormula(ByteView rgce, const Context& context, const TextStyle& style, CellPosition cell,
                       CellPosition origin) {
  // Bytes that are no tokens are reported ahead of any missing operand.
  for (ByteView rest = rgce; !rest.empty();) takeToken(rest, style.biff5 != nullptr);

  Printer printer(context, style, cell, origin);
  while (!rgce.empty()) printer.print(takeToken(rgce, style.biff5 != nullptr));
  return printer.finish();
}

}  // namespace celvo::formula

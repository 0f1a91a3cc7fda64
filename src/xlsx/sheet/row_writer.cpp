/*
 * Streams stored rows out as worksheet XML: writeRows passes each row to writeRow, which sends its
 * cells through writeCell, and that one writes the formula and the value. Nothing is kept between
 * calls, and all output goes to one XmlWriter, so the order of the calls is the order in the file.
 * Unset optional fields give no attribute. Retained markup goes in after the attributes or
 * children written from the fields.
 */
#include "xlsx/sheet/row_writer.h"

#include "common/converter.h"
#include "common/excel_util.h"
#include "common/range_text.h"
#include "common/str_util.h"
#include "xlsx/strings/string_item.h"

namespace celvo::xlsx {
namespace {

using ooxml::ValueText;
using ooxml::XmlWriter;

template <class T>
void writeOptional(XmlWriter& out, std::string_view name, const std::optional<T>& value) {
  if (value) out.attribute(name, *value);
}

void writeTextElement(XmlWriter& out, std::string_view name, std::string_view text) {
  out.start(name);
  if (needsPreservedSpace(text)) out.plainAttribute("xml:space", "preserve");
  out.text(text).end(name);
}

void writeFormula(XmlWriter& out, const Formula& formula, const RetainedMarkup* retained) {
  out.start("f");
  if (formula.kind != Formula::Kind::unstated) {
    // The enumerator serves as the index into kindNames, so enum and table must keep the same
    // order.
    out.plainAttribute("t", Formula::kindNames[static_cast<size_t>(formula.kind)]);
  }
  if (formula.ref) out.plainAttribute("ref", rangeToAddr(*formula.ref));
  writeOptional(out, "si", formula.si);
  if (retained) out.attributeMarkup(retained->formulaAttributes);
  out.text(StrUtil::mayNeedXmlEsc(formula.text) ? StrUtil::xmlEsc(formula.text) : formula.text).end("f");
}

void writeNumber(XmlWriter& out, const Cell& cell) {
  out.start("v");
  // An error is held as a numeric code, while the file carries its text, so the code is looked up
  // here.
  if (cell.type() == Cell::Type::error) {
    out.markup(Converter::errorToString(static_cast<int>(cell.number())));
  } else if (cell.isNumeric() && cell.value() == Cell::Value::number) {
    char digits[Converter::longestDouble];
    out.markup({digits, Converter::writeDouble(digits, cell.number())});
  } else {
    out.markup(ValueText(cell.number()).view());
  }
  out.end("v");
}

void writeCell(XmlWriter& out, const Cell& cell, std::string_view address) {
  const RetainedMarkup* retained = cell.retained();
  out.start("c").plainAttribute("r", address);
  writeOptional(out, "s", cell.style());
  if (cell.type() != Cell::Type::unstated) out.plainAttribute("t", Cell::typeNames[static_cast<size_t>(cell.type())]);
  if (retained) out.attributeMarkup(retained->attributes);

  // The file format fixes the order of a cell's children: `f`, then `v`, then `is`, then
  // extensions. The retained children therefore come last.
  if (const Formula* formula = cell.formula()) writeFormula(out, *formula, retained);
  if (cell.holdsNumber()) {
    writeNumber(out, cell);
  } else if (cell.value() == Cell::Value::text) {
    writeTextElement(out, "v", cell.text());
  } else if (cell.value() == Cell::Value::inlineText) {
    writeTextElement(out.start("is"), "t", cell.text());
    out.end("is");
  }
  if (retained) out.markup(retained->children);
  out.end("c");
}

void writeRow(XmlWriter& out, int number, const Row& row) {
  // Rows are numbered from 0 here and from 1 in the file. The text is made once and also ends each
  // cell address: in row number 4 it is "5", and a cell in column B gets "B5".
  const ValueText r(number + 1);
  out.start("row").plainAttribute("r", r.view());
  writeOptional(out, "s", row.style);
  writeOptional(out, "customFormat", row.customFormat);
  writeOptional(out, "ht", row.height);
  writeOptional(out, "hidden", row.hidden);
  writeOptional(out, "customHeight", row.customHeight);
  writeOptional(out, "outlineLevel", row.outlineLevel);
  writeOptional(out, "collapsed", row.collapsed);
  if (row.retained) out.attributeMarkup(row.retained->attributes);

  std::string address;
  for (const Cell& cell : row.cells) {
    address.clear();
    ExcelUtil::makeCol(address, cell.col());
    writeCell(out, cell, address.append(r.view()));
  }
  if (row.retained) out.markup(row.retained->children);
  out.end("row");
}

}  // namespace

void writeRows(XmlWriter& out, const Rows& rows) {
  rows.forEach([&](int number, const Row& row) { writeRow(out, number, row); });
}

}  // namespace celvo::xlsx

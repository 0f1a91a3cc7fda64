#include "xlsx/book/sheet_references.h"

#include <functional>
#include <memory>
#include <span>

#include "common/error.h"
#include "common/formula_scanner.h"
#include "common/str_util.h"
#include "common/unicode.h"
#include "ooxml/document.h"
#include "xlsx/package/package.h"
#include "xlsx/sheet/control_properties.h"
#include "xlsx/sheet/drawing.h"
#include "xlsx/sheet/sheet.h"
#include "xlsx/sheet/tables.h"

namespace celvo::xlsx {
namespace {

constexpr std::string_view chartType = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";
constexpr std::string_view chartExType = "application/vnd.ms-office.chartex+xml";
constexpr std::string_view pivotCacheType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.pivotCacheDefinition+xml";

constexpr std::string_view macroSheetType = "application/vnd.ms-excel.macrosheet+xml";
constexpr std::string_view controlLinks[] = {"fmlaLink", "fmlaRange", "fmlaGroup", "fmlaTxbx"};
constexpr std::string_view vmlDrawingType = "application/vnd.openxmlformats-officedocument.vmlDrawing";

/// The legacy drawing with `rewrite` applied to the cells that its controls link to (x:FmlaLink, x:FmlaRange and their
/// kin); nothing when none names it. VML is often not well-formed XML, so these are found as text; one that holds an
/// escape or markup is left alone.
std::optional<std::string> rewrittenVml(std::string_view vml,
                                        const std::function<std::string(std::string_view)>& rewrite) {
  constexpr std::string_view start = "<x:Fmla";
  std::string renamed;
  size_t done = 0;
  for (size_t tag = vml.find(start); tag != std::string_view::npos; tag = vml.find(start, tag + 1)) {
    const size_t open = vml.find('>', tag);
    if (open == std::string_view::npos) break;
    const std::string_view name = vml.substr(tag + 1, open - tag - 1);
    const size_t close = vml.find("</" + std::string(name) + '>', open);
    if (name.find_first_of(" /") != std::string_view::npos || close == std::string_view::npos) continue;
    const std::string_view text = vml.substr(open + 1, close - open - 1);
    if (text.find_first_of("&<") != std::string_view::npos) continue;
    std::string formula = rewrite(text);
    if (formula == text) continue;
    StrUtil::replace(formula, "&", "&amp;");
    StrUtil::replace(formula, "<", "&lt;");
    StrUtil::replace(formula, ">", "&gt;");
    renamed.append(vml, done, open + 1 - done).append(formula);
    done = close;
  }
  if (done == 0) return std::nullopt;
  return renamed.append(vml.substr(done));
}

/// A part of either flavour with that root; nothing for one that is not, which the book keeps as it came.
std::optional<ooxml::Document> readRawPart(const BinaryFile& part, std::string_view rootName) {
  try {
    return ooxml::Document::read(part.data(), std::nullopt, rootName);
  } catch (const cverror&) {
    return std::nullopt;
  }
}

}  // namespace

SheetReferences SheetReferences::renaming(std::string_view oldName, std::string_view newName) {
  const std::string from(oldName);
  const std::string to(newName);
  return SheetReferences([=](std::string_view formula) { return renameSheetInFormula(formula, from, to); },
                         [=](std::string_view location) { return renameSheetInLocation(location, from, to); },
                         [=](std::string_view name) { return sicmp(name, from) ? std::optional(to) : std::nullopt; });
}

SheetReferences SheetReferences::deleting(std::vector<std::string> sheets, std::vector<bool> deleted) {
  // An attribute names one sheet, and holds #REF! for any that goes.
  const auto gone = std::make_shared<const std::vector<bool>>(std::move(deleted));
  const auto names = std::make_shared<const std::vector<std::string>>(std::move(sheets));
  return SheetReferences([=](std::string_view formula) { return deleteSheetsInFormula(formula, *names, *gone); },
                         [=](std::string_view location) { return deleteSheetsInLocation(location, *names, *gone); },
                         [=](std::string_view name) -> std::optional<std::string> {
                           for (size_t index = 0; index < names->size(); ++index) {
                             if ((*gone)[index] && sicmp(name, (*names)[index])) return "#REF!";
                           }
                           return std::nullopt;
                         });
}

void SheetReferences::rewriteText(ooxml::Element element, bool escaped) {
  const std::string text = escaped ? element.xstringText() : std::string(element.text());
  if (std::string renamed = formula_(text); renamed != text) {
    texts_.emplace_back(element, escaped ? StrUtil::xmlEsc(renamed) : std::move(renamed));
  }
}

void SheetReferences::rewriteAttribute(ooxml::Element element, std::string_view attribute, Kind kind, bool escaped) {
  if (!element.has(attribute)) return;
  const std::string value = escaped ? element.getXstring(attribute) : std::string(element.get(attribute));
  std::string renamed = kind == Kind::formula ? formula_(value) : location_(value);
  // A target is a URI, whose fragment may hold no second "#" (RFC 3986 3.5).
  if (kind == Kind::linkTarget && renamed.starts_with('#')) StrUtil::replace(renamed, "#REF!", "%23REF!");
  if (renamed != value) attributes_.push_back({element, attribute, escaped ? StrUtil::xmlEsc(renamed) : renamed});
}

void SheetReferences::renameAttribute(ooxml::Element element, std::string_view attribute) {
  // A source with a relationship lies in the book that the relationship leads to (CT_WorksheetSource, CT_RangeSet and
  // CT_DataRef of ECMA-376 Part 1), whose sheets this book's renames and deletions do not touch.
  if (!element.has(attribute) || element.has("r:id")) return;
  if (const std::optional<std::string> name = sheetName_(element.getXstring(attribute))) {
    attributes_.push_back({element, attribute, StrUtil::xmlEsc(*name)});
  }
}

void SheetReferences::collect(Sheet& sheet) {
  sheet.cells().forEachFormulaText([&](std::string& text) {
    // A sheet is named by a prefix, which ends in "!"; a large sheet has many formulas without one.
    if (text.find('!') == std::string::npos) return;
    if (std::string renamed = formula_(text); renamed != text) {
      formulas_.emplace_back(&text, std::move(renamed));
    }
  });
  const ooxml::Element root = sheet.root();
  // Conditional formats and validations, and in the extensions the same and sparklines, whose formulas are xm:f.
  for (const std::string_view name : {"formula", "formula1", "formula2"}) {
    for (const ooxml::Element element : root.descendants(name)) rewriteText(element, true);
  }
  for (const ooxml::Element element : root.descendants("xm:f")) rewriteText(element);
  // A link that has a target outside the book leads to a place in that target.
  for (const ooxml::Element link : root.child("hyperlinks").children("hyperlink")) {
    if (!link.has("r:id")) rewriteAttribute(link, "location", Kind::location, true);
  }
  for (const ooxml::Element control : root.descendants("controlPr")) {
    rewriteAttribute(control, "linkedCell", Kind::formula, true);
    rewriteAttribute(control, "listFillRange", Kind::formula, true);
  }
  for (const ooxml::Element source : root.child("dataConsolidate").descendants("dataRef")) {
    renameAttribute(source, "sheet");
  }
}

template <class Collect>
void SheetReferences::collectModelled(const XmlFile& part, Collect collect) {
  // A part that nobody has looked into comes back byte for byte, unless it changes: a copy tells whether it will.
  const size_t texts = texts_.size();
  const size_t attributes = attributes_.size();
  const ooxml::Document copy = part.copy();
  collect(copy.root());
  const bool changes = texts_.size() > texts || attributes_.size() > attributes;
  texts_.resize(texts);
  attributes_.resize(attributes);
  if (changes) collect(part.root());
}

void SheetReferences::collectRaw(BinaryFile& part, std::string_view rootName,
                                 const std::function<bool(ooxml::Element)>& isFormula) {
  std::optional<ooxml::Document> document = readRawPart(part, rootName);
  if (!document) return;
  bool changed = false;
  for (const ooxml::Element formula : document->root().descendants({})) {
    if (!isFormula(formula)) continue;
    if (std::string text = formula_(formula.text()); text != formula.text()) {
      formula.setText(text);
      changed = true;
    }
  }
  if (changed) parts_.emplace_back(&part, document->xml());
}

void SheetReferences::collectPivotCache(BinaryFile& part) {
  std::optional<ooxml::Document> cache = readRawPart(part, "x:pivotCacheDefinition");
  if (!cache) return;
  // The source is a range of a sheet (worksheetSource), or ranges of several for a consolidation (rangeSet).
  const ooxml::Element source = cache->root().child("cacheSource");
  std::vector<ooxml::Element> ranges = source.child("consolidation").descendants("rangeSet");
  ranges.push_back(source.child("worksheetSource"));
  const size_t before = attributes_.size();
  for (const ooxml::Element range : ranges) renameAttribute(range, "sheet");
  if (attributes_.size() == before) return;
  for (const auto& [element, attribute, value] : std::span(attributes_).subspan(before)) element.set(attribute, value);
  attributes_.resize(before);
  parts_.emplace_back(&part, cache->xml());
}

void SheetReferences::collect(const Package& package) {
  const ContentTypes& types = package.contentTypes();
  for (const auto& [path, part] : package.parts()) {
    // The cells that a form control links to and lists (CT_FormControlPr of [MS-XLSX]).
    if (const auto* control = dynamic_cast<const XMLControlPr*>(part.get())) {
      collectModelled(*control, [&](ooxml::Element root) {
        for (const std::string_view attribute : controlLinks) rewriteAttribute(root, attribute, Kind::formula, true);
      });
    }
    // The cell whose text a shape shows (the textlink of xdr:sp).
    if (const auto* drawing = dynamic_cast<const Drawing*>(part.get())) {
      collectModelled(*drawing, [&](ooxml::Element root) {
        for (const ooxml::Element shape : root.descendants("sp")) rewriteAttribute(shape, "textlink");
      });
    }
    // A link from a shape, and from some producers' sheets, to a place in the book is a relationship whose target is
    // "#" and that place.
    if (const auto* relationships = dynamic_cast<const Relationships*>(part.get())) {
      collectModelled(*relationships, [&](ooxml::Element root) {
        for (const ooxml::Element relationship : root.children("Relationship")) {
          if (ooxml::isRelationshipType(relationship.get("Type"), "hyperlink") &&
              relationship.get("Target").starts_with('#')) {
            rewriteAttribute(relationship, "Target", Kind::linkTarget);
          }
        }
      });
    }
    // The formulas of a table's columns.
    if (const auto* table = dynamic_cast<const Table*>(part.get())) {
      collectModelled(*table, [&](ooxml::Element root) {
        for (const std::string_view name : {"calculatedColumnFormula", "totalsRowFormula"}) {
          for (const ooxml::Element formula : root.descendants(name)) rewriteText(formula, true);
        }
      });
    }
    auto* raw = dynamic_cast<BinaryFile*>(part.get());
    if (!raw) continue;
    const std::string_view type = types.contentType(path);
    // A series names its cells in c:f, and the extensions of later versions in an f or a sqref of their own.
    if (type == chartType) {
      collectRaw(*raw, "c:chartSpace",
                 [](ooxml::Element element) { return element.name() == "f" || element.name() == "sqref"; });
    }
    // The newer kinds of chart (histograms, waterfalls, maps and their kin) name their data in cx:f.
    if (type == chartExType) {
      collectRaw(*raw, "cx:chartSpace", [](ooxml::Element element) { return element.is("cx:f"); });
    }
    // The cells of a macro sheet, which the book keeps as bytes.
    if (type == macroSheetType) {
      collectRaw(*raw, "xm:macrosheet", [](ooxml::Element element) { return element.is("x:f"); });
    }
    if (type == pivotCacheType) collectPivotCache(*raw);
    if (type == vmlDrawingType) {
      if (auto vml = rewrittenVml(raw->data(), formula_)) parts_.emplace_back(raw, std::move(*vml));
    }
  }
}

void SheetReferences::apply() {
  for (auto& [text, renamed] : formulas_) *text = std::move(renamed);
  for (const auto& [element, text] : texts_) element.setText(text);
  for (const auto& [element, attribute, value] : attributes_) element.set(attribute, value);
  for (auto& [part, bytes] : parts_) part->setData(std::move(bytes));
}

}  // namespace celvo::xlsx

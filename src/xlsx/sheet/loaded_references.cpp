#include "xlsx/sheet/loaded_references.h"

#include <algorithm>
#include <array>
#include <vector>

#include "xlsx/package/part_path.h"
#include "xlsx/sheet/cell_values.h"
#include "xlsx/sheet/sheet.h"

namespace celvo::xlsx {
namespace {

/// The kinds of part that only their sheet uses, and whose elements mean nothing without them. A table part that is
/// missing is kept named, as its element is, which reports it as not found.
constexpr std::array<std::string_view, 3> partsOfSheet = {"drawing", "vmlDrawing", "comments"};

/// Whether a shared string cell's index is missing from a table of `strings` items; a cell without a value is not.
bool refersPast(const Cell& cell, uint32_t strings) {
  if (cell.type() != Cell::Type::sharedString || cell.formula()) return false;
  if (cell.holdsNumber()) return !(cell.number() >= 0 && cell.number() < strings);
  const std::optional<size_t> index = sharedStringOf(cell);
  return index && *index >= strings;
}

}  // namespace

bool mendLoadedReferences(Sheet& sheet, const LoadedTables& tables, uint32_t emptyString) {
  const uint32_t formats = tables.formats;
  CellStore& cells = sheet.cells();
  std::vector<CellPosition> lostStrings;
  std::vector<CellPosition> lostFormats;
  std::vector<int> lostRowFormats;
  cells.rows().forEach([&](int number, const Row& row) {
    if (row.style && *row.style >= formats) lostRowFormats.push_back(number);
    for (const Cell& cell : row.cells) {
      if (refersPast(cell, tables.strings)) lostStrings.push_back({number, cell.col()});
      if (cell.style() && *cell.style() >= formats) lostFormats.push_back({number, cell.col()});
    }
  });
  for (const CellPosition position : lostStrings) {
    Cell mended = *cells.findCell(position.row, position.col);
    mended.setNumber(Cell::Value::number, emptyString);
    cells.write(position, std::move(mended));
  }
  for (const CellPosition position : lostFormats) cells.setStyle(position, std::nullopt);
  for (const int number : lostRowFormats) cells.overwriteRow(number).style.reset();
  sheet.columns().dropStylesFrom(formats);
  for (const ooxml::Element formatting : sheet.root().children("conditionalFormatting")) {
    for (const ooxml::Element rule : formatting.children("cfRule")) {
      const std::optional<uint32_t> dxfId = rule.find<uint32_t>("dxfId");
      if (dxfId && *dxfId >= tables.differentialFormats) rule.unset("dxfId");
    }
  }
  return !lostStrings.empty();
}

void dropIdsThatNameNothing(Sheet& sheet) {
  const Package& package = sheet.book().package();
  Relationships* relationships = package.getRelationships(sheet);
  // A relationships part that is not held as one is not judged.
  if (!relationships && package.find(relationPath(sheet.path()))) return;
  if (relationships) {
    for (const Relationship relationship : relationships->all()) {
      const auto isPartOfSheet = [&](std::string_view kind) { return relationship.is(kind); };
      if (!relationship.isExternal() && std::ranges::any_of(partsOfSheet, isPartOfSheet) &&
          !package.resolve(sheet, relationship.target())) {
        relationships->remove(relationship);
      }
    }
  }
  const auto namesNothing = [&](ooxml::Element element) {
    const std::optional<std::string_view> id = element.find("r:id");
    return id && !(relationships && relationships->has(*id));
  };

  for (const ooxml::Element link : sheet.root().child("hyperlinks").children("hyperlink")) {
    if (namesNothing(link)) link.unset("r:id");
  }
  sheet.tables().dropEntries(namesNothing);
  for (const std::string_view name : {"drawing", "legacyDrawing", "legacyDrawingHF", "drawingHF", "picture"}) {
    for (const ooxml::Element element : sheet.root().children(name)) {
      if (namesNothing(element)) element.remove();
    }
  }
}

}  // namespace celvo::xlsx

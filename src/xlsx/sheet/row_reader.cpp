#include "xlsx/sheet/row_reader.h"

#include <cmath>

#include "common/converter.h"
#include "common/excel_util.h"
#include "common/str_util.h"
#include "common/unicode.h"
#include "ooxml/parser.h"
#include "ooxml/xml_writer.h"
#include "xlsx/strings/string_item.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;
using ooxml::parseValue;

/// A whole number with more digits than this may not survive the way through a double.
constexpr size_t exactDigits = 15;

template <class Enum, size_t count>
Enum enumOf(std::string_view word, const std::string_view (&words)[count]) {
  const auto* found = std::find(words, words + count, word);
  return static_cast<Enum>(found == words + count ? 0 : found - words);
}

void retain(std::string& attributes, pugi::xml_attribute attribute) {
  attributes += ooxml::attributeXml(attribute.name(), attribute.value());
}

/// Takes `markup`, which comes from `source`, or gives `last` again when that is the same.
std::shared_ptr<const RetainedMarkup> share(RetainedMarkup& markup, pugi::xml_node source,
                                            std::shared_ptr<const RetainedMarkup>& last) {
  if (!last || *last != markup) {
    ooxml::checkTree(source);
    last = std::make_shared<const RetainedMarkup>(std::move(markup));
  }
  markup = {};
  return last;
}

/// Reads the `r` of a cell into `position`; a part that it lacks stays as implied.
inline void readAddress(const char* text, CellPosition& position) {
  // Counting stops beyond the limits, which the caller checks.
  int col = 0;
  int row = 0;
  for (; *text; ++text) {
    if (isAsciiDigit(*text)) {
      if (row <= xmlLimits.rows) row = row * 10 + (*text - '0');
    } else if (isAsciiLetter(*text)) {
      if (col <= xmlLimits.cols) col = col * 26 + (toAsciiUpper(*text) - 'A' + 1);
    }
  }
  if (row > 0) position.row = row - 1;
  if (col > 0) position.col = col - 1;
}

/// Stores the number that gives `text` back for a cell of this type; false when there is none.
bool readNumber(std::string_view text, Cell& cell) {
  const auto store = [&](const auto& number) {
    if (!number || !std::isfinite(static_cast<double>(*number))) return false;
    cell.setNumber(Cell::Value::loadedNumber, *number);
    return true;
  };
  switch (cell.type()) {
    case Cell::Type::unstated:
    case Cell::Type::number:
      return (text.size() <= exactDigits || text.find_first_of(".Ee") != std::string_view::npos) &&
             store(parseValue<double>(text));
    case Cell::Type::sharedString:
    case Cell::Type::boolean:
      return store(parseValue<int>(text));
    case Cell::Type::error:
      return store(Converter::stringToError(text));
    default:
      return false;
  }
}

auto attributeCount(Element element) {
  return std::distance(element.node().attributes_begin(), element.node().attributes_end());
}

Cell::Value inlineForm(Element item) {
  const Element text = item.child("t");
  if (!text && !item.child("r")) return Cell::Value::inlineEmpty;
  const std::string_view content = text.text();
  const bool isPreserved = text.get("xml:space") == "preserve";
  const bool isPlain = text && item.count() == 1 && attributeCount(item) == 0 &&
                       attributeCount(text) == (isPreserved ? 1 : 0) && isPreserved == needsPreservedSpace(content) &&
                       content.find("_x") == std::string_view::npos;
  return isPlain ? Cell::Value::inlineText : Cell::Value::inlineMarkup;
}

bool isInColumnOrder(const std::vector<Cell>& cells) {
  const auto clash = [](const Cell& a, const Cell& b) { return a.col() >= b.col(); };
  return std::adjacent_find(cells.begin(), cells.end(), clash) == cells.end();
}

/// Sorts by column and keeps the last cell of each.
void putInColumnOrder(std::vector<Cell>& cells) {
  std::stable_sort(cells.begin(), cells.end(), [](const Cell& a, const Cell& b) { return a.col() < b.col(); });
  const auto sameColumn = [](const Cell& a, const Cell& b) { return a.col() == b.col(); };
  cells.erase(cells.begin(), std::unique(cells.rbegin(), cells.rend(), sameColumn).base());
}

/// The range of a formula's `ref`; none for one that names whole rows or columns, or nothing.
std::optional<CellRange> rangeOf(std::string_view text) {
  const auto area = ExcelUtil::parseArea(text);
  if (!area || !area->first.isCell()) return std::nullopt;
  return CellRange{area->first.row, area->last.row, area->first.col, area->last.col};
}

/// The places of some cells of a row, worked out as `read` does (the `r` of a cell, or the column after the cell
/// before it) without reading the address of every cell.
class CellPlaces {
 public:
  explicit CellPlaces(int number) : number_(number) {}

  /// For cells in the order of the row.
  CellPosition of(pugi::xml_node cell) {
    CellPosition place = addressOf(cell);
    if (place.col == -1) place.col = colAfter(cell.previous_sibling());
    known_ = cell;
    knownCol_ = place.col;
    return place;
  }

 private:
  CellPosition addressOf(pugi::xml_node cell) const {
    CellPosition place{number_, -1};
    if (const char* r = cell.attribute("r").value(); *r) readAddress(r, place);
    return place;
  }

  /// The column after the cell `node`, or before it, whose column is known; the first one after none.
  int colAfter(pugi::xml_node node) const {
    int steps = 1;
    for (; node && node != known_; node = node.previous_sibling()) {
      if (Element(node).name() != "c") continue;
      if (const int col = addressOf(node).col; col != -1) return col + steps;
      ++steps;
    }
    return knownCol_ + steps;
  }

  int number_;
  pugi::xml_node known_;
  int knownCol_ = -1;
};

void insertCell(Row& row, Cell cell) {
  if (Cell* existing = row.findCell(cell.col())) {
    *existing = std::move(cell);
  } else {
    row.cells.insert(row.cells.begin() + row.placeOf(cell.col()), std::move(cell));
  }
}

}  // namespace

void RowReader::read(Element element) {
  const std::optional<uint32_t> r = element.find<uint32_t>("r");
  number_ = r ? int64_t{*r} - 1 : number_ + 1;
  const int number = static_cast<int>(std::min<int64_t>(number_, xmlLimits.rows));
  // Some writers number every row 0 and let the cells tell.
  const bool isPlaced = number >= 0;
  if (isPlaced && !window_.keeps(number)) return noteMasters(element, number);

  RetainedMarkup markup;
  CellPosition position{isPlaced ? number : unplacedRows_++, -1};
  for (pugi::xml_node node = element.node().first_child(); node; node = node.next_sibling()) {
    if (Element(node).name() == "c") {
      position = {isPlaced ? number : position.row, position.col + 1};
      readCell(node, position);
    } else if (node.type() == pugi::node_element) {
      markup.children += Element(node).xml();
    }
  }
  if (!xmlLimits.holdsRow(number)) return;

  Row& row = rows_.obtain(number);
  readAttributes(element, row, markup);
  if (!markup.empty()) row.retained = share(markup, element.node(), lastRowMarkup_);
  if (!isInColumnOrder(cells_)) putInColumnOrder(cells_);
  if (row.cells.empty()) {
    row.cells = Row::Cells(std::make_move_iterator(cells_.begin()), std::make_move_iterator(cells_.end()),
                           ArenaAllocator<Cell>(arena_));
  } else {
    for (Cell& cell : cells_) insertCell(row, std::move(cell));
  }
  cells_.clear();
}

void RowReader::noteMasters(Element element, int number) {
  // Below the window only the master of a member that has none yet can count: one above it comes first.
  if (window_.lastRow != -1 && number > window_.lastRow && !lacksMaster()) return;
  CellPlaces places(number);
  for (pugi::xml_node node = element.node().first_child(); node; node = node.next_sibling()) {
    pugi::xml_node child = node.first_child();
    while (child && Element(child).name() != "f") child = child.next_sibling();
    const Element formula(child);
    if (!formula || formula.text().empty() || formula.get("t") != "shared" || Element(node).name() != "c") continue;
    if (const auto si = formula.find<uint32_t>("si")) {
      masters_[*si].push_back({places.of(node), std::string(formula.text()), rangeOf(formula.get("ref"))});
    }
  }
}

bool RowReader::lacksMaster() {
  if (checkedMembers_ != memberNumbers_.size()) {
    checkedMembers_ = memberNumbers_.size();
    lacksMaster_ = !std::ranges::all_of(memberNumbers_, [&](uint32_t si) { return masters_.contains(si); });
  }
  return lacksMaster_;
}

void RowReader::noteShared(const Formula& formula, CellPosition position, bool isKept) {
  const uint32_t si = *formula.si;
  if (formula.isMaster()) {
    // A loaded master's text stays in its cell.
    masters_[si].push_back({position, isKept ? std::string() : formula.text, formula.ref, isKept});
  } else if (isKept && lastMemberNumber_ != si) {
    memberNumbers_.insert(si);
    lastMemberNumber_ = si;
  }
}

void RowReader::finish() {
  // A master that a later cell in its place replaced is gone.
  for (auto& [si, masters] : masters_) {
    std::erase_if(masters, [&, si = si](const SharedFormulas::Master& master) {
      const Row* row = master.isLoaded ? rows_.find(master.position.row) : nullptr;
      const Cell* cell = row ? row->findCell(master.position.col) : nullptr;
      const Formula* formula = cell ? cell->formula() : nullptr;
      return master.isLoaded && !(formula && formula->isMaster() && formula->si == si);
    });
  }
  // Members read their first master, unless the file gives their number to several groups.
  const auto isSettled = [&](uint32_t si) {
    const auto found = masters_.find(si);
    return found != masters_.end() && found->second.size() == 1 && found->second.front().isLoaded;
  };
  if (!std::ranges::all_of(memberNumbers_, isSettled)) SharedFormulas::settleLoaded(rows_, std::move(masters_));
}

void RowReader::readAttributes(Element element, Row& row, RetainedMarkup& retained) {
  for (pugi::xml_attribute attribute : element.node().attributes()) {
    const std::string_view name = attribute.name();
    const std::string_view value = attribute.value();
    // `spans` is a hint that any edit would make wrong.
    if (name == "r" || name == "spans") continue;
    if (name == "s") {
      row.style = parseValue<uint32_t>(value);
    } else if (name == "customFormat") {
      row.customFormat = parseValue<bool>(value);
    } else if (name == "ht") {
      row.height = parseValue<double>(value);
    } else if (name == "hidden") {
      row.hidden = parseValue<bool>(value);
    } else if (name == "customHeight") {
      row.customHeight = parseValue<bool>(value);
    } else if (name == "outlineLevel") {
      row.outlineLevel = parseValue<uint8_t>(value);
    } else if (name == "collapsed") {
      row.collapsed = parseValue<bool>(value);
    } else {
      retain(retained.attributes, attribute);
    }
  }
}

void RowReader::readCell(pugi::xml_node node, CellPosition& position) {
  Cell& cell = cells_.emplace_back();
  const char* name = nullptr;
  for (auto attribute = node.first_attribute(); *(name = attribute.name()); attribute = attribute.next_attribute()) {
    switch (name[1] == '\0' ? name[0] : '\0') {
      case 'r':
        readAddress(attribute.value(), position);
        break;
      case 's':
        cell.setStyle(parseValue<uint32_t>(attribute.value()));
        break;
      case 't':
        cell.setType(enumOf<Cell::Type>(attribute.value(), Cell::typeNames));
        break;
      default:
        retain(cellMarkup_.attributes, attribute);
    }
  }
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) readChild(Element(child), cell);
  if (!cellMarkup_.empty()) cell.setRetained(share(cellMarkup_, node, lastCellMarkup_));

  xmlLimits.check(position.row, position.col);
  cell.setCol(position.col);
  const bool isKept = position.row == number_ || window_.keeps(position.row);
  if (const Formula* formula = cell.formula(); formula && formula->isShared()) noteShared(*formula, position, isKept);
  if (position.row == number_) return;
  if (isKept) insertCell(rows_.obtain(position.row), std::move(cell));
  cells_.pop_back();
}

void RowReader::readChild(Element child, Cell& cell) {
  const std::string_view name = child.name();
  const bool isInline = cell.type() == Cell::Type::inlineString;
  // Beside an inline string, a `v` is only kept.
  if (name == "v" && !(isInline && (cell.value() != Cell::Value::none || child.next().name() == "is"))) {
    const std::string_view text = child.text();
    if (!readNumber(text, cell)) cell.setText(Cell::Value::text, std::string(text));
  } else if (name == "f" && !cell.formula()) {
    cell.setFormula(readFormula(child));
  } else if (name == "is" && isInline) {
    const Cell::Value form = cellMarkup_.children.empty() ? inlineForm(child) : Cell::Value::inlineMarkup;
    if (form != Cell::Value::inlineText) cellMarkup_.children += child.xml();
    cell.setText(form, itemText(child));
  } else if (!name.empty()) {
    // In a cell of another type an inline string cannot be read, but is content all the same.
    if (name == "is" && cell.value() == Cell::Value::none) cell.setText(Cell::Value::inlineEmpty, {});
    cellMarkup_.children += child.xml();
  }
}

Formula RowReader::readFormula(Element element) {
  Formula formula{StrUtil::xmlUnEsc(element.text())};
  for (pugi::xml_attribute attribute : element.node().attributes()) {
    const std::string_view name = attribute.name();
    if (name == "t") {
      formula.kind = enumOf<Formula::Kind>(attribute.value(), Formula::kindNames);
    } else if (name == "si") {
      formula.si = parseValue<uint32_t>(attribute.value());
    } else if (const auto ref = name == "ref" ? rangeOf(attribute.value()) : std::nullopt) {
      formula.ref = window_.clip(*ref);
    } else {
      retain(cellMarkup_.formulaAttributes, attribute);
    }
  }
  return formula;
}

}  // namespace celvo::xlsx

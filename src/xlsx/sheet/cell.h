#pragma once

#include <celvo/enums.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/cell_range.h"

namespace celvo::xlsx {

/// The `f` element of a cell (ECMA-376 18.3.1.40).
struct Formula {
  enum class Kind : uint8_t { unstated, normal, array, shared, dataTable };
  static constexpr std::string_view kindNames[] = {"", "normal", "array", "shared", "dataTable"};

  /// As the file has it. Of the cells that share a formula only the master has a text, and `ref`.
  std::string text;
  std::optional<CellRange> ref = {};
  std::optional<uint32_t> si = {};
  Kind kind = Kind::unstated;

  bool isShared() const { return kind == Kind::shared && si; }
  bool isMaster() const { return isShared() && !text.empty(); }
  bool isDependent() const { return isShared() && text.empty(); }
  /// An array formula or a data table, whose `ref` names the cells of its results.
  bool isBlock() const { return kind == Kind::array || kind == Kind::dataTable; }

  /// Makes this an ordinary formula.
  void unshare(std::string ownText) noexcept { *this = Formula{std::move(ownText)}; }
  /// Lets `ref` follow a cell that moves; what would leave the sheet is cut off.
  void moveRef(int rowOffset, int colOffset) noexcept;
};

/// Markup of a row or a cell that no operation looks into, written back as it was read: `cm`, `vm`, `ph`,
/// `x14ac:dyDescent`, the runs of an inline string. It never changes, so neighbours with the same markup share it.
struct RetainedMarkup {
  std::string attributes;
  std::string formulaAttributes;
  std::string children;

  bool operator==(const RetainedMarkup&) const = default;
  bool empty() const { return attributes.empty() && formulaAttributes.empty() && children.empty(); }
};

namespace sheet {

/// A `c` element in 16 bytes. A number, a shared string, a boolean or an error needs no more; a formula, a text and
/// retained markup lie behind one pointer, which then takes the number's place.
class c_CT_Cell {
 public:
  /// The `t` attribute.
  enum class Type : uint8_t { unstated, boolean, number, error, sharedString, formulaString, inlineString, date };
  static constexpr std::string_view typeNames[] = {"", "b", "n", "e", "s", "str", "inlineStr", "d"};

  /// How the content is held.
  enum class Value : uint8_t {
    none,
    number,        ///< `v` as a number, saved with 17 digits; also a string's index, 0 or 1, or an error's code.
    loadedNumber,  ///< The same, saved with as few digits as give it back.
    text,          ///< `v` as its text, _xHHHH_ escapes included.
    inlineText,    ///< The text of an `is` element that has no runs, escapes or other markup.
    inlineMarkup,  ///< The decoded text of an `is` element that is among the retained children.
    inlineEmpty,   ///< A retained `is` element that gives no text.
  };

  c_CT_Cell() = default;
  c_CT_Cell(const c_CT_Cell& other);
  c_CT_Cell(c_CT_Cell&& other) noexcept : fields_(other.fields_) { other.fields_.hasDetails = false; }
  c_CT_Cell& operator=(const c_CT_Cell& other) { return *this = c_CT_Cell(other); }
  c_CT_Cell& operator=(c_CT_Cell&& other) noexcept {
    std::swap(fields_, other.fields_);
    return *this;
  }
  ~c_CT_Cell() {
    if (fields_.hasDetails) delete fields_.details;
  }

  /// A number that is not finite becomes #NUM!.
  static c_CT_Cell ofNumber(double value);
  static c_CT_Cell ofBool(bool value) { return {Type::boolean, value ? 1.0 : 0.0}; }
  static c_CT_Cell ofError(ErrorType error) { return {Type::error, static_cast<double>(error)}; }
  static c_CT_Cell ofSharedString(uint32_t index) { return {Type::sharedString, static_cast<double>(index)}; }
  static c_CT_Cell ofText(Type type, std::string text);

  int col() const { return fields_.col; }
  void setCol(int col) { fields_.col = static_cast<uint16_t>(col); }

  /// The `s` attribute: the index of the cell's format.
  std::optional<uint32_t> style() const { return fields_.hasStyle ? std::optional(fields_.style) : std::nullopt; }
  void setStyle(std::optional<uint32_t> style) {
    fields_.style = style.value_or(0);
    fields_.hasStyle = style.has_value();
  }

  Type type() const { return fields_.type; }
  void setType(Type type) { fields_.type = type; }
  bool isNumeric() const { return type() == Type::unstated || type() == Type::number; }
  /// What the cell holds; for a formula, what its last result was.
  CellType cellType() const;
  /// Whether it has a value or a formula; an empty `v` is no value.
  bool isFilled() const { return (value() != Value::none && (value() != Value::text || !text().empty())) || formula(); }

  Value value() const { return fields_.value; }
  bool holdsNumber() const { return value() == Value::number || value() == Value::loadedNumber; }
  double number() const { return fields_.hasDetails ? fields_.details->number : fields_.number; }
  std::string_view text() const { return fields_.hasDetails ? std::string_view(fields_.details->text) : ""; }
  void setNumber(Value value, double number) {
    (fields_.hasDetails ? fields_.details->number : fields_.number) = number;
    fields_.value = value;
  }
  void setText(Value value, std::string text);

  /// Null without one.
  Formula* formula() { return fields_.hasDetails && fields_.details->formula ? &*fields_.details->formula : nullptr; }
  const Formula* formula() const { return const_cast<c_CT_Cell*>(this)->formula(); }
  void setFormula(Formula formula) { details().formula = std::move(formula); }
  /// Keeps the last result alone.
  void dropFormula() {
    if (fields_.hasDetails) fields_.details->formula.reset();
  }

  /// Null without any.
  const RetainedMarkup* retained() const { return fields_.hasDetails ? fields_.details->retained.get() : nullptr; }
  void setRetained(std::shared_ptr<const RetainedMarkup> markup) { details().retained = std::move(markup); }

 private:
  struct Details {
    double number = 0;
    std::string text;
    std::optional<Formula> formula;
    std::shared_ptr<const RetainedMarkup> retained;
  };

  struct Fields {
    union {
      double number = 0;
      Details* details;  ///< Owned.
    };
    uint32_t style = 0;
    uint16_t col = 0;
    Type type = Type::unstated;
    Value value : 3 = Value::none;
    bool hasStyle : 1 = false;
    bool hasDetails : 1 = false;
  };

  c_CT_Cell(Type type, double number) {
    setType(type);
    setNumber(Value::number, number);
  }

  Details& details();

  Fields fields_;
};

static_assert(sizeof(c_CT_Cell) == 16);

}  // namespace sheet

using Cell = sheet::c_CT_Cell;

}  // namespace celvo::xlsx

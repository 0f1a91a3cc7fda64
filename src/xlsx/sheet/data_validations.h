#pragma once

#include <celvo/enums.h>

#include <optional>
#include <string>

#include "common/cell_range.h"
#include "ooxml/element.h"

namespace celvo::xlsx {

/// A rule for what may be typed into a range (ECMA-376 18.3.1.32), with its corners in either order. A text that is
/// absent is not written.
struct DataValidation {
  using Text = std::optional<std::string>;

  DataValidationType type;
  DataValidationOperator op;
  CellRange range;
  Text formula1;
  Text formula2;
  bool allowBlank;
  bool hideDropDown;
  bool showInputMessage;
  bool showErrorMessage;
  Text promptTitle;
  Text prompt;
  Text errorTitle;
  Text error;
  DataValidationErrorStyle errorStyle;
};

/// Throws "index is out of range" for a type, operator or error style outside its enumeration, and "formula can't be
/// empty" when a formula that the rule reads is absent or empty, and "string is too long" for a title beyond 32 UTF-16
/// units, or a prompt, an error message or an explicit list beyond 255; the worksheet is then unchanged.
void addDataValidation(ooxml::Element worksheet, const DataValidation& validation);

/// Throws when the worksheet has none.
void removeDataValidations(ooxml::Element worksheet);

}  // namespace celvo::xlsx

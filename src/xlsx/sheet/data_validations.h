#pragma once

#include <celvo/enums.h>

#include <optional>
#include <string>

#include "common/cell_range.h"
#include "ooxml/element.h"

namespace celvo::xlsx {

/// A rule for what may be typed into a range (ECMA-376 18.3.1.32). A text that is absent, or a value outside its
/// enumeration, is not written.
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

void addDataValidation(ooxml::Element worksheet, const DataValidation& validation);

/// Throws when the worksheet has none.
void removeDataValidations(ooxml::Element worksheet);

}  // namespace celvo::xlsx

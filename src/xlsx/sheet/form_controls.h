#pragma once

#include <map>
#include <vector>

#include "ooxml/element.h"
#include "xlsx/package/package.h"
#include "xlsx/sheet/control_properties.h"
#include "xlsx/styles/handle_table.h"

namespace celvo::xlsx {

/// The form controls that a worksheet was loaded with. None is ever added or removed.
class FormControls {
 public:
  /// Throws for a control that cannot be read.
  explicit FormControls(ooxml::Element worksheet);

  int size() const { return static_cast<int>(controls_.size()); }
  /// The `control` element. Throws for a bad index.
  ooxml::Element at(int index) const;

  /// The properties of a control of the worksheet part `sheet`; null when its relationship is missing. A control that
  /// has no properties part, such as an ActiveX control, gets empty properties, which are not saved.
  XMLControlPr* properties(int index, const Package& package, const XFile& sheet);

  HandleTable& handles() { return handles_; }

 private:
  std::vector<ooxml::Element> controls_;
  std::map<int, XMLControlPr> unsaved_;
  HandleTable handles_;
};

}  // namespace celvo::xlsx

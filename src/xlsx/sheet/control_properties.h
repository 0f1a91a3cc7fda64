#pragma once

#include <celvo/enums.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xlsx/package/xfile.h"

namespace celvo::xlsx {

/// The properties part of a form control, a `formControlPr` element of [MS-XLSX]. Its plain texts, numbers and
/// switches are the attributes of the root.
class XMLControlPr final : public XmlFile {
 public:
  /// Properties that say nothing.
  XMLControlPr();
  explicit XMLControlPr(ooxml::ByteSource& source);
  XMLControlPr(const XMLControlPr& other) : XmlFile(other) {}

  ObjectType objectType() const;
  CheckedType checked() const;
  /// A state outside the enumeration changes nothing.
  void setChecked(CheckedType state);

  // The entries of a list.

  int itemSize() { return static_cast<int>(items().size()); }
  /// Items are escaped strings (ST_Xstring), as are the formulas of the root.
  std::optional<std::string> item(int index);
  void addItem(std::string_view text);
  /// Does nothing unless there is an item at `index`.
  void insertItem(int index, std::string_view text);
  void clearItems();

 private:
  std::vector<ooxml::Element>& items();
  void addItemAt(int index, std::string_view text);

  /// Collected on first use.
  std::optional<std::vector<ooxml::Element>> items_;
};

}  // namespace celvo::xlsx

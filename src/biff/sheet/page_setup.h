#pragma once

#include <array>
#include <optional>
#include <vector>

#include "biff/records/setup.h"
#include "storage/record_string.h"

namespace celvo::biff {

/// In the order of their records.
enum class Margin { left, right, top, bottom };

/// How a sheet is laid on paper: the records from HEADER to SETUP. Margins are in inches.
class PageSetup {
 public:
  SetupBIFF& setup() { return setup_; }
  const SetupBIFF& setup() const { return setup_; }

  const std::optional<XLUnicodeString>& header() const { return header_; }
  const std::optional<XLUnicodeString>& footer() const { return footer_; }

  /// Without a text only the margin changes. A text beyond 4,110 UTF-16 units, which would not fit in
  /// one record, throws "string is too long".
  /// Margins that are not finite, below 0 or not below 49 inches throw, here and in `setMargin`.
  void setHeader(const std::optional<std::string>& text, double margin);
  void setFooter(const std::optional<std::string>& text, double margin);

  bool hCenter() const { return hCenter_ != 0; }
  void setHCenter(bool center) { hCenter_ = center; }
  bool vCenter() const { return vCenter_ != 0; }
  void setVCenter(bool center) { vCenter_ = center; }

  double margin(Margin side) const;
  void setMargin(Margin side, double inches);

  /// Takes a record of the group, wherever it stands in the sheet; false for any other.
  bool read(const Record& record, const CodePage* biff5);
  void write(XlsWriter& xls) const;

 private:
  void readPls(const Record& record);

  std::optional<XLUnicodeString> header_;
  std::optional<XLUnicodeString> footer_;
  uint16_t hCenter_ = 0;
  uint16_t vCenter_ = 0;
  std::array<std::optional<double>, 4> margins_;
  std::vector<Bytes> pls_;  ///< The printer's settings. Applications for macOS write two such records in a row.
  SetupBIFF setup_;
};

}  // namespace celvo::biff

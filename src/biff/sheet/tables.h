#pragma once

#include <vector>

#include "common/code_page.h"
#include "common/table_info.h"
#include "storage/biff.h"

namespace celvo::biff {

/// The tables of a loaded sheet. No operation changes one, so their records are kept as they came.
class Tables {
 public:
  int size() const { return static_cast<int>(tables_.size()); }

  /// Throws "index is out of range".
  const TableInfo& at(int index) const { return tables_[checkedIndex(index, tables_.size())]; }

  /// Reads a FEATHDR11 and the tables behind it, each with its list, filter and sort records.
  void read(const Record& record, const CodePage* biff5);
  void write(XlsWriter& xls) const { writeAll(xls, records_); }

 private:
  void readFeature(ByteView body, const CodePage* biff5);

  std::vector<Biff> records_;
  std::vector<TableInfo> tables_;
};

}  // namespace celvo::biff

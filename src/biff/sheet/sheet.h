#pragma once

#include <celvo/enums.h>

#include <functional>

#include "biff/records/bof.h"
#include "common/cell_range.h"
#include "storage/biff.h"

namespace celvo::biff {

class Book;

struct LoadFilter {
  RowWindow rows;
  bool skipBlanks = false;
};

struct CalcSettings {
  bool refA1() const { return a1; }
  void setRefA1(bool value) { a1 = value; }
  CalcModeType calcMode() const { return mode; }
  void setCalcMode(CalcModeType value) { mode = value; }

  bool a1 = true;
  CalcModeType mode = CALCMODETYPE_AUTO;
};

/// A sheet's substream, kept raw.
class Sheet {
 public:
  explicit Sheet(Book&) { bof_.setDocType(DocType::worksheet); }

  void read(XlsReader& xls, const LoadFilter&) {
    bof_.read(xls.next());
    records_.clear();
    readSubstream(xls, records_);
  }
  void write(XlsWriter& xls) const {
    bof_.write(xls);
    writeAll(xls, records_);
  }

  DocType docType() const { return bof_.docType(); }
  void setSelected(bool) {}
  CalcSettings& calc() { return calc_; }
  const CalcSettings& calc() const { return calc_; }
  bool isSstOverwritten() const { return false; }
  void forEachSharedString(const std::function<void(uint32_t&)>&) {}

 private:
  Bof bof_;
  CalcSettings calc_;
  std::vector<Biff> records_{{RecordId::Eof, {}}};
};

}  // namespace celvo::biff

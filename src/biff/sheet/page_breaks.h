#pragma once

#include <vector>

#include "storage/xls_reader.h"
#include "storage/xls_writer.h"

namespace celvo::biff {

/// The manual page breaks of one direction, [MS-XLS] 2.4.142 and 2.4.343: above rows, or left of columns. They stay in
/// the order of their arrival until a save sorts them.
class PageBreaks {
 public:
  /// `id` is that of HORIZONTALPAGEBREAKS or VERTICALPAGEBREAKS.
  explicit PageBreaks(RecordId id) : id_(id) {}

  int size() const { return static_cast<int>(breaks_.size()); }

  /// The row or column of a break; throws "index is out of range".
  int at(int index) const;

  /// Adds or removes the break at a row or column; throws when there is nothing to do.
  void set(int line, bool pageBreak);

  void read(const Record& record);
  void write(XlsWriter& xls);

 private:
  /// A break in front of `line`, from `start` to `end` in the other direction.
  struct Break {
    uint16_t line;
    uint16_t start;
    uint16_t end;
    bool shortEntry;  ///< Read from a record of the old form, which holds only the lines.
  };

  bool horizontal() const { return id_ == RecordId::HorizontalPageBreaks; }
  Break acrossSheet(int line, bool shortEntry) const;

  RecordId id_;
  std::vector<Break> breaks_;
};

}  // namespace celvo::biff

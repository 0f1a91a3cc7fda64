#pragma once

// The records that protect a workbook or a sheet. Each holds one 16-bit field.

#include "storage/xls_reader.h"
#include "storage/xls_writer.h"

namespace celvo::biff {

/// A record whose field tells whether something is locked.
template <RecordId id>
class LockRecord {
 public:
  bool protect() const { return locked_ != 0; }
  void setProtect(bool protect) { locked_ = protect; }

  void write(XlsWriter& xls) const { xls.record(id).u16(locked_); }

 protected:
  uint16_t locked_ = 0;
};

/// The lock itself, [MS-XLS] 2.4.207.
struct Protect : LockRecord<RecordId::Protect> {
  void read(const Record& record) { locked_ = record.body("Protect", 2).u16(); }
};

/// Drawing objects are locked, [MS-XLS] 2.4.183.
struct ObjProtect : LockRecord<RecordId::ObjProtect> {
  void read(const Record& record) { locked_ = record.body("ObjProtect").u16(); }
};

/// Scenarios are locked, [MS-XLS] 2.4.245.
struct ScenarioProtect : LockRecord<RecordId::ScenarioProtect> {
  void read(const Record& record) { locked_ = record.body("ScenarioProtect").u16(); }
};

/// The verifier of a password (`ExcelUtil::passwordCode`), 0 for none; [MS-XLS] 2.4.191.
struct Password {
  uint16_t wPassword = 0;

  void read(const Record& record) { wPassword = record.body("Password", 2).u16(); }
  void write(XlsWriter& xls) const { xls.record(RecordId::Password).u16(wPassword); }
};

}  // namespace celvo::biff

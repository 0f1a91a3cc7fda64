#pragma once

#include "storage/xls_reader.h"
#include "storage/xls_writer.h"

namespace celvo::drawing {

/// The OBJ record that says what a shape stands for, [MS-XLS] 2.4.181. Its subrecords are checked and kept as bytes.
class Obj {
 public:
  static Obj picture(uint16_t id);
  static Obj note(uint16_t id);

  explicit Obj(const Record& record);
  void write(XlsWriter& xls) const { xls.write(RecordId::Obj, body_); }

  /// Unique in its sheet.
  uint16_t id() const;
  bool isNote() const;

 private:
  Obj(uint16_t objectType, uint16_t id, uint16_t flags);

  Bytes body_;
};

/// Reads the count of an ObjFmla ([MS-XLS] 2.5.187), which must be there and be even.
uint16_t readObjFmlaSize(Cursor& in);

}  // namespace celvo::drawing

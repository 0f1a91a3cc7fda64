#pragma once

#include "storage/xls_reader.h"
#include "storage/xls_writer.h"

namespace celvo::biff {

/// What a substream holds.
enum class DocType : uint16_t { globals = 0x0005, worksheet = 0x0010, chart = 0x0020, macro = 0x0040 };

/// The first record of every substream, [MS-XLS] 2.4.21.
struct Bof {
  static constexpr uint16_t biff5 = 0x0500;
  static constexpr uint16_t biff8 = 0x0600;

  uint16_t vers = biff8;
  DocType dt = DocType::globals;
  uint16_t rupBuild = 0x209A;
  uint16_t rupYear = 0x07CD;
  uint32_t fields1 = 0x0000C0C9;
  uint32_t fields2 = 0x00000306;

  DocType docType() const { return dt; }
  void setDocType(DocType type) { dt = type; }

  /// The body may end after any field; the others keep their values.
  void read(const Record& record);
  void write(XlsWriter& xls) const;
};

}  // namespace celvo::biff

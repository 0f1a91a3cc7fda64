#pragma once

#include <functional>

#include "storage/compound_format.h"
#include "storage/xls_reader.h"
#include "storage/xls_writer.h"

namespace celvo {

/// The compound file ([MS-CFB]) around a book's record stream. Between a load and a save it holds all that the
/// loaded file had besides that stream: the directory, and the bytes of every other stream.
///
///     FileSource file(name);
///     xls.load(file, [&](XlsReader& records) { ... });
class Xls {
 public:
  /// The container of a new book: a root and a "Workbook" stream.
  Xls();

  /// Lets `readRecords` read the workbook stream of `file`, then keeps the rest but for the streams that the file does
  /// not hold whole, whose paths it returns. A failure leaves this unchanged.
  std::vector<std::string> load(ByteSource& file, const std::function<void(XlsReader&)>& readRecords);

  /// Writes a whole file (version 3) whose workbook stream is what `writeRecords` writes, and closes `file`.
  void save(ByteSink& file, const std::function<void(XlsWriter&)>& writeRecords) const;

 private:
  CompoundContents contents_;
};

}  // namespace celvo

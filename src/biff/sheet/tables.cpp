/*
 * Keeps the table records of a sheet in raw form for saving and takes from them the few facts that
 * callers ask for. `read` gathers a header and the features behind it, and `readFeature` picks
 * range, name and row counts out of each feature's bytes. The raw records and the parsed tables
 * are separate lists, and their indexes do not correspond.
 */
#include "biff/sheet/tables.h"

#include "biff/records/feat.h"
#include "formula/record_ranges.h"
#include "storage/record_string.h"

namespace celvo::biff {
namespace {

/// [MS-XLS] 2.4.113.
constexpr size_t featHdr11Size = 29;

/// Reads the beginning of a table's description, [MS-XLS] 2.5.266.
void readTableFeatureType(Cursor& in, const CodePage* biff5, TableInfo& table) {
  constexpr size_t sourceAndIdSize = 8;
  constexpr size_t flagsAndCacheSize = 32;
  constexpr size_t hashSize = 16;

  in.skip(sourceAndIdSize);
  table.headerRowCount = in.i32();
  table.totalsRowCount = in.i32();
  in.skip(flagsAndCacheSize);
  // Tested before the skip, so that a description that ends early fails with this message.
  if (in.left() < hashSize) throw cverror("error reading TableFeatureType structure");
  in.skip(hashSize);
  XLUnicodeString name;
  name.read(in, biff5, biff5 != nullptr);
  table.name = name.text();
}

}  // namespace

void Tables::read(const Record& record, const CodePage* biff5) {
  XlsReader& xls = *record.reader;
  records_.emplace_back(record.id, record.continued().bytes(featHdr11Size));
  // Peeking leaves the first record that is no table feature in the stream for the sheet's own
  // loop.
  while (xls.peekId() == RecordId::Feature11 || xls.peekId() == RecordId::Feature12) {
    // The feature is parsed before its followers are appended, because growing `records_` may move
    // the element to which this reference points.
    readFeature(records_.emplace_back(xls.next()).data, biff5);
    keepWhileOneOf({RecordId::Continue, RecordId::ContinueFrt11, RecordId::List12, RecordId::AutoFilter12,
                    RecordId::ContinueFrt12, RecordId::SortData},
                   xls, records_);
  }
}

// [MS-XLS] 2.4.114.
void Tables::readFeature(ByteView body, const CodePage* biff5) {
  constexpr size_t reservedSize = 5;
  constexpr size_t dataSizeAndReservedSize = 6;

  Cursor in(body, nullptr);
  in.skip(FrtHeader::size);
  const SharedFeatureType isf{in.u16()};
  in.skip(reservedSize);
  const size_t cref2 = in.u16();
  in.skip(dataSizeAndReservedSize);
  TableInfo table;
  // Every range has to be read, even though only the first is kept, because the table's
  // description begins right behind the last one.
  for (size_t i = 0; i < cref2; ++i) {
    const CellRange range = formula::Ref8U::read(in);
    if (i == 0) table.range = range;
  }
  readTableFeatureType(in, biff5, table);
  // Features of other types are parsed but not listed as tables; their records are still written.
  if (isf == SharedFeatureType::list) tables_.push_back(std::move(table));
}

}  // namespace celvo::biff

#include "biff/sheet/raw_records.h"

#include "storage/record_string.h"

namespace celvo::biff {
namespace {

/// Whether a HEADERFOOTER record ([MS-XLS] 2.4.137) names a custom view, and so is not the sheet's own.
bool belongsToCustomView(const Record& record) {
  constexpr size_t guidOffset = 12;
  constexpr size_t guidSize = 16;
  if (record.size() < guidOffset + guidSize || RecordId{record.body("HeaderFooter").u16()} != record.id) return false;
  return std::ranges::any_of(record.data.subspan(guidOffset, guidSize), [](uint8_t byte) { return byte != 0; });
}

/// A custom view repeats records such as the page setup, which are not the sheet's own there. One that is never closed
/// ends with the sheet.
void readCustomView(XlsReader& xls, std::vector<Biff>& records) {
  while (!xls.eof() && xls.peekId() != RecordId::Eof) {
    const RecordId id = records.emplace_back(xls.next()).id;
    if (id == RecordId::UserSViewEnd) return;
    if (id == RecordId::Bof) readSubstream(xls, records);
  }
}

/// The two formulas of a DV record ([MS-XLS] 2.4.117), behind its flags and four XLUnicodeStrings: each a cce, two
/// unused bytes and the tokens.
void rewriteValidation(Biff& record, const TokenRewrite& rewrite) {
  constexpr size_t flagsSize = 4;
  constexpr size_t stringHeader = 3;
  constexpr size_t formulaHeader = 4;
  Bytes& data = record.data;
  size_t at = flagsSize;
  for (int string = 0; string < 4; ++string) {
    if (data.size() < at + stringHeader) return;
    const size_t unitSize = (data[at + 2] & highByteFlag) != 0 ? 2 : 1;
    at += stringHeader + loadLittleEndian<uint16_t>(&data[at]) * unitSize;
  }
  for (int formula = 0; formula < 2; ++formula) {
    if (data.size() < at + formulaHeader) return;
    const size_t cce = loadLittleEndian<uint16_t>(&data[at]);
    at += formulaHeader;
    if (data.size() - at < cce) return;
    rewrite(std::span(data).subspan(at, cce));
    at += cce;
  }
}

/// The two formulas of a CF record ([MS-XLS] 2.4.42), which end it: cce1 and cce2 at offset 2, the tokens last.
void rewriteConditions(Biff& record, const TokenRewrite& rewrite) {
  constexpr size_t cceOffset = 2;
  Bytes& data = record.data;
  if (data.size() < cceOffset + 4) return;
  const size_t cce1 = loadLittleEndian<uint16_t>(&data[cceOffset]);
  const size_t cce2 = loadLittleEndian<uint16_t>(&data[cceOffset + 2]);
  if (data.size() - cceOffset - 4 < cce1 + cce2) return;
  rewrite(std::span(data).subspan(data.size() - cce1 - cce2, cce1));
  rewrite(std::span(data).subspan(data.size() - cce2, cce2));
}

/// The three formulas of a CF12 record ([MS-XLS] 2.4.43): cce1 and cce2 behind the future header, ct and cp; then a
/// DXFN12 of cbdxf bytes behind its size, or of two reserved bytes when cbdxf is 0; rgce1, rgce2, and fmlaActive with
/// its own cce.
void rewriteConditions12(Biff& record, const TokenRewrite& rewrite) {
  constexpr size_t cceOffset = 14;
  constexpr size_t dxfOffset = cceOffset + 2 * sizeof(uint16_t);
  constexpr size_t emptyDxfSize = sizeof(uint32_t) + sizeof(uint16_t);
  Bytes& data = record.data;
  if (data.size() < dxfOffset + sizeof(uint32_t)) return;
  const size_t cce1 = loadLittleEndian<uint16_t>(&data[cceOffset]);
  const size_t cce2 = loadLittleEndian<uint16_t>(&data[cceOffset + 2]);
  const size_t cbdxf = loadLittleEndian<uint32_t>(&data[dxfOffset]);
  const size_t dxfSize = cbdxf == 0 ? emptyDxfSize : sizeof(uint32_t) + cbdxf;
  if (data.size() - dxfOffset < dxfSize) return;
  size_t at = dxfOffset + dxfSize;
  for (const size_t cce : {cce1, cce2}) {
    if (data.size() - at < cce) return;
    rewrite(std::span(data).subspan(at, cce));
    at += cce;
  }
  if (data.size() - at < sizeof(uint16_t)) return;
  const size_t cceActive = loadLittleEndian<uint16_t>(&data[at]);
  at += sizeof(uint16_t);
  if (data.size() - at >= cceActive) rewrite(std::span(data).subspan(at, cceActive));
}

/// The formula of a BRAI record of a chart ([MS-XLS] 2.4.29): a cce at offset 6, then the tokens.
void rewriteChartSource(Biff& record, const TokenRewrite& rewrite) {
  constexpr size_t cceOffset = 6;
  constexpr size_t tokensOffset = cceOffset + sizeof(uint16_t);
  Bytes& data = record.data;
  if (data.size() < tokensOffset) return;
  const size_t cce = loadLittleEndian<uint16_t>(&data[cceOffset]);
  rewrite(std::span(data).subspan(tokensOffset, std::min(cce, data.size() - tokensOffset)));
}

}  // namespace

void RawRecords::read(const Record& record) {
  switch (record.id) {
    case RecordId::HeaderFooter:
      return belongsToCustomView(record) ? addOther(record) : replace(record);
    case RecordId::Sort:
    case RecordId::FilterMode:
    case RecordId::DropDownObjIds:
    case RecordId::AutoFilterInfo:
    case RecordId::EntExU2:
    case RecordId::DCon:
    case RecordId::CodeName:
      return replace(record);
    case RecordId::AutoFilter:
    case RecordId::AutoFilter12:
      return addAt(RecordId::AutoFilter, record);
    case RecordId::Bof:
      addOther(record);
      readSubstream(*record.reader, others());
      return;
    case RecordId::UserSViewBegin:
      addOther(record);
      return readCustomView(*record.reader, others());
    default:
      return addOther(record);
  }
}

void rewriteTokens(Biff& record, const TokenRewrite& rewrite) {
  if (record.id == RecordId::Dv) rewriteValidation(record, rewrite);
  if (record.id == RecordId::CF) rewriteConditions(record, rewrite);
  if (record.id == RecordId::CF12) rewriteConditions12(record, rewrite);
  if (record.id == RecordId::Brai) rewriteChartSource(record, rewrite);
}

void RawRecords::rewriteTokens(const TokenRewrite& rewrite) {
  for (Biff& record : others()) celvo::biff::rewriteTokens(record, rewrite);
}

void RawRecords::removeFilter() noexcept {
  // FILTERMODE, AUTOFILTERINFO, and the AUTOFILTER or AUTOFILTER12 records of the columns, each with its continuations.
  for (const RecordId place : {RecordId::FilterMode, RecordId::AutoFilterInfo, RecordId::AutoFilter}) erase(place);
}

void RawRecords::forEachSharedString(const std::function<void(uint32_t&)>& visit) {
  constexpr size_t isstOffset = 6;
  for (Biff& record : others()) {
    if (record.id != RecordId::LabelSst || record.data.size() < isstOffset + sizeof(uint32_t)) continue;
    auto isst = loadLittleEndian<uint32_t>(&record.data[isstOffset]);
    visit(isst);
    storeLittleEndian(&record.data[isstOffset], isst);
  }
}

}  // namespace celvo::biff

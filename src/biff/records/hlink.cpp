/*
 * Builds, reads, edits and saves the hyperlinks of a sheet. Both constructors fill `body_`, the
 * stored bytes, and set the range, moniker text and location beside it for reporting. write()
 * sends only `body_` and the tooltips, so a change to the other members alone does not reach the
 * file. Renaming or deleting a sheet goes through withLocation(), which splices a new location
 * into a copy of the bytes.
 */
#include "biff/records/hlink.h"

#include <array>

#include "biff/records/future_record.h"
#include "common/formula_scanner.h"
#include "common/link_target.h"
#include "common/str_util.h"
#include "common/unicode.h"
#include "formula/record_ranges.h"
#include "storage/record_string.h"

namespace celvo::biff {
namespace {

// The hyperlink object and its monikers are those of [MS-OSHARED] 2.3.7.

using Guid = std::array<uint8_t, 16>;

constexpr Guid hyperlinkClass{0xD0, 0xC9, 0xEA, 0x79, 0xF9, 0xBA, 0xCE, 0x11,
                              0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B};
constexpr Guid urlMonikerClass{0xE0, 0xC9, 0xEA, 0x79, 0xF9, 0xBA, 0xCE, 0x11,
                               0x8C, 0x82, 0x00, 0xAA, 0x00, 0x4B, 0xA9, 0x0B};
constexpr Guid fileMonikerClass{0x03, 0x03, 0, 0, 0, 0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46};
constexpr Guid serialGuid{0x79, 0x58, 0x81, 0xF4, 0x3B, 0x1D, 0x7F, 0x48,
                          0xAF, 0x2C, 0x82, 0x5D, 0xC4, 0x85, 0x27, 0x63};

// These bits tell which optional parts follow. The parts carry no tags of their own, so they must
// be read and written in the order of readHyperlinkObj().
constexpr uint32_t hlstmfHasMoniker = 0x0001;
constexpr uint32_t hlstmfIsAbsolute = 0x0002;
constexpr uint32_t hlstmfSiteGaveDisplayName = 0x0004;
constexpr uint32_t hlstmfHasLocationStr = 0x0008;
constexpr uint32_t hlstmfHasDisplayName = 0x0010;
constexpr uint32_t hlstmfHasGUID = 0x0020;
constexpr uint32_t hlstmfHasCreationTime = 0x0040;
constexpr uint32_t hlstmfHasFrameName = 0x0080;
constexpr uint32_t hlstmfMonikerSavedAsStr = 0x0100;

constexpr uint32_t streamVersion = 2;
constexpr uint32_t serialVersion = 0;
constexpr uint32_t uriFlags = 0xABA5;
/// The most that one HLink record holds behind its header; a renamed sheet may lengthen a loaded link's location.
constexpr size_t maxBodySize = 8223;

/// The optional end of a URL moniker: serialGUID, serialVersion and uriFlags.
constexpr size_t urlExtraSize = 24;
/// Between a file moniker's two paths: endServer, versionNumber and reserved bytes.
constexpr size_t fileGapSize = 24;
/// In front of a file moniker's Unicode path: cbUnicodePathBytes and usKeyValue.
constexpr size_t unicodePathHeaderSize = 6;

// Tests the size first, so that a short record fails with the caller's message.
Guid readGuid(Cursor& in, const char* failure) {
  Guid guid;
  if (in.left() < guid.size()) throw cverror(failure);
  in.read(guid);
  return guid;
}

/// Reads 16-bit units up to and including a null, but at most `maxUnits`.
std::string readUnits(Cursor& in, size_t maxUnits) {
  std::string text;
  for (; maxUnits > 0; --maxUnits) {
    const uint16_t unit = in.u16();
    if (unit == 0) break;
    appendCodePoint(text, unit);
  }
  return text;
}

std::string readHyperlinkString(Cursor& in) { return readUnits(in, in.u32()); }

void writeUnits(ByteWriter& out, std::string_view text) {
  writeChars(out, text, true);
  out.u16(0);
}

void writeHyperlinkString(ByteWriter& out, std::string_view text) {
  // The count takes in the null: "Sheet2!A1" is stored as 10 and 20 bytes of units, an empty text
  // as 1 and a single null.
  out.u32(static_cast<uint32_t>(utf16Length(text) + 1));
  writeUnits(out, text);
}

void writeUrlMoniker(ByteWriter& out, std::string_view url) {
  // The size covers the URL with its null and the 24 bytes behind it: 2 * (10 + 1) + 24 = 46 for a
  // URL of 10 units.
  out.bytes(urlMonikerClass).u32(static_cast<uint32_t>(2 * (utf16Length(url) + 1) + urlExtraSize));
  writeUnits(out, url);
  out.bytes(serialGuid).u32(serialVersion).u32(uriFlags);
}

}  // namespace

HLink::HLink(const CellRange& range, std::string_view url) : range_(range) {
  checkLinkTarget(url);
  const auto [moniker, location] = splitLinkTarget(url);
  // The display name is flagged in every new link, so its string must be written below even though
  // it is empty; without it a reader would take the moniker for the name.
  uint32_t flags = hlstmfIsAbsolute | hlstmfSiteGaveDisplayName | hlstmfHasDisplayName;
  if (!moniker.empty()) flags |= hlstmfHasMoniker;
  if (location) flags |= hlstmfHasLocationStr;

  ByteWriter out(body_);
  formula::Ref8U::write(out, range);
  out.bytes(hyperlinkClass).u32(streamVersion).u32(flags);
  writeHyperlinkString(out, "");
  // A file's path goes out as a URL moniker too; file monikers are only read.
  if (!moniker.empty()) writeUrlMoniker(out, moniker);
  // Taken before the string is written, because withLocation() expects the count at this offset.
  if (location && moniker.empty()) ownLocationAt_ = body_.size();
  if (location) writeHyperlinkString(out, *location);

  moniker_ = moniker;
  location_ = location.value_or("");
}

// The continuations are joined first, so that `ownLocationAt_` can be a plain offset into one run
// of bytes.
HLink::HLink(const Record& record) : body_(joinContinued(record)) {
  Cursor in(body_, nullptr);
  range_ = formula::Ref8U::read(in);
  readGuid(in, "error reading HLink");
  readHyperlinkObj(in);
  while (const auto tooltip = record.reader->nextIf(RecordId::HLinkTooltip)) keepContinued(*tooltip, tooltip_);
}

void HLink::readHyperlinkObj(Cursor& in) {
  in.u32();  // streamVersion
  const uint32_t flags = in.u32();
  // Read only to get past it; the text stays in `body_`.
  if (flags & hlstmfHasDisplayName) readHyperlinkString(in);
  if (flags & hlstmfHasFrameName) readHyperlinkString(in);
  if (flags & hlstmfHasMoniker) {
    if (flags & hlstmfMonikerSavedAsStr) {
      moniker_ = readHyperlinkString(in);
    } else if (!readMoniker(in)) {
      // Without the moniker's end the location cannot be found. It stays empty, url() gives an
      // empty text and a renamed sheet leaves the link alone, but the bytes are still saved whole.
      return;
    }
  }
  if (flags & hlstmfHasLocationStr) {
    // The cursor stands at the string's count here; after the read the offset would be that of its
    // end.
    if (!(flags & hlstmfHasMoniker)) ownLocationAt_ = body_.size() - in.left();
    location_ = readHyperlinkString(in);
  }
  if (flags & hlstmfHasGUID) readGuid(in, "error in reading HyperlinkObj");
  if (flags & hlstmfHasCreationTime) in.u64();
}

bool HLink::readMoniker(Cursor& in) {
  const Guid monikerClass = readGuid(in, "error in reading HyperlinkMoniker");
  if (monikerClass == urlMonikerClass) {
    readUrlMoniker(in);
  } else if (monikerClass == fileMonikerClass) {
    readFileMoniker(in);
  } else {
    return false;
  }
  return true;
}

void HLink::readUrlMoniker(Cursor& in) {
  const size_t length = in.u32();
  const size_t leftBefore = in.left();
  // The limit is in bytes although readUnits() counts units, so the null is what normally ends the
  // URL.
  moniker_ = readUnits(in, length);
  const size_t urlSize = leftBefore - in.left();
  // The stored length may or may not include the optional end. For a URL of 10 units `urlSize` is
  // 22, so 22 and 46 are accepted, and 0 or 24 bytes are skipped.
  if (length != urlSize && length != urlSize + urlExtraSize) throw cverror("error reading URLMoniker");
  in.skip(length - urlSize);
}

void HLink::readFileMoniker(Cursor& in) {
  in.u16();  // cAnti
  for (uint32_t ansiLength = in.u32(); ansiLength > 0; --ansiLength) {
    const uint8_t byte = in.u8();
    if (byte == 0) break;
    moniker_ += static_cast<char>(byte);
  }
  in.skip(fileGapSize);
  const size_t cbUnicodePathSize = in.u32();
  // Without a Unicode path the 8-bit one read above stays, and url() decodes it with the book's
  // context; otherwise it is replaced below.
  monikerIsAnsi_ = cbUnicodePathSize == 0;
  if (monikerIsAnsi_) return;
  in.skip(unicodePathHeaderSize);
  // The size includes the 6 bytes just skipped: 26 gives (26 - 6) / 2 = 10 units. A size below 6
  // is raised to 6 and gives none, where the subtraction would wrap around.
  moniker_ = readUnits(in, (std::max(cbUnicodePathSize, unicodePathHeaderSize) - unicodePathHeaderSize) / 2);
}

std::string HLink::url(BookContext& context) const {
  std::string text = monikerIsAnsi_ ? context.text(moniker_.c_str()) : moniker_;
  // A place in this book has no moniker and comes back without "#".
  if (!text.empty() && !location_.empty()) text += '#';
  return text + location_;
}

std::optional<HLink> HLink::renamedSheet(std::string_view from, std::string_view to) const {
  if (!ownLocationAt_) return std::nullopt;
  return withLocation(renameSheetInLocation(location_, from, to));
}

std::optional<HLink> HLink::deletedSheet(std::string_view name) const {
  if (!ownLocationAt_) return std::nullopt;
  // A link leads to one sheet, so a range of sheets with that end is no place either.
  const std::string gone[] = {std::string(name)};
  return withLocation(deleteSheetsInLocation(location_, gone, {true}));
}

std::optional<HLink> HLink::withLocation(std::string location) const {
  if (location == location_) return std::nullopt;
  // The old hyperlinkString: a count of 16-bit units, and the units.
  Cursor count(ByteView(body_).subspan(*ownLocationAt_), nullptr);
  // For a count of 10 at offset 38 the old string ends at 38 + 4 + 20 = 62.
  const size_t oldEnd = *ownLocationAt_ + sizeof(uint32_t) + 2 * size_t{count.u32()};
  HLink renamed = *this;
  renamed.body_.assign(body_.begin(), body_.begin() + static_cast<ptrdiff_t>(*ownLocationAt_));
  ByteWriter out(renamed.body_);
  writeHyperlinkString(out, location);
  // Whatever lies behind the location is kept. The limit guards against a count that reaches past
  // the end of the body.
  out.bytes(ByteView(body_).subspan(std::min(oldEnd, body_.size())));
  if (renamed.body_.size() > maxBodySize) throw cverror(messages::stringTooLong);
  // `ownLocationAt_` remains right in the copy, since the bytes in front of it are the same.
  renamed.location_ = std::move(location);
  return renamed;
}

void HLink::write(XlsWriter& xls) const {
  xls.record(RecordId::HLink).bytes(body_);
  writeAll(xls, tooltip_);
}

}  // namespace celvo::biff

#pragma once

#include <optional>
#include <string>

#include "common/book_context.h"
#include "common/cell_range.h"
#include "storage/biff.h"

namespace celvo::biff {

/// A hyperlink, [MS-XLS] 2.4.140, with the tooltip that follows it. A link never changes, so it keeps its stored bytes
/// whole and picks out only what is reported: the range, the moniker's text and the location.
class HLink {
 public:
  /// A link to a URL or a file, to a place in this book ("Sheet2!A1"), or to both ("file.xls#Sheet2!A1"). Throws
  /// "string is too long" when it does not fit in one record.
  HLink(const CellRange& range, std::string_view url);

  explicit HLink(const Record& record);

  const CellRange& range() const { return range_; }

  /// The moniker's text and the location, joined by "#". A path stored in 8 bits is decoded like a caller's text.
  std::string url(BookContext& context) const;

  void write(XlsWriter& xls) const;

  /// The link with the sheet `from` called `to` in its location, when it leads to that sheet of this book; nothing
  /// when it does not. Throws "string is too long" when the new location does not fit.
  std::optional<HLink> renamedSheet(std::string_view from, std::string_view to) const;
  /// The same with "#REF!" for a prefix that names the sheet `name`, which is being deleted.
  std::optional<HLink> deletedSheet(std::string_view name) const;

 private:
  /// The link with a new location of its own, or nothing when it is the old one.
  std::optional<HLink> withLocation(std::string location) const;
  void readHyperlinkObj(Cursor& in);

  /// False for a class of moniker whose size is unknown, which hides whatever follows it.
  bool readMoniker(Cursor& in);
  void readUrlMoniker(Cursor& in);
  void readFileMoniker(Cursor& in);

  Bytes body_;
  std::vector<Biff> tooltip_;
  CellRange range_;
  std::string moniker_;
  std::string location_;
  /// Where the location's hyperlinkString begins in `body_`, when the link has one and no moniker: a location behind a
  /// moniker is a place in the moniker's file.
  std::optional<size_t> ownLocationAt_;
  bool monikerIsAnsi_ = false;
};

}  // namespace celvo::biff

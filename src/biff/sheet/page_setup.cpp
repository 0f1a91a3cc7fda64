/*
 * Stores a sheet's print settings and converts them from and to their records. Records may arrive
 * in any order, but `write` puts them out in a fixed one. Values set by callers are checked before
 * they are stored, so a call that throws changes nothing. Optional members keep apart what was
 * given from what was not: a margin without a value reads as a default and is not written.
 */
#include "biff/sheet/page_setup.h"

#include <cmath>

#include "common/error.h"
#include "common/text_limits.h"
#include "storage/biff.h"

namespace celvo::biff {
namespace {

constexpr double defaultSideMargin = 0.75;
constexpr double defaultEndMargin = 1.0;
// Margins are indexed by their distance from this record id, so `Margin` must keep the order of
// the ids: LeftMargin is 38 and BottomMargin 41, which gives index 3.
constexpr auto firstMarginId = static_cast<size_t>(RecordId::LeftMargin);

/// A margin, also that of a header or footer, is at least 0 and less than 49 inches ([MS-XLS] LeftMargin and Setup);
/// other readers take no other value as it stands.
constexpr double marginLimit = 49;

double checkedMargin(double inches) {
  // NaN needs this test of its own, as both comparisons below are false for it.
  if (!std::isfinite(inches)) throw cverror(messages::notFinite);
  if (inches < 0 || inches >= marginLimit) throw cverror(messages::marginOutOfRange);
  return inches;
}

void setText(std::optional<XLUnicodeString>& target, std::string_view text) {
  // Checked first, so that a text that is too long leaves the old one in place.
  checkUnits(text, maxHeaderFooter);
  target.emplace(text);
}

void readText(std::optional<XLUnicodeString>& target, const Record& record, const CodePage* biff5) {
  target.reset();
  // A record without a body means that there is no text; `writeText` writes just such a record in
  // that case.
  if (record.size() == 0) return;
  Cursor in = record.continued();
  target.emplace().read(in, biff5, biff5 != nullptr);
}

void writeText(XlsWriter& xls, RecordId id, const std::optional<XLUnicodeString>& text) {
  xls.record(id);
  if (text) text->write(xls);
}

}  // namespace

void PageSetup::setHeader(const std::optional<std::string>& text, double margin) {
  checkedMargin(margin);
  // An empty string still replaces the old text; only a missing one keeps it.
  if (text) setText(header_, *text);
  setup_.numHdr = margin;
}

void PageSetup::setFooter(const std::optional<std::string>& text, double margin) {
  checkedMargin(margin);
  if (text) setText(footer_, *text);
  setup_.numFtr = margin;
}

void PageSetup::setMargin(Margin side, double inches) { margins_[static_cast<size_t>(side)] = checkedMargin(inches); }

double PageSetup::margin(Margin side) const {
  const bool atSide = side == Margin::left || side == Margin::right;
  return margins_[static_cast<size_t>(side)].value_or(atSide ? defaultSideMargin : defaultEndMargin);
}

bool PageSetup::read(const Record& record, const CodePage* biff5) {
  switch (record.id) {
    case RecordId::Header:
      readText(header_, record, biff5);
      return true;
    case RecordId::Footer:
      readText(footer_, record, biff5);
      return true;
    case RecordId::HCenter:
      hCenter_ = record.body("HCenter", 2).u16();
      return true;
    case RecordId::VCenter:
      vCenter_ = record.body("VCenter", 2).u16();
      return true;
    case RecordId::LeftMargin:
    case RecordId::RightMargin:
    case RecordId::TopMargin:
    case RecordId::BottomMargin:
      margins_[static_cast<size_t>(record.id) - firstMarginId] = record.body("Margin", 8).f64();
      return true;
    case RecordId::Pls:
      readPls(record);
      return true;
    case RecordId::Setup:
      setup_.read(record);
      return true;
    default:
      return false;
  }
}

void PageSetup::readPls(const Record& record) {
  pls_.clear();
  // Takes all PLS records that follow directly in one call, moving the reader past them. Handled
  // in separate calls, each would clear the settings of the one before.
  for (std::optional next = record; next; next = record.reader->nextIf(RecordId::Pls)) {
    next->body("Pls").u16();
    pls_.push_back(joinContinued(*next));
  }
}

void PageSetup::write(XlsWriter& xls) const {
  writeText(xls, RecordId::Header, header_);
  writeText(xls, RecordId::Footer, footer_);
  xls.record(RecordId::HCenter).u16(hCenter_);
  xls.record(RecordId::VCenter).u16(vCenter_);
  for (size_t side = 0; side < margins_.size(); ++side) {
    // Margins that were neither loaded nor set get no record, so a save does not turn defaults
    // into explicit values.
    if (margins_[side]) xls.record(static_cast<RecordId>(firstMarginId + side)).f64(*margins_[side]);
  }
  for (const Bytes& settings : pls_) xls.record(RecordId::Pls).bytes(settings);
  setup_.write(xls);
}

}  // namespace celvo::biff

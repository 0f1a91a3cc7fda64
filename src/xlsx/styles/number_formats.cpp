/*
 * Keeps the custom number formats of a stylesheet findable by id and by code, and hands out free
 * ids. The constructor indexes the list and counts the ids that differential formats use; later
 * changes go through `enter`, `assign` and `release`, which keep the indexes and counts in step
 * with the elements.
 */
#include "xlsx/styles/number_formats.h"

#include <algorithm>

#include "common/error.h"
#include "common/text_limits.h"

namespace celvo::xlsx {
namespace {

using ooxml::Element;

// Both ends are included, which leaves 227 ids for added codes.
constexpr uint32_t firstAddedId = 166;
constexpr uint32_t lastAddedId = 392;

std::optional<uint32_t> idOf(Element numFmt) { return numFmt.find<uint32_t>("numFmtId"); }

}  // namespace

NumberFormats::NumberFormats(Element styleSheet, const StyleList& dxfs) : list_(styleSheet, "numFmts", "numFmt") {
  for (const Element numFmt : list_.entries()) enter(numFmt);
  for (const Element dxf : dxfs.entries()) {
    if (const auto id = idOf(dxf.child("numFmt"))) ++differentialUses_[*id];
  }
}

std::optional<std::string_view> NumberFormats::customNumFormat(int id) const {
  const auto found = codeOfId_.find(static_cast<uint32_t>(id));
  return found == codeOfId_.end() ? std::nullopt : std::optional(found->second);
}

int NumberFormats::addCustomNumFormat(std::string_view code) {
  if (const auto found = idOfCode_.find(code); found != idOfCode_.end()) return static_cast<int>(found->second);
  uint32_t id = firstAddedId;
  while (id <= lastAddedId && isTaken(id)) ++id;
  if (id > lastAddedId) throw cverror(messages::tooManyNumberFormats);
  enter(list_.appendCounted().set("numFmtId", id).setXstring("formatCode", code));
  return static_cast<int>(id);
}

int NumberFormats::addCheckedNumFormat(std::string_view code) {
  if (!idOfCode_.contains(code)) checkUnits(code, maxNumberFormat);
  return addCustomNumFormat(code);
}

// Custom ids below `takenBelow_` are all taken, so the search resumes there. With 164 and 165
// taken it returns 166, and again 166 until that id is put to use.
uint32_t NumberFormats::getNumFmtId() {
  while (isTaken(takenBelow_)) ++takenBelow_;
  return takenBelow_;
}

void NumberFormats::assign(Element dxf, uint32_t id, std::string_view code) {
  const auto previousId = idOf(dxf.child("numFmt"));
  // Counted before the old id is released: assigning the same id again goes from 1 to 2 to 1 and
  // never drops the entry.
  ++differentialUses_[id];
  dxf.ensure("numFmt").set("numFmtId", id).setXstring("formatCode", code);
  if (previousId) release(*previousId);
}

void NumberFormats::enter(Element numFmt) {
  const auto id = idOf(numFmt);
  if (!id) return;
  // A deque does not move its strings when it grows, so the views in both maps stay valid.
  // `emplace` keeps the first entry for a repeated id or code.
  const std::string_view code = codes_.emplace_back(numFmt.getXstring("formatCode"));
  codeOfId_.emplace(*id, code);
  idOfCode_.emplace(code, *id);
}

void NumberFormats::release(uint32_t differentialId) {
  if (--differentialUses_[differentialId] > 0) return;
  differentialUses_.erase(differentialId);
  // A built-in id must not pull the search below 164.
  if (differentialId >= firstCustomNumFormat) takenBelow_ = std::min(takenBelow_, differentialId);
}

}  // namespace celvo::xlsx

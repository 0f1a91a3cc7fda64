/*
 * Keeps four protection records in optional slots that fill independently: a loaded record lands
 * in the slot of its id, and a setter creates the slot that it needs. Writing goes through the
 * filled slots in a fixed order, whatever order they were read in.
 */
#include "biff/sheet/sheet_protection.h"

namespace celvo::biff {

void SheetProtection::setProtect(bool protect, std::optional<uint16_t> verifier) {
  // Unlocking fills the slots too, so the three records are then written with the flag off.
  protect_.emplace().setProtect(protect);
  setObjProtect(protect);
  setScenarioProtect(protect);
  if (verifier) password_ = Password{*verifier};
}

bool SheetProtection::read(const Record& record) {
  switch (record.id) {
    case RecordId::Protect:
      protect_.emplace().read(record);
      return true;
    case RecordId::ScenarioProtect:
      scenarioProtect_.emplace().read(record);
      return true;
    case RecordId::ObjProtect:
      objProtect_.emplace().read(record);
      return true;
    case RecordId::Password:
      password_.emplace().read(record);
      return true;
    default:
      return false;
  }
}

void SheetProtection::write(XlsWriter& xls) const {
  if (protect_) protect_->write(xls);
  if (scenarioProtect_) scenarioProtect_->write(xls);
  if (objProtect_) objProtect_->write(xls);
  if (password_) password_->write(xls);
}

}  // namespace celvo::biff

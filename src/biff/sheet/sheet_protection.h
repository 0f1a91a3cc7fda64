#pragma once

#include <optional>

#include "biff/records/protection.h"

namespace celvo::biff {

/// A sheet's protection records. Each is written once it was set or loaded.
class SheetProtection {
 public:
  bool protect() const { return protect_ && protect_->protect(); }

  /// Locks or unlocks the cells, the objects and the scenarios. Without a new verifier the old password stays.
  void setProtect(bool protect, std::optional<uint16_t> verifier);

  void setObjProtect(bool protect) { objProtect_.emplace().setProtect(protect); }
  void setScenarioProtect(bool protect) { scenarioProtect_.emplace().setProtect(protect); }

  /// Takes a protection record; false for any other.
  bool read(const Record& record);
  void write(XlsWriter& xls) const;

 private:
  std::optional<Protect> protect_;
  std::optional<ScenarioProtect> scenarioProtect_;
  std::optional<ObjProtect> objProtect_;
  std::optional<Password> password_;
};

}  // namespace celvo::biff

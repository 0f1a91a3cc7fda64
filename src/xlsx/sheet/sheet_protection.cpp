/*
 * Writes the protection flags, the action locks and the password verifier as attributes of one
 * element. `setProtect` creates that element when needed and leaves alone whatever its arguments
 * do not cover.
 */
#include "xlsx/sheet/sheet_protection.h"

#include <string>

namespace celvo::xlsx {
namespace {

/// An attribute that locks an action when it is true.
struct Lock {
  std::string_view name;
  bool byDefault;
};

/// In the order of the bits of `EnhancedProtection`.
constexpr Lock locks[] = {
    {"objects", false},      {"scenarios", false},    {"formatCells", true},          {"formatColumns", true},
    {"formatRows", true},    {"insertColumns", true}, {"insertRows", true},           {"insertHyperlinks", true},
    {"deleteColumns", true}, {"deleteRows", true},    {"selectLockedCells", false},   {"sort", true},
    {"autoFilter", true},    {"pivotTables", true},   {"selectUnlockedCells", false},
};

std::string_view word(bool value) { return value ? "true" : "false"; }

void setLocks(ooxml::Element protection, int allowed) {
  for (const auto& [name, byDefault] : locks) {
    // A set bit allows the action, so the attribute holds the opposite, and is written only where
    // it differs from its default. With `allowed` 4, `formatCells` becomes "false" and `objects`
    // becomes "true".
    const bool locked = !(allowed & 1);
    locked == byDefault ? protection.unset(name) : protection.set(name, word(locked));
    allowed >>= 1;
  }
}

void setPassword(ooxml::Element protection, uint16_t verifier) {
  std::string digits;
  // Gives four digits, high ones first and with leading zeros: 0x0A3F becomes "0A3F".
  for (int shift = 12; shift >= 0; shift -= 4) digits += "0123456789ABCDEF"[verifier >> shift & 0xF];
  protection.set("password", digits);
  // The attributes of a hashed password would otherwise stay beside the new verifier and
  // contradict it.
  for (const std::string_view name : {"algorithmName", "hashValue", "saltValue", "spinCount"}) protection.unset(name);
}

}  // namespace

void SheetProtection::setProtect(bool protect, std::optional<uint16_t> verifier, int allowed) const {
  if (!protect && !worksheet_.child("sheetProtection")) return;
  const ooxml::Element protection = worksheet_.ensure("sheetProtection");
  if (verifier) setPassword(protection, *verifier);
  for (const std::string_view name : {"sheet", "objects", "scenarios"}) protection.set(name, word(protect));
  // Comes last because the two lowest bits overrule the `objects` and `scenarios` just written.
  if (allowed >= 0) setLocks(protection, allowed);
}

}  // namespace celvo::xlsx

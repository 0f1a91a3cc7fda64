#pragma once

#include <cstddef>
#include <cstdint>

namespace celvo::formula {

/// Ids of formula tokens ([MS-XLS] 2.5.198.25). Those from `array` on exist in three classes and are listed in the
/// reference class.
enum class Ptg : uint8_t {
  exp = 0x01,
  tbl = 0x02,
  add = 0x03,
  sub = 0x04,
  mul = 0x05,
  div = 0x06,
  power = 0x07,
  concat = 0x08,
  lt = 0x09,
  le = 0x0A,
  eq = 0x0B,
  ge = 0x0C,
  gt = 0x0D,
  ne = 0x0E,
  unionOf = 0x10,
  range = 0x11,
  uplus = 0x12,
  uminus = 0x13,
  percent = 0x14,
  paren = 0x15,
  missArg = 0x16,
  str = 0x17,
  extended = 0x18,
  attr = 0x19,
  err = 0x1C,
  boolean = 0x1D,
  integer = 0x1E,
  num = 0x1F,
  array = 0x20,
  func = 0x21,
  funcVar = 0x22,
  name = 0x23,
  ref = 0x24,
  area = 0x25,
  memArea = 0x26,
  memErr = 0x27,
  memNoMem = 0x28,
  memFunc = 0x29,
  refErr = 0x2A,
  areaErr = 0x2B,
  refN = 0x2C,
  areaN = 0x2D,
  nameX = 0x39,
  ref3d = 0x3A,
  area3d = 0x3B,
  refErr3d = 0x3C,
  areaErr3d = 0x3D,
};

/// How an operand is handed to its consumer: bits 5 and 6 of the token id.
enum class PtgClass : uint8_t { reference = 0x20, value = 0x40, array = 0x60 };

/// The byte after `Ptg::attr`.
enum class PtgAttr : uint8_t {
  semi = 0x01,
  ifJump = 0x02,
  choose = 0x04,
  goTo = 0x08,
  sum = 0x10,
  baxcel = 0x20,
  baxcelSemi = 0x21,
  space = 0x40,
  spaceSemi = 0x41,
};

inline constexpr size_t ref3dSize = 7;
inline constexpr size_t area3dSize = 11;

constexpr uint8_t idOf(Ptg ptg) { return static_cast<uint8_t>(ptg); }

constexpr uint8_t idOf(Ptg ptg, PtgClass ptgClass) { return (idOf(ptg) & 0x1F) | static_cast<uint8_t>(ptgClass); }

/// The kind of token that an id stands for, whatever its class.
constexpr Ptg ptgOf(uint8_t id) { return static_cast<Ptg>(id >= 0x40 && id < 0x80 ? (id & 0x1F) | 0x20 : id); }

constexpr PtgClass classOf(uint8_t id) { return static_cast<PtgClass>(id & 0x60); }

/// Whether the token begins with an index into the external-sheet list.
constexpr bool hasXti(Ptg ptg) { return ptg >= Ptg::nameX && ptg <= Ptg::areaErr3d; }

}  // namespace celvo::formula

#pragma once

#include "biff/records/font.h"

namespace celvo::biff {

/// The position of the format that a cell has when it was given none.
inline constexpr uint16_t defaultCellFormat = 15;

/// A cell format or the format of a style, [MS-XLS] 2.4.353. Its properties are the bit fields of `xf`, below.
struct XF {
  /// Where a property lies, and the flag that tells that its group differs from the parent style's.
  struct Field {
    uint32_t XF::*word;
    int shift;
    int width;
    uint32_t attribute;

    constexpr uint32_t mask() const { return ((uint32_t{1} << width) - 1) << shift; }
  };

  /// Values of `protection`.
  static constexpr uint32_t lockedStyle = 0xFFF5;
  static constexpr uint32_t lockedCell = 0x0001;

  /// The attribute flags, in `alignment`.
  static constexpr uint32_t fAtrNum = 1U << 26;
  static constexpr uint32_t fAtrFnt = 1U << 27;
  static constexpr uint32_t fAtrAlc = 1U << 28;
  static constexpr uint32_t fAtrBdr = 1U << 29;
  static constexpr uint32_t fAtrPat = 1U << 30;
  static constexpr uint32_t fAtrProt = 1U << 31;

  FontIndex fontIndex;
  uint16_t formatIndex = 0;
  uint32_t protection = lockedStyle;
  uint32_t alignment = 0x00000020;  ///< At the bottom.
  uint32_t border1 = 0x20400000;    ///< No lines, in the default colour.
  uint32_t border2 = 0x00002040;
  uint32_t pattern = 0x20C0;  ///< The default foreground and background.

  int get(const Field& field) const { return static_cast<int>((this->*field.word & field.mask()) >> field.shift); }

  /// Stores as many of the low bits of `value` as the field holds.
  void set(const Field& field, int value);

  void setFont(size_t position);
  void setNumFormat(int id);
  /// One beyond what `cIndent` holds is kept as the largest, and a negative one changes nothing.
  void setIndent(int indent);

  /// A BIFF8 body may end after any field; a BIFF5 body is converted.
  void read(const Record& record, bool biff5);
  void write(XlsWriter& xls) const;
};

namespace xf {

inline constexpr XF::Field fLocked{&XF::protection, 0, 1, XF::fAtrProt};
inline constexpr XF::Field fHidden{&XF::protection, 1, 1, XF::fAtrProt};
inline constexpr XF::Field fStyle{&XF::protection, 2, 1, 0};
/// The style format that a cell format is based on.
inline constexpr XF::Field ixfParent{&XF::protection, 4, 12, 0};
inline constexpr XF::Field alc{&XF::alignment, 0, 3, XF::fAtrAlc};
inline constexpr XF::Field fWrap{&XF::alignment, 3, 1, XF::fAtrAlc};
inline constexpr XF::Field alcV{&XF::alignment, 4, 3, XF::fAtrAlc};
inline constexpr XF::Field trot{&XF::alignment, 8, 8, XF::fAtrAlc};
inline constexpr XF::Field cIndent{&XF::alignment, 16, 4, XF::fAtrAlc};
inline constexpr XF::Field fShrinkToFit{&XF::alignment, 20, 1, XF::fAtrAlc};
inline constexpr XF::Field dgLeft{&XF::border1, 0, 4, XF::fAtrBdr};
inline constexpr XF::Field dgRight{&XF::border1, 4, 4, XF::fAtrBdr};
inline constexpr XF::Field dgTop{&XF::border1, 8, 4, XF::fAtrBdr};
inline constexpr XF::Field dgBottom{&XF::border1, 12, 4, XF::fAtrBdr};
inline constexpr XF::Field icvLeft{&XF::border1, 16, 7, XF::fAtrBdr};
inline constexpr XF::Field icvRight{&XF::border1, 23, 7, XF::fAtrBdr};
inline constexpr XF::Field grbitDiag{&XF::border1, 30, 2, XF::fAtrBdr};
inline constexpr XF::Field icvTop{&XF::border2, 0, 7, XF::fAtrBdr};
inline constexpr XF::Field icvBottom{&XF::border2, 7, 7, XF::fAtrBdr};
inline constexpr XF::Field icvDiag{&XF::border2, 14, 7, XF::fAtrBdr};
inline constexpr XF::Field dgDiag{&XF::border2, 21, 4, XF::fAtrBdr};
inline constexpr XF::Field fls{&XF::border2, 26, 6, XF::fAtrPat};
inline constexpr XF::Field icvFore{&XF::pattern, 0, 7, XF::fAtrPat};
inline constexpr XF::Field icvBack{&XF::pattern, 7, 7, XF::fAtrPat};

/// The `ixfParent` of a style format, which has no parent.
inline constexpr int noParent = 0xFFF;

/// The value of `trot` for letters that stand one above the other.
inline constexpr int stackedText = 255;

constexpr bool isRotation(int value) { return (value >= 0 && value <= 180) || value == stackedText; }

}  // namespace xf
}  // namespace celvo::biff

#pragma once

#include <bitset>
#include <functional>
#include <vector>

#include "common/default_palette.h"
#include "storage/xls_reader.h"
#include "storage/xls_writer.h"

namespace celvo::biff {

/// [MS-XLS] 2.5.177.
struct LongRGB {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t reserved = 0;
};

/// The colours behind the indexes 8 to 63 that fonts and formats store, [MS-XLS] 2.4.188.
class Palette {
 public:
  static constexpr size_t entryCount = defaultPalette.size();

  /// A mark for each entry.
  using Entries = std::bitset<entryCount>;

  /// The default colours.
  Palette();

  /// The index of the entry that has this colour. When there is none, the colour replaces one that has not been handed
  /// out before, and if possible one that is not `inUse`.
  int addRGB(int red, int green, int blue, const std::function<Entries()>& inUse);

  /// Throws `std::out_of_range` for an index without an entry.
  LongRGB getRGB(int index) const { return colors_.at(static_cast<size_t>(int64_t{index} - firstPaletteIndex)); }

  void read(const Record& record);

  /// Writes nothing for the default palette, unless it was read or has handed out a colour.
  void write(XlsWriter& xls) const;

 private:
  size_t editableCount() const { return std::min(colors_.size(), entryCount); }
  size_t freeEntry(const Entries& inUse) const;

  std::vector<LongRGB> colors_;
  Entries assigned_;
  bool loaded_ = false;
};

}  // namespace celvo::biff

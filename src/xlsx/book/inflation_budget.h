#pragma once

#include <cstdint>
#include <functional>

#include "ooxml/byte_stream.h"
#include "xlsx/book/part_factory.h"
#include "xlsx/package/zip_reader.h"

namespace celvo::xlsx {

/// Keeps a small package from becoming a huge one in memory. Real parts shrink by a factor of 5 to 30, a ZIP bomb by
/// 1000 or more. Each entry may hold bytes and markup in proportion to its compressed size; what goes beyond that comes
/// out of allowances for the whole package, and exhausting one throws "incorrect file size in archive".
class InflationBudget {
 public:
  using Consumer = std::function<void(ooxml::ByteSource&)>;

  /// Charges the entry's bytes, and returns a consumer that charges its markup as that passes to `consume`, which must
  /// outlive it.
  Consumer admit(const ZipEntry& entry, XGenerator::Form form, const Consumer& consume);

 private:
  std::int64_t bytesLeft_ = std::int64_t{192} << 20;
  /// Elements and attributes, each of which takes up to about 100 bytes.
  std::int64_t marksLeft_ = 3'000'000;
};

}  // namespace celvo::xlsx

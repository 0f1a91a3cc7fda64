#pragma once

#include <functional>
#include <span>

#include "biff/records/kept_records.h"

namespace celvo::biff {

/// The records of a sheet that no class models.
class RawRecords : public KeptRecords {
 public:
  /// Keeps a record with all that belongs to it: its continuations, the substream that it opens, or the rest of a
  /// custom view.
  void read(const Record& record);

  /// Lets `rewrite` change the operands of the tokens of the data validations and conditional formats.
  void rewriteTokens(const std::function<bool(std::span<uint8_t>)>& rewrite);

  /// Drops the auto-filter's records, for a filter that has lost its range.
  void removeFilter() noexcept;

  /// The cells of a macro sheet are among these records. `visit` may change the index.
  void forEachSharedString(const std::function<void(uint32_t&)>& visit);
};

}  // namespace celvo::biff

#pragma once

#include <functional>
#include <span>

#include "biff/records/kept_records.h"

namespace celvo::biff {

/// Changes operands of BIFF8 formula tokens where they lie, and returns whether it changed any; sizes stay.
using TokenRewrite = std::function<bool(std::span<uint8_t>)>;

/// Lets `rewrite` change the tokens of a kept record that holds formulas: a data validation, a conditional format of
/// either kind or the source of a chart's data.
void rewriteTokens(Biff& record, const TokenRewrite& rewrite);

/// The records of a sheet that no class models.
class RawRecords : public KeptRecords {
 public:
  /// Keeps a record with all that belongs to it: its continuations, the substream that it opens, or the rest of a
  /// custom view.
  void read(const Record& record);

  /// The same for each kept record, those of a chart sheet's charts too.
  void rewriteTokens(const TokenRewrite& rewrite);

  /// Drops the auto-filter's records, for a filter that has lost its range.
  void removeFilter() noexcept;

  /// The cells of a macro sheet are among these records. `visit` may change the index.
  void forEachSharedString(const std::function<void(uint32_t&)>& visit);
};

}  // namespace celvo::biff

// A compound file, or a bare record stream that gets a sound one around it so that mutations reach the records.

#include "harness.h"
#include "mutation.h"
#include "record_list.h"

using namespace celvo;
using namespace celvo::test;

namespace {

bool isCompoundFile(std::string_view input) { return input.starts_with("\xD0\xCF"); }

}  // namespace

/// Drops, copies or changes one record. Each kind of record has the same chance, however many there are of it.
std::string celvo::test::mutant(std::string_view input, Dice& dice) {
  Records records = splitRecords(input);
  if (isCompoundFile(input) || records.empty()) return mutated(input, 0);
  const std::size_t salt = dice.roll(1U << 30) | 1;
  const auto rank = [&](const Biff& record) { return (static_cast<std::size_t>(record.id) + 1) * salt % 65521; };
  const RecordId id = std::ranges::min_element(records, {}, rank)->id;
  auto chosen = records.begin() + dice.roll(records.size());
  while (chosen->id != id) {
    if (++chosen == records.end()) chosen = records.begin();
  }
  switch (dice.roll(10)) {
    case 0:
      records.erase(chosen);
      break;
    case 1:
      records.insert(records.begin() + dice.roll(records.size()), Biff(*chosen));
      break;
    default:
      const std::string body = mutated(asChars(chosen->data), dice.roll(4) == 0 ? 16 : 0);
      chosen->data.assign(body.begin(), body.end());
  }
  return joinRecords(records);
}

void fuzz(std::string_view input) {
  if (isCompoundFile(input)) return loadReadAndSave(Family::xls, input);
  loadReadAndSave(Family::xls, fileOfRecords(splitRecords(input)));
}

/*
 * Charges an entry in two stages. `admit` takes the stated size beyond the free share from the
 * byte allowance before anything is inflated, and where markup matters it wraps the consumer in a
 * `MarkupMeter`, which counts as the bytes stream past. Both allowances run down over all entries
 * of one budget, so earlier parts leave less for later ones.
 */
#include "xlsx/book/inflation_budget.h"

#include <algorithm>

#include "common/error.h"
#include "xlsx/package/package_errors.h"

namespace celvo::xlsx {
namespace {

using XGenerator::Form;

/// What each compressed byte may become without a charge.
constexpr std::uint64_t usualBytes = 100;
constexpr std::uint64_t usualMarks = 8;
constexpr std::uint64_t shortestMark = sizeof "<a/>" - 1;

/// Parsing holds a text several times over.
std::uint64_t weightOf(Form form) { return form == Form::tree ? 8 : form == Form::raw ? 1 : 3; }

// Compares before subtracting, so `left` never drops below zero and the cast stays valid.
void charge(std::int64_t& left, std::uint64_t amount) {
  if (amount > static_cast<std::uint64_t>(left)) throw cverror(messages::wrongEntrySize);
  left -= static_cast<std::int64_t>(amount);
}

class MarkupMeter final : public ooxml::ByteSource {
 public:
  MarkupMeter(ooxml::ByteSource& source, std::uint64_t freeMarks, std::int64_t& marksLeft)
      : source_(source), freeMarks_(freeMarks), marksLeft_(marksLeft) {}

  size_t read(char* buffer, size_t capacity) override {
    const size_t size = source_.read(buffer, capacity);
    std::uint64_t marks = 0;
    for (size_t i = 0; i < size; ++i) {
      // Closing tags are free. A `<` that ends the buffer counts, since its next byte is not known
      // yet.
      marks += buffer[i] == '=' || (buffer[i] == '<' && (i + 1 == size || buffer[i + 1] != '/'));
    }
    const std::uint64_t free = std::min(marks, freeMarks_);
    freeMarks_ -= free;
    charge(marksLeft_, marks - free);
    return size;
  }

 private:
  ooxml::ByteSource& source_;
  std::uint64_t freeMarks_;
  std::int64_t& marksLeft_;
};

}  // namespace

InflationBudget::Consumer InflationBudget::admit(const ZipEntry& entry, Form form, const Consumer& consume) {
  const std::uint64_t excess = entry.size - std::min(entry.size, entry.compressedSize * usualBytes);
  // A tree of 150,000 bytes from 1,000 compressed ones exceeds its share by 50,000 and costs
  // 400,000. The cap keeps the product from wrapping and still exceeds the whole allowance.
  charge(bytesLeft_, std::min<std::uint64_t>(excess, INT32_MAX) * weightOf(form));

  const std::uint64_t freeMarks = entry.compressedSize * usualMarks;
  // With 1,000 compressed bytes, 8,000 marks are free, so an entry of up to 32,003 bytes goes
  // unmetered.
  if (form == Form::raw || entry.size / shortestMark <= freeMarks) return std::cref(consume);
  return [this, freeMarks, &consume](ooxml::ByteSource& source) {
    MarkupMeter meter(source, freeMarks, marksLeft_);
    consume(meter);
  };
}

}  // namespace celvo::xlsx

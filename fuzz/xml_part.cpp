// A ZIP archive, or one part that is put into a sound package so that no checksum stops the fuzzer.

#include "harness.h"
#include "mutation.h"

using namespace celvo::test;

namespace {

// Values at and just past limits: 16384 columns, 1048576 rows, the ends of the 32-bit integers,
// the last cell XFD1048576, and a reversed range.
constexpr const char* edgeValues[] = {"",        "0",          "-1",          "1",     "16384",           "1048576",
                                      "1048577", "2147483647", "-2147483648", "1e308", "4294967295",      "NaN",
                                      "A0",      "XFD1048576", "B2:A1",       "A:A",   "A1:XFD1048576",   "..",
                                      "/",       "rId1",       "_xD800_",     "&#0;",  "/xl/workbook.xml"};

// Empty input counts as an archive, which keeps mutant() from rolling below 0 and fuzz() from
// reading a first byte that is not there.
bool isArchive(std::string_view input) { return input.empty() || input.starts_with("PK"); }

/// From the first `open` at or after `at` through the next `close`; empty without either.
std::string_view nextSpan(std::string_view text, std::size_t at, std::string_view open, std::string_view close) {
  const std::size_t first = text.find(open, at);
  // The search for the end starts behind the opening text, or the quotation mark of =" would close
  // its own span.
  const std::size_t last = first == text.npos ? first : text.find(close, first + open.size());
  return last == text.npos ? std::string_view() : text.substr(first, last + close.size() - first);
}

std::string_view nextElement(std::string_view text, std::size_t at) {
  const std::string_view tag = nextSpan(text, at, "<", ">");
  if (tag.empty() || tag.ends_with("/>")) return tag;
  // For <c r="A1"> the name is "c", so the span runs through the next </c>, even that of a nested
  // element of the same name. A closing tag finds no match and gives an empty span.
  return nextSpan(text, at, "<", "</" + std::string(tag.substr(1, tag.find_first_of(" >") - 1)) + ">");
}

}  // namespace

/// Changes an attribute's value or an element's text, or drops, doubles or copies an element.
std::string celvo::test::mutant(std::string_view input, Dice& dice) {
  if (isArchive(input)) return mutated(input, 0);
  const std::size_t at = dice.roll(input.size());
  std::string result(input);
  if (dice.roll(3) == 0) {
    const std::string_view element = nextElement(input, at);
    if (element.empty()) return mutated(input, 16);
    const std::size_t start = element.data() - input.data();
    if (dice.roll(3) == 0) return result.erase(start, element.size());
    // Either doubles the element in place or copies it before another tag. The element's own "<"
    // lies at `start`, so the backward search always finds one.
    return result.insert(dice.roll(2) == 0 ? start : input.rfind('<', start + dice.roll(input.size())), element);
  }
  const std::string_view open = dice.roll(4) == 0 ? ">" : "=\"";
  const std::string_view span = nextSpan(input, at, open, open == ">" ? "<" : "\"");
  if (span.empty()) return mutated(input, 16);
  // Both closing texts are one character long, hence the 1: ="12" has 5 characters, less 2 and 1
  // leaves 12.
  const std::string_view value = span.substr(open.size(), span.size() - open.size() - 1);
  return result.replace(value.data() - input.data(), value.size(),
                        dice.roll(2) == 0 ? edgeValues[dice.roll(std::size(edgeValues))] : mutated(value, 24));
}

void fuzz(std::string_view input) {
  if (isArchive(input)) return loadReadAndSave(Family::xlsx, input);
  Parts parts = samplePackage();
  // The cast keeps bytes above 127 from turning negative, and the remainder makes every byte
  // valid: with 20 parts, 45 picks part 5.
  std::next(parts.begin(), static_cast<unsigned char>(input[0]) % parts.size())->second = input.substr(1);
  loadReadAndSave(Family::xlsx, zipped(parts));
}

/*
 * Decodes, encodes, measures, cuts and lower-cases UTF-8 that may be malformed or hold lone
 * surrogates. Most of it rests on two functions: `nextCodePoint` reads one character and moves the
 * caller's position, and `appendCodePoint` writes one, joining surrogate halves that arrive one
 * after the other. Decoding yields U+FFFD instead of failing and moves on by at least one byte, so
 * the loops over a text need no error path and do end. Case and name characters come from tables
 * of runs, searched by bisection.
 */
#include "common/unicode.h"

#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace celvo {
namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr char32_t firstLeadSurrogate = 0xD800;
constexpr char32_t firstTrailSurrogate = 0xDC00;
constexpr char32_t firstSupplementary = 0x10000;
constexpr char32_t lastCodePoint = 0x10FFFF;
constexpr std::size_t surrogateBytes = 3;

/// Every `step`th code point from `first` to `last` is a capital whose small letter lies `offset` further on.
struct CapitalRun {
  char32_t first;
  char32_t last;
  int step;
  int offset;
};

// Must be sorted and free of overlaps, because `toLower` bisects on `last`.
constexpr CapitalRun capitalRuns[] = {
#include "common/capital_runs.inc"
};

constexpr bool isContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }
constexpr bool isLeadSurrogate(char32_t c) { return c >= firstLeadSurrogate && c < firstTrailSurrogate; }
constexpr bool isTrailSurrogate(char32_t c) { return isSurrogate(c) && !isLeadSurrogate(c); }
constexpr std::size_t unitsOf(char32_t codePoint) { return codePoint >= firstSupplementary ? 2 : 1; }

// Works for weights that never exceed a character's bytes, which is why a text of at most `limit`
// bytes returns uncounted. `end` moves only after a character has fitted: with UTF-16 weights and
// limit 3, characters of 1, 2 and 4 bytes total 1, 2, then 4 units, so the first 3 bytes remain.
template <class Weight>
std::string_view cut(std::string_view text, std::size_t limit, Weight weightOf) {
  if (text.size() <= limit) return text;
  std::size_t end = 0;
  for (std::size_t position = 0, total = 0; position < text.size(); end = position) {
    total += weightOf(nextCodePoint(text, position));
    if (total > limit) break;
  }
  return text.substr(0, end);
}

template <class Unit>
std::string fromUnits(std::basic_string_view<Unit> units) {
  std::string text;
  text.reserve(units.size());
  for (const Unit unit : units) appendCodePoint(text, static_cast<char32_t>(unit));
  return text;
}

}  // namespace

// The library refuses surrogates, so a text with a lone one is invalid here although
// `nextCodePoint` decodes it.
bool isValidNonAsciiUtf8(std::string_view text) { return utf8::is_valid(text.begin(), text.end()); }

char32_t nextCodePoint(std::string_view text, std::size_t& position) {
  const auto lead = static_cast<unsigned char>(text[position++]);
  if (lead < 0x80) return lead;
  const std::size_t following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // Below 0xC2 are continuation bytes and leads of overlong forms; above 0xF4 everything passes
  // U+10FFFF. Only the lead has been stepped over, so decoding resumes at the very next byte.
  if (lead < 0xC2 || lead > 0xF4 || following > text.size() - position) return replacementCharacter;

  // The mask keeps the lead's payload: for E2 82 AC it is 0x0F, and the value grows from 2 to 0x82
  // to 0x20AC.
  char32_t codePoint = lead & (0x3FU >> following);
  for (const char byte : text.substr(position, following)) {
    if (!isContinuation(byte)) return replacementCharacter;
    codePoint = codePoint << 6 | (byte & 0x3FU);
  }
  // Indexed by the number of following bytes; a smaller value is an overlong form, such as E0 80
  // 80 for 0.
  constexpr char32_t smallest[] = {0, 0x80, 0x800, firstSupplementary};
  if (codePoint < smallest[following] || codePoint > lastCodePoint) return replacementCharacter;
  position += following;
  return codePoint;
}

void appendCodePoint(std::string& text, char32_t codePoint) {
  if (codePoint < 0x80) return text.push_back(static_cast<char>(codePoint));
  if (codePoint > lastCodePoint) throw utf8::invalid_code_point(codePoint);
  if (isTrailSurrogate(codePoint) && text.size() >= surrogateBytes) {
    std::size_t position = text.size() - surrogateBytes;
    if (const char32_t lead = nextCodePoint(text, position); isLeadSurrogate(lead)) {
      text.resize(text.size() - surrogateBytes);
      // D83D followed by DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600, written in place of the
      // lead's three bytes.
      codePoint = firstSupplementary + ((lead - firstLeadSurrogate) << 10) + (codePoint - firstTrailSurrogate);
    }
  }
  // The checked `append` would throw for a lone surrogate, which has to be kept; the range was
  // tested above.
  utf8::unchecked::append(codePoint, std::back_inserter(text));
}

std::size_t codePointCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t position = 0; position < text.size(); ++count) nextCodePoint(text, position);
  return count;
}

std::size_t utf16Length(std::string_view text) {
  if (isAscii(text)) return text.size();
  std::size_t length = 0;
  for (std::size_t position = 0; position < text.size();) length += unitsOf(nextCodePoint(text, position));
  return length;
}

std::string_view cutToCodePoints(std::string_view text, std::size_t count) {
  return cut(text, count, [](char32_t) { return 1U; });
}

std::string_view cutToUtf16Units(std::string_view text, std::size_t count) { return cut(text, count, unitsOf); }

std::u16string toUtf16(std::string_view text) {
  std::u16string units;
  units.reserve(text.size());
  for (std::size_t position = 0; position < text.size();) {
    const char32_t codePoint = nextCodePoint(text, position);
    if (codePoint < firstSupplementary) {
      units.push_back(static_cast<char16_t>(codePoint));
    } else {
      // U+1F600 becomes D83D DE00. The trail needs no subtraction, as the low ten bits of 0x10000
      // are zero.
      units.push_back(static_cast<char16_t>(firstLeadSurrogate + ((codePoint - firstSupplementary) >> 10)));
      units.push_back(static_cast<char16_t>(firstTrailSurrogate + (codePoint & 0x3FF)));
    }
  }
  return units;
}

std::string fromUtf16(std::u16string_view units) { return fromUnits(units); }

void assignWide(std::wstring& wide, std::string_view text) {
  if (isAscii(text)) {
    // In place: an assignment from a range of another type would build a temporary string.
    wide.resize(text.size());
    std::copy(text.begin(), text.end(), wide.begin());
    return;
  }
  wide.clear();
  for (std::size_t position = 0; position < text.size();) {
    wide.push_back(static_cast<wchar_t>(nextCodePoint(text, position)));
  }
}

std::string fromWide(std::wstring_view wide) { return fromUnits(wide); }

NameCharacter nameCharacterOf(char32_t codePoint) {
  using enum NameCharacter;
  if (codePoint < 0x80) {
    const char c = static_cast<char>(codePoint);
    return isAsciiLetter(c) ? letter : isAsciiDigit(c) ? digit : other;
  }
  struct Run {
    char32_t first;
    char32_t last;
    NameCharacter kind;
  };
  static constexpr Run runs[] = {
#include "common/name_character_runs.inc"
  };
  const auto* run = std::partition_point(std::begin(runs), std::end(runs),
                                         [&](const Run& candidate) { return candidate.last < codePoint; });
  // The search gives the first run that ends at or after the character, which may still lie in the
  // gap before it.
  return run != std::end(runs) && codePoint >= run->first ? run->kind : other;
}

char32_t toLower(char32_t codePoint) {
  if (codePoint < 0x80) return codePoint >= 'A' && codePoint <= 'Z' ? codePoint - 'A' + 'a' : codePoint;
  const auto* run = std::partition_point(std::begin(capitalRuns), std::end(capitalRuns),
                                         [&](const CapitalRun& candidate) { return candidate.last < codePoint; });
  // The remainder leaves out small letters that alternate with capitals: in a run from 0x100 with
  // step 2, 0x101 is no capital.
  const bool isCapital =
      run != std::end(capitalRuns) && codePoint >= run->first && (codePoint - run->first) % run->step == 0;
  return isCapital ? codePoint + run->offset : codePoint;
}

std::string toLower(std::string_view text) {
  std::string lower;
  lower.reserve(text.size());
  for (std::size_t position = 0; position < text.size();)
    appendCodePoint(lower, toLower(nextCodePoint(text, position)));
  return lower;
}

// Orders by lower-case code point, and a text before any longer one that it begins. Malformed
// bytes all decode to U+FFFD, so they compare equal to each other.
int sicmp2(std::string_view a, std::string_view b) {
  std::size_t inA = 0;
  std::size_t inB = 0;
  while (inA < a.size() && inB < b.size()) {
    const char32_t ofA = toLower(nextCodePoint(a, inA));
    const char32_t ofB = toLower(nextCodePoint(b, inB));
    if (ofA != ofB) return ofA < ofB ? -1 : 1;
  }
  return inA < a.size() ? 1 : inB < b.size() ? -1 : 0;
}

}  // namespace celvo

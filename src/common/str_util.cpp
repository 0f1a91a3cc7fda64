#include "common/str_util.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <random>

#include "common/excel_util.h"
#include "common/unicode.h"

namespace celvo::StrUtil {
namespace {

constexpr std::string_view escapeStart = "_x";
constexpr std::size_t escapeDigits = 4;
constexpr std::size_t escapeLength = escapeStart.size() + escapeDigits + 1;

/// R, C, RC, R1C1 and their kin.
bool readsAsR1C1(std::string_view name) {
  const std::size_t length = name.size();
  for (const char axis : {'R', 'C'}) {
    if (name.empty() || toAsciiUpper(name.front()) != axis) continue;
    name.remove_prefix(std::min(name.size(), name.find_first_not_of("0123456789", 1)));
  }
  return name.empty() && length > 0;
}

/// Letters of any script, decimal digits of any script, underscores, periods, and the marks that join a letter in
/// scripts such as Devanagari or Thai; neither a digit, a period nor a mark first. LibreOffice reads such a name
/// without quotes. It fails on a bare space, dash, symbol, joiner or enclosing mark of any kind, and quotes cost no
/// reader anything, so whatever else a name holds makes it quoted.
bool isPlainWord(std::string_view name) {
  for (std::size_t position = 0; position < name.size();) {
    const bool isFirst = position == 0;
    const char32_t c = nextCodePoint(name, position);
    switch (nameCharacterOf(c)) {
      case NameCharacter::letter:
        break;
      case NameCharacter::mark:
      case NameCharacter::digit:
        if (isFirst) return false;
        break;
      case NameCharacter::other:
        if (c != '_' && (c != '.' || isFirst)) return false;
        break;
    }
  }
  return true;
}

/// The full-width forms of ASCII (U+FF01 to U+FF5E) as the ASCII they stand for, as some applications read them.
std::string fullWidthAsAscii(std::string_view name) {
  constexpr char32_t firstFullWidth = 0xFF01;
  constexpr char32_t lastFullWidth = 0xFF5E;
  constexpr char32_t fullWidthOffset = firstFullWidth - '!';
  if (isAscii(name)) return std::string(name);
  std::string folded;
  for (std::size_t position = 0; position < name.size();) {
    const char32_t c = nextCodePoint(name, position);
    appendCodePoint(folded, c >= firstFullWidth && c <= lastFullWidth ? c - fullWidthOffset : c);
  }
  return folded;
}

bool needsQuotes(std::string_view name) {
  if (name.empty()) return false;
  if (!isPlainWord(name)) return true;
  const std::string word = fullWidthAsAscii(name);
  const std::optional<Address> address = ExcelUtil::parseAddress(word);
  return (address && address->isCell()) || readsAsR1C1(word) || sicmp(word, "TRUE") || sicmp(word, "FALSE");
}

/// The code of the _xHHHH_ escape that `text` begins with.
std::optional<char32_t> leadingEscape(std::string_view text) {
  if (text.size() < escapeLength || !text.starts_with(escapeStart) || text[escapeLength - 1] != '_') return {};
  const char* digits = text.data() + escapeStart.size();
  unsigned code = 0;
  if (std::from_chars(digits, digits + escapeDigits, code, 16).ptr != digits + escapeDigits) return {};
  return code;
}

bool isForbiddenInXml(char32_t c) {
  return (c < 0x20 && c != '\t' && c != '\n' && c != '\r') || isSurrogate(c) || c == 0xFFFE || c == 0xFFFF;
}

void appendEscape(std::string& text, char32_t code) {
  text += escapeStart;
  for (int shift = 12; shift >= 0; shift -= 4) text += "0123456789abcdef"[code >> shift & 0xF];
  text += '_';
}

/// Whether `text` would read as an escape once the character behind its digits has become one.
bool leadsIntoEscape(std::string_view text) {
  std::size_t behindDigits = escapeLength - 1;
  if (text.size() < escapeLength || !text.starts_with(escapeStart)) return false;
  return leadingEscape(std::string(text.substr(0, behindDigits)) + '_') &&
         isForbiddenInXml(nextCodePoint(text, behindDigits));
}

}  // namespace

bool split(std::string_view text, char delimiter, std::string_view& left, std::string_view& right) {
  bool inQuotes = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\'') inQuotes = !inQuotes;
    if (text[i] != delimiter || inQuotes) continue;
    left = text.substr(0, i);
    right = text.substr(i + 1);
    return true;
  }
  return false;
}

std::string quote(std::string_view name) {
  const std::size_t colon = name.find(':');
  std::string quoted(name);
  if (!needsQuotes(name.substr(0, colon)) &&
      (colon == std::string_view::npos || !needsQuotes(name.substr(colon + 1)))) {
    return quoted;
  }
  replace(quoted, "'", "''");
  return '\'' + quoted + '\'';
}

std::string unquote(std::string_view name) {
  if (name.size() >= 3 && name.starts_with('\'') && name.ends_with('\'')) name = name.substr(1, name.size() - 2);
  std::string plain(name);
  replace(plain, "''", "'");
  return plain;
}

bool replace(std::string& text, std::string_view from, std::string_view to) {
  if (from.empty()) return false;
  std::string result;
  std::size_t done = 0;
  for (std::size_t found; (found = text.find(from, done)) != std::string::npos; done = found + from.size()) {
    result.append(text, done, found - done).append(to);
  }
  if (done == 0) return false;
  text = std::move(result.append(text, done));
  return true;
}

bool mayNeedXmlEsc(std::string_view text) {
  constexpr char leadOfSurrogates = '\xED';
  constexpr char leadOfNonCharacters = '\xEF';
  return std::any_of(text.begin(), text.end(), [](char c) {
    return (isAscii(c) && c < ' ') || c == '_' || c == leadOfSurrogates || c == leadOfNonCharacters;
  });
}

std::string xmlEsc(std::string_view text) {
  if (!mayNeedXmlEsc(text)) return std::string(text);
  std::string escaped;
  for (std::size_t position = 0; position < text.size();) {
    const std::string_view rest = text.substr(position);
    const char32_t c = nextCodePoint(text, position);
    if (isForbiddenInXml(c) || leadingEscape(rest) || leadsIntoEscape(rest)) {
      appendEscape(escaped, c);
    } else {
      appendCodePoint(escaped, c);
    }
  }
  return escaped;
}

std::string xmlUnEsc(std::string_view text) {
  std::string plain;
  for (std::size_t found; (found = text.find(escapeStart)) != std::string_view::npos;) {
    const std::optional<char32_t> code = leadingEscape(text.substr(found));
    plain += text.substr(0, found);
    appendCodePoint(plain, code.value_or('_'));
    text.remove_prefix(found + (code ? escapeLength : 1));
  }
  return plain += text;
}

std::string makeRandomString() {
  std::random_device entropy;
  std::uniform_int_distribution<int> letter('a', 'z');
  std::string text(16, '\0');
  for (char& c : text) c = static_cast<char>(letter(entropy));
  return text;
}

}  // namespace celvo::StrUtil

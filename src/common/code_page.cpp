#include "common/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>

#include "common/unicode.h"

namespace celvo {

struct CodePage::Table {
  uint16_t number;
  uint8_t lowByte;  ///< The one byte below 0x80 that is not ASCII; 0 for none.
  char16_t lowChar;
  std::array<char16_t, 0x80> high;
};

namespace {

constexpr CodePage::Table tables[] = {
#include "common/code_pages.inc"
};

constexpr uint16_t macRoman = 10000;
constexpr uint16_t macRomanAlias = 32768;  ///< The number that Excel for the Macintosh writes.
constexpr uint16_t windowsLatin1Alias = 32769;
constexpr uint16_t koreanJohab = 1361;

/// A code page of one or two bytes a character, with the names of the C library's converter, in the order tried.
struct DoubleByte {
  uint16_t number;
  std::array<const char*, 2> names;
};

constexpr DoubleByte doubleByteConverters[] = {
    {932, {"CP932", "MS932"}},          {936, {"CP936", "GBK"}}, {949, {"CP949", "UHC"}}, {950, {"CP950", "BIG5"}},
    {koreanJohab, {"JOHAB", "CP1361"}},
};

constexpr std::string_view replacement = "\uFFFD";
constexpr std::string_view wonSign = "\u20A9";

/// A character of one byte gives at most three bytes of UTF-8 (U+FF61 and up), one of two bytes at most four, and a
/// bad byte the three of U+FFFD.
constexpr size_t maxUtf8PerByte = 3;

/// Gives back the backslashes that a converter of Johab reads as won signs, from `from` on.
void restoreBackslashes(std::string& text, size_t from) {
  size_t kept = from;
  for (size_t next = from; next < text.size();) {
    if (text.compare(next, wonSign.size(), wonSign) == 0) {
      text[kept++] = '\\';
      next += wonSign.size();
    } else {
      text[kept++] = text[next++];
    }
  }
  text.resize(kept);
}

}  // namespace

/// One descriptor of the C library's `iconv`, from the code page to UTF-8, which the locale does not touch.
class CodePage::Converter {
 public:
  /// Null when `number` is no code page of two bytes or when the system has no converter for it.
  static std::unique_ptr<Converter> open(uint16_t number) {
    const auto* found = std::ranges::find(doubleByteConverters, number, &DoubleByte::number);
    if (found == std::end(doubleByteConverters)) return nullptr;
    for (const char* name : found->names) {
      const iconv_t descriptor = iconv_open("UTF-8", name);
      // Windows and other readers take byte 0x5C of Johab for the backslash, as in ASCII, where glibc's converter
      // gives the won sign of the Korean variant of ASCII; a number format's escapes need the backslash.
      if (descriptor != invalid()) return std::unique_ptr<Converter>(new Converter(descriptor, number == koreanJohab));
    }
    return nullptr;
  }

  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  ~Converter() { iconv_close(descriptor_); }

  void append(std::string& out, std::string_view bytes) {
    const size_t start = out.size();
    iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);  // the initial state, whatever an earlier text left
    char* in = const_cast<char*>(bytes.data());              // iconv's interface; the bytes are only read
    size_t inLeft = bytes.size();
    size_t used = start;
    out.resize(start + bytes.size() * maxUtf8PerByte);
    while (inLeft > 0) {
      char* next = out.data() + used;
      size_t room = out.size() - used;
      const size_t result = iconv(descriptor_, &in, &inLeft, &next, &room);
      used = static_cast<size_t>(next - out.data());
      if (result != static_cast<size_t>(-1)) break;
      if (errno == E2BIG) {
        out.resize(out.size() + inLeft * maxUtf8PerByte + 2 * replacement.size());
        continue;
      }
      // A byte that begins no character (EILSEQ), or a lead byte at the end (EINVAL): it reads as U+FFFD and the
      // next byte is read afresh. Some converters have already passed over a bad pair.
      if (out.size() - used < replacement.size()) out.resize(used + replacement.size() + inLeft * maxUtf8PerByte);
      std::ranges::copy(replacement, out.begin() + static_cast<std::ptrdiff_t>(used));
      used += replacement.size();
      if (inLeft > 0) {
        ++in;
        --inLeft;
      }
    }
    out.resize(used);
    if (backslashIsWonSign_ && bytes.find('\\') != std::string_view::npos) restoreBackslashes(out, start);
  }

 private:
  Converter(iconv_t descriptor, bool backslashIsWonSign)
      : descriptor_(descriptor), backslashIsWonSign_(backslashIsWonSign) {}

  static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }

  iconv_t descriptor_;
  bool backslashIsWonSign_;
};

CodePage::CodePage(const Table* table, std::unique_ptr<Converter> converter)
    : table_(table), converter_(std::move(converter)) {}
CodePage::CodePage(CodePage&&) noexcept = default;
CodePage& CodePage::operator=(CodePage&&) noexcept = default;
CodePage::~CodePage() = default;

CodePage CodePage::of(uint16_t number) {
  if (number == macRomanAlias) number = macRoman;
  if (number == windowsLatin1Alias) number = windowsLatin1;
  const auto* found = std::ranges::find(tables, number, &Table::number);
  if (found != std::end(tables)) return CodePage(found);
  return CodePage(nullptr, Converter::open(number));
}

char32_t CodePage::operator[](uint8_t byte) const {
  if (!table_) return byte;
  if (byte >= 0x80) return table_->high[byte - 0x80];
  return byte == table_->lowByte ? table_->lowChar : byte;
}

void CodePage::append(std::string& out, std::string_view bytes) const {
  if (isAscii(bytes) && (!table_ || table_->lowByte == table_->lowChar)) {
    out += bytes;
    return;
  }
  if (converter_) return converter_->append(out, bytes);
  for (const char c : bytes) appendCodePoint(out, (*this)[static_cast<uint8_t>(c)]);
}

}  // namespace celvo

#include "biff/records/dcon_ref.h"

#include <algorithm>
#include <string>

#include "common/error.h"
#include "common/unicode.h"
#include "storage/record_string.h"

namespace celvo::biff {
namespace {

/// Before cchFile: the range, a RefU.
constexpr size_t refSize = 6;
/// The first character of a virtual path that names a sheet of the same book.
constexpr char selfReference = '\x02';

bool fitsInLatin1(std::string_view text) {
  for (size_t position = 0; position < text.size();) {
    if (nextCodePoint(text, position) > 0xFF) return false;
  }
  return true;
}

}  // namespace

std::optional<Bytes> renamedDConRef(ByteView body, std::string_view from, std::string_view to) {
  Cursor in(body, "DConRef: file is corrupt");
  std::string path;
  bool highByte = false;
  try {
    in.skip(refSize);
    const size_t cchFile = in.u16();
    if (cchFile == 0) return std::nullopt;
    highByte = (in.u8() & highByteFlag) != 0;
    readChars(in, cchFile, highByte, path);
  } catch (const cverror&) {
    return std::nullopt;
  }
  if (!path.starts_with(selfReference) || !sicmp(std::string_view(path).substr(1), from)) return std::nullopt;

  const std::string renamed = selfReference + std::string(to);
  const bool wide = highByte || !fitsInLatin1(to);
  Bytes result(body.begin(), body.begin() + refSize);
  ByteWriter out(result);
  out.u16(static_cast<uint16_t>(wide ? utf16Length(renamed) : codePointCount(renamed))).u8(wide ? highByteFlag : 0);
  writeChars(out, renamed, wide);
  // What follows a path to this book is an unused byte or, for 16-bit characters, two.
  const ByteView tail = body.subspan(body.size() - in.left());
  const bool tailIsPadding = tail.size() <= 2 && std::ranges::all_of(tail, [](uint8_t byte) { return byte == 0; });
  if (tailIsPadding) {
    out.zeros(wide ? 2 : 1);
  } else {
    out.bytes(tail);
  }
  return result;
}

}  // namespace celvo::biff

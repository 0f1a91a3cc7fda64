/*
 * Turns formula text into token bytes: prepare() cuts the text, toReversePolish() puts the terms
 * in postfix order, and a TokenWriter writes them in that order. A word is tried as a constant,
 * then as a reference, then as a defined name. A reference with a sheet part gets a zero
 * placeholder for its external-sheet index at first. finish() asks the book for the entries and
 * fills them in, so it has to come last, after the checks of form and size.
 */
#include "formula/make_formula.h"

#include <algorithm>
#include <charconv>

#include "common/converter.h"
#include "common/str_util.h"
#include "common/unicode.h"
#include "formula/reference_text.h"
#include "formula/reverse_polish.h"
#include "storage/record_string.h"

namespace celvo::formula {
namespace {

constexpr size_t maxIntegerDigits = 5;
constexpr size_t areaSize = 9;
constexpr size_t npos = std::string_view::npos;

bool isString(std::string_view word) { return word.size() >= 2 && word.front() == '"' && word.back() == '"'; }

// An empty word passes as well; writeNumber then throws for it.
bool isNumber(std::string_view word) {
  return std::ranges::all_of(word, [](char c) { return isAsciiDigit(c) || c == '.'; });
}

/// The text of a string constant: without the outer quotes, each doubled quote single.
std::string unquote(std::string_view word) {
  // Needs a word that passed isString, since the first and last characters are cut unseen: "a""b"
  // becomes a"b.
  std::string text(word.substr(1, word.size() - 2));
  StrUtil::replace(text, "\"\"", "\"");
  return text;
}

PtgClass referenceIf(bool byReference) { return byReference ? PtgClass::reference : PtgClass::value; }

/// Writes the tokens of one formula.
class TokenWriter {
 public:
  TokenWriter(Context& context, int sheet) : context_(context), sheet_(sheet) { bytes_.reserve(64); }

  void write(const Term& term) {
    switch (term.kind) {
      case Term::Kind::operation:
        out_.u8(idOf(term.operation));
        break;
      case Term::Kind::call:
        writeCall(*term.function, term.argCount);
        break;
      case Term::Kind::word:
        // Constants go first, so a defined name spelled like TRUE or like a number is never looked
        // up.
        if (!writeConstant(term.word)) writeOperand(term);
        break;
    }
  }

  size_t size() const { return bytes_.size(); }

  /// Takes the external-sheet entries that the formula needs from the book, now that it is known to be sound.
  Bytes finish() {
    // makeXti may add to the book, which is why it waited until here. The stored positions are
    // offsets into bytes_, so they stay right though the buffer has grown since.
    for (const auto& [position, sheets] : pendingXtis_) storeLittleEndian(&bytes_[position], context_.makeXti(sheets));
    return std::move(bytes_);
  }

 private:
  bool writeConstant(std::string_view word) {
    if (isString(word)) {
      ShortXLUnicodeString(unquote(word)).write(out_.u8(idOf(Ptg::str)));
    } else if (isNumber(word)) {
      writeNumber(word);
    } else if (word == "TRUE" || word == "FALSE") {
      out_.u8(idOf(Ptg::boolean)).u8(word == "TRUE" ? 1 : 0);
    } else if (const auto code = Converter::stringToError(word)) {
      out_.u8(idOf(Ptg::err)).u8(static_cast<uint8_t>(*code));
    } else {
      return false;
    }
    return true;
  }

  void writeNumber(std::string_view word) {
    // Refuses 1.2.3, a lone dot and the empty word before any conversion is tried.
    if (std::ranges::count(word, '.') > 1 || word.find_first_not_of('.') == npos) throw cverror(errorInFormula);
    const char* const end = word.data() + word.size();
    uint16_t integer = 0;
    const auto [stop, failure] = std::from_chars(word.data(), end, integer);
    // 65535 becomes an integer token. 65536 overflows the 16 bits, 1.5 stops at the dot and 000001
    // has six digits, so these three go on as floating-point numbers.
    if (failure == std::errc{} && stop == end && word.size() <= maxIntegerDigits) {
      out_.u8(idOf(Ptg::integer)).u16(integer);
      return;
    }
    double value = 0;
    const bool unfit = std::from_chars(word.data(), end, value).ec == std::errc::result_out_of_range;
    // from_chars reports too large and too small alike and leaves `value` at 0. The first
    // character that is not 0 tells them apart: a digit before the dot means too large, the dot
    // itself a fraction too small.
    if (unfit && word[word.find_first_not_of('0')] != '.') throw cverror(errorInFormula);  // too small is just 0
    out_.u8(idOf(Ptg::num)).f64(value);
  }

  /// A reference, or else a defined name. A name may look like a reference beyond the sheet, such as TITLE1 or
  /// XFD1; a word of that shape that names nothing keeps the failure of the reference.
  void writeOperand(const Term& term) {
    const size_t size = bytes_.size();
    const size_t pending = pendingXtis_.size();
    try {
      if (writeReference(term)) return;
    } catch (const cverror&) {
      // A reference can fail half written. In Sheet1!A1:Nope!B2 the first cell has its bytes and
      // its pending entry before the unknown sheet throws. Both lists go back to their old length,
      // or the name token would follow the remains and finish() would fill in a field that is
      // gone.
      bytes_.resize(size);
      pendingXtis_.resize(pending);
      if (writeName(term)) return;
      throw;
    }
    if (!writeName(term)) throw cverror("incorrect token in formula");
  }

  bool writeReference(const Term& term) {
    if (const auto plain = parseCell(term.word)) {
      plain->write(out_.u8(idOf(Ptg::ref, referenceIf(term.inReferenceArgument))));
    } else if (const auto cell3d = parseCell3d(term.word)) {
      writeCell3d(*cell3d, referenceIf(term.inReferenceArgument));
    } else if (!writeArea(term.word)) {
      // Comes last because Sheet1!A1:Sheet2!B2, with its two sheet parts, fits none of the shapes
      // tried before.
      return writeRange(term.word);
    }
    return true;
  }

  bool writeArea(std::string_view word) {
    const auto parts = splitSheetPart(word);
    if (const auto area3d = parts ? parseArea(parts->cells) : std::nullopt) {
      writeSheets(idOf(Ptg::area3d), parts->sheets);
      area3d->write(out_);
    } else if (const auto area = parseArea(word)) {
      // Remembers where the id byte will lie, so that a SUMPRODUCT that takes this area can still
      // change its class.
      areaPositions_.push_back(bytes_.size());
      area->write(out_.u8(idOf(Ptg::area)));
    } else {
      return false;
    }
    return true;
  }

  bool writeRange(std::string_view word) {
    const auto range = parseRange(word);
    if (!range) return false;
    // The count covers the tokens that follow: two 3-D cells of 7 bytes and the range operator of
    // 1, 15 in all. It must change with them.
    out_.u8(idOf(Ptg::memFunc)).u16(2 * ref3dSize + 1);
    writeCell3d(range->first, PtgClass::reference);
    writeCell3d(range->second, PtgClass::reference);
    out_.u8(idOf(Ptg::range));
    return true;
  }

  void writeCell3d(const Cell3dWord& word, PtgClass ptgClass) {
    writeSheets(idOf(Ptg::ref3d, ptgClass), word.sheets);
    word.cell.write(out_);
  }

  void writeSheets(uint8_t id, std::string_view sheets) {
    out_.u8(id);
    // The position is taken after the id and before the placeholder, so it is that of the index
    // field. An unknown sheet throws here, before an entry is added but with the id already
    // written.
    pendingXtis_.emplace_back(bytes_.size(), getIndexesByName(context_, sheets));
    out_.u16(0);
  }

  bool writeName(const Term& term) {
    const std::optional<uint32_t> number = context_.useName(term.word, sheet_);
    if (!number) return false;
    out_.u8(idOf(Ptg::name, referenceIf(term.inReferenceArgument || term.isAggregated))).u32(*number);
    return true;
  }

  void writeCall(const Function& function, size_t argCount) {
    // Two arguments belong to ATAN2; stored with ATAN they would make a formula that no application calculates.
    if (function.code == FuncMap::atan && argCount == 2) throw cverror("can't convert string to int");
    if (function.code == FuncMap::today) {
      // TODAY is volatile, which the attribute token in front of it marks. Its function token has
      // a fixed argument count, so no count byte is written.
      out_.u8(idOf(Ptg::attr)).u8(static_cast<uint8_t>(PtgAttr::semi)).u16(0);
      out_.u8(idOf(Ptg::func, PtgClass::value));
    } else {
      // OFFSET yields a reference and gets id 0x22; other functions here yield a value, 0x42.
      out_.u8(idOf(Ptg::funcVar, referenceIf(function.code == FuncMap::offset)));
      // The size is that of the whole formula so far, with the function id just written. Two areas
      // make 2 * 9 + 1 = 19 bytes, more than 18, so they become arrays; two plain cells as the
      // entire formula stay below the limit.
      if (function.code == FuncMap::sumProduct && bytes_.size() > areaSize * argCount) makeAreasArrays();
      out_.u8(static_cast<uint8_t>(argCount));
    }
    out_.u16(function.code);
    // Each call uses up the list, so an outer SUMPRODUCT changes only areas written after the last
    // inner call.
    areaPositions_.clear();
  }

  void makeAreasArrays() {
    for (const size_t position : areaPositions_) bytes_[position] = idOf(Ptg::area, PtgClass::array);
  }

  Context& context_;
  int sheet_;
  Bytes bytes_;
  // Appends to bytes_, so bytes_.size() is always the offset of the next byte written.
  ByteWriter out_{bytes_};
  std::vector<size_t> areaPositions_;                      ///< of the plain areas since the last call
  std::vector<std::pair<size_t, SheetSpan>> pendingXtis_;  ///< the ixti fields that are still to be filled in
};

}  // namespace

Bytes makeFormula(std::string_view text, Context& context, int sheet, size_t maxSize) {
  const Lexemes lexemes = prepare(text);
  const ReversePolish postfix = toReversePolish(lexemes);
  TokenWriter writer(context, sheet);
  for (const Term& term : postfix.terms) writer.write(term);
  // Checked after the writing, so a bad word reports its own failure before the general one for
  // the form.
  if (!postfix.isWellFormed || writer.size() > maxSize) throw cverror(errorInFormula);
  return writer.finish();
}

}  // namespace celvo::formula

// The 8-bit texts of BIFF5 books are in the code page of their CODEPAGE record; BIFF8's texts are Unicode.

#include "support/books.h"
#include "support/files.h"
#include "support/records.h"

namespace celvo::test {
namespace {

using enum RecordId;

/// Each text of a book as the code page stores it (hexadecimal digits) and as it reads.
struct Text {
  const char* stored;
  const char* text;
};

struct Biff5Book {
  uint16_t codePage;
  Text sheetName, label, numFormat, fontName, header, footer, comment, result;
};

const Biff5Book biff5Books[] = {
    {1251,
     {"CBE8F1F231", "Лист1"},
     {"F02E", "р."},
     {"302E30302220F02E22", "0.00\" р.\""},
     {"D8F0E8F4F2", "Шрифт"},
     {"2643CEF2F7B8F2", "&CОтчёт"},
     {"D1F2F02E202650", "Стр. &P"},
     {"CFF0E8ECE5F7E0EDE8E5", "Примечание"},
     {"C4E0", "Да"}},
    {1257,
     {"DB6B6973", "Ūkis"},
     {"C0FE756F6C6173", "Ąžuolas"},
     {"232C2323302E303020228022", "#,##0.00 \"€\""},
     {"D0726966746173", "Šriftas"},
     {"2643417461736B6169746120EB", "&CAtaskaita ė"},
     {"5075736C6170697320E8", "Puslapis č"},
     {"5061737461626120F8", "Pastaba ų"},
     {"546169702080", "Taip €"}},
    // In the code pages of two bytes a character, a count is one of bytes; a trail byte may lie in ASCII's range.
    {932,
     {"8356815B836731", "シート1"},
     {"B6C0B6C582C68ABF8E9A", "ｶﾀｶﾅと漢字"},
     {"232C23233022897E22", "#,##0\"円\""},
     {"826C827220826F835383568362834E", "ＭＳ Ｐゴシック"},
     {"264395F18D908F91", "&C報告書"},
     {"8379815B8357202650", "ページ &P"},
     {"835C8374836782CC928D8EDF", "ソフトの注釈"},
     {"82CD82A2", "はい"}},
    {936,
     {"B9A4D7F7B1ED31", "工作表1"},
     {"BACFBCC6A3BAC8CBC3F1B1D2", "合计：人民币"},
     {"302E303022D4AA22", "0.00\"元\""},
     {"CBCECCE5", "宋体"},
     {"2643B1A8B8E6", "&C报告"},
     {"B5DA20265020D2B3", "第 &P 页"},
     {"C5FAD7A2", "批注"},
     {"CAC7", "是"}},
    {949,
     {"BDC3C6AE31", "시트1"},
     {"C7D5B0E820B1DDBED7", "합계 금액"},
     {"232C23233022BFF822", "#,##0\"원\""},
     {"B1BCB8B2", "굴림"},
     {"2643BAB8B0EDBCAD", "&C보고서"},
     {"C2CA202650", "쪽 &P"},
     {"B8DEB8F0", "메모"},
     {"BFB9", "예"}},
    {950,
     {"A475A740AAED31", "工作表1"},
     {"C160AD70A147B773BB4FB9F4", "總計：新臺幣"},
     {"232C23233022A4B822", "#,##0\"元\""},
     {"B773B2D3A9FAC5E9", "新細明體"},
     {"2643B3F8AAED", "&C報表"},
     {"B2C420265020ADB6", "第 &P 頁"},
     {"B5F9B8D1B35CA569", "註解許可"},
     {"AC4F", "是"}},
    {1361,
     {"AFA1CB6131", "시트1"},
     {"D0738981208B71B482", "합계 금액"},
     {"232C2323305C2022B6A522", "#,##0\\ \"원\""},  // 0x5C is the backslash of the format's escape
     {"8A899FB1", "굴림"},
     {"2643A5A189A1ACE1", "&C보고서"},
     {"BDA2202650", "쪽 &P"},
     {"A141A1A1", "메모"},
     {"B581", "예"}},
};

/// Bytes that the code page does not define, or a lead byte whose trail is missing: each reads as U+FFFD, and the
/// byte after a bad lead is read afresh.
const Biff5Book damagedBooks[] = {
    {932,
     {"82A082", "あ\uFFFD"},
     {"812041", "\uFFFD A"},
     {"3022854022", "0\"\uFFFD@\""},
     {"41854042", "A\uFFFD@B"},
     {"264382A083", "&Cあ\uFFFD"},
     {"8120", "\uFFFD "},
     {"82A0EA", "あ\uFFFD"},
     {"83", "\uFFFD"}},
    {950,
     {"A475A7", "工\uFFFD"},
     {"41FF42", "A\uFFFDB"},
     {"3022A422", "0\"\uFFFD\""},
     {"A3E1A1", "€\uFFFD"},
     {"2643A4B8FF", "&C元\uFFFD"},
     {"A2", "\uFFFD"},
     {"B5F9B8", "註\uFFFD"},
     {"A1A3A1", "﹝\uFFFD"}},
};

std::string hexByte(size_t value) {
  constexpr char digits[] = "0123456789ABCDEF";
  return {digits[value >> 4 & 0xF], digits[value & 0xF]};
}
std::string hexWord(size_t value) { return hexByte(value & 0xFF) + hexByte(value >> 8); }

/// BIFF5's strings: a count of one or two bytes, and no flags byte.
std::string shortText(const char* stored) { return hexByte(fromHex(stored).size()) + stored; }
std::string longText(const char* stored) { return hexWord(fromHex(stored).size()) + stored; }

constexpr uint16_t customFormat = 164;

/// A BIFF5 book of one sheet, in the code page of `book` (none when 0), with each of its texts in the records that
/// hold such a text. A1 holds the label, B1 a formula whose result and string token are `result`, C1 a comment, D1
/// the label again with a run of fonts.
std::string biff5File(const Biff5Book& book, bool withCodePage = true) {
  const std::string noFormat = "0000 0000 0000";  // the row, the column and the format of a cell
  Records globals = {hexRecord(Bof, "0005 0500 0000 0000")};
  if (withCodePage) globals.push_back(hexRecord(CodePage, hexWord(book.codePage)));
  globals.push_back(hexRecord(Font, "C800 0000 FF7F 9001 0000 00 00 00 00" + shortText(book.fontName.stored)));
  globals.push_back(hexRecord(Format, hexWord(customFormat) + shortText(book.numFormat.stored)));
  globals.push_back(hexRecord(XF, "0000 A400 0100 2000 C020 0000 0000 0000"));
  globals.push_back(hexRecord(BoundSheet8, "00000000 00 00" + shortText(book.sheetName.stored)));
  globals.push_back({Eof, {}});
  const std::string token = "17" + shortText(book.result.stored);
  const Records sheet = {
      hexRecord(Bof, "0005 1000 0000 0000"),
      hexRecord(Header, shortText(book.header.stored)),
      hexRecord(Footer, shortText(book.footer.stored)),
      hexRecord(Label, noFormat + longText(book.label.stored)),
      hexRecord(Formula, "0000 0100 0000 000000000000FFFF 0000 00000000" + hexWord(token.size() / 2) + token),
      hexRecord(String, longText(book.result.stored)),
      hexRecord(Note, "0000 0200" + longText(book.comment.stored)),
      hexRecord(RString, "0000 0300 0000" + longText(book.label.stored) + "01 0100"),
      {Eof, {}},
  };
  Records records = globals;
  records.insert(records.end(), sheet.begin(), sheet.end());
  return fileOfRecords(records);
}

template <class Ch>
void expectTexts(const Biff5Book& expected) {
  SCOPED_TRACE(expected.codePage);
  const auto book = loadedBook<Ch>(Family::xls, biff5File(expected));
  ASSERT_EQ(utf8(book->errorMessage()), "ok");
  EXPECT_EQ(utf8(book->getSheetName(0)), expected.sheetName.text);
  EXPECT_EQ(utf8(book->font(0)->name()), expected.fontName.text);
  EXPECT_EQ(utf8(book->customNumFormat(customFormat)), expected.numFormat.text);
  EXPECT_EQ(book->format(0)->numFormat(), customFormat);
  ISheetT<Ch>* sheet = book->getSheet(0);
  EXPECT_EQ(utf8(sheet->readStr(0, 0)), expected.label.text);
  EXPECT_EQ(utf8(sheet->readStr(0, 3)), expected.label.text);
  EXPECT_EQ(utf8(sheet->readStr(0, 1)), expected.result.text);
  EXPECT_EQ(utf8(sheet->readFormula(0, 1)), std::string("\"") + expected.result.text + "\"");
  EXPECT_EQ(utf8(sheet->readComment(0, 2)), expected.comment.text);
  EXPECT_EQ(utf8(sheet->header()), expected.header.text);
  EXPECT_EQ(utf8(sheet->footer()), expected.footer.text);
}

TEST(XlsCodePages, TheTextsOfABiff5BookAreReadInItsCodePage) {
  for (const Biff5Book& book : biff5Books) {
    expectTexts<char>(book);
    expectTexts<wchar_t>(book);
  }
}

TEST(XlsCodePages, BadSequencesOfADoubleByteCodePageReadAsReplacementCharacters) {
  for (const Biff5Book& book : damagedBooks) {
    expectTexts<char>(book);
    expectTexts<wchar_t>(book);
  }
}

TEST(XlsCodePages, AFormatCopiedFromABiff5BookKeepsItsTextsInEveryFamily) {
  for (const Biff5Book& texts : biff5Books) {
    SCOPED_TRACE(texts.codePage);
    const auto source = loadedBook(Family::xls, biff5File(texts));
    for (const Family family : {Family::xls, Family::xlsx}) {
      auto book = newBook(family);
      IFormatT<char>* copy = book->addFormat(source->format(0));
      ASSERT_NE(copy, nullptr) << book->errorMessage();
      book->addSheet("Sheet1")->writeNum(0, 0, 1, copy);
      const auto saved = reloaded(*book);
      IFormatT<char>* format = saved->getSheet(0)->cellFormat(0, 0);
      EXPECT_EQ(utf8(format->font()->name()), texts.fontName.text);
      EXPECT_EQ(utf8(saved->customNumFormat(format->numFormat())), texts.numFormat.text);
    }
  }
}

TEST(XlsCodePages, ABiff5BookWithoutACodePageIsInWindowsLatin1) {
  const Biff5Book& baltic = biff5Books[1];
  const auto book = loadedBook(Family::xls, biff5File(baltic, false));
  EXPECT_EQ(utf8(book->customNumFormat(customFormat)), "#,##0.00 \"€\"");  // 0x80 in both
  EXPECT_EQ(utf8(book->getSheetName(0)), "Ûkis");
  EXPECT_EQ(utf8(book->getSheet(0)->readStr(0, 0)), "Àþuolas");
}

TEST(XlsCodePages, TheCompressedTextsOfABiff8BookAreLatin1WhateverItsCodePage) {
  for (const uint16_t codePage : {1251, 932, 950}) {
    SCOPED_TRACE(codePage);
    const std::string file = fileOfRecords({hexRecord(Bof, "0006 0500"),
                                            hexRecord(CodePage, hexWord(codePage)),
                                            hexRecord(BoundSheet8, "00000000 0000 02 00 82A0"),
                                            {Eof, {}},
                                            hexRecord(Bof, "0006 1000"),
                                            hexRecord(Label, "0000 0000 0000 0200 00 F02E"),
                                            {Eof, {}}});
    const auto book = loadedBook(Family::xls, file);
    EXPECT_EQ(utf8(book->getSheetName(0)), "\u0082\u00A0");
    EXPECT_EQ(utf8(book->getSheet(0)->readStr(0, 0)), "ð.");
  }
}

}  // namespace
}  // namespace celvo::test

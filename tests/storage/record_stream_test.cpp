/*
 * Checks how records and their strings pass between a byte stream and memory, above all where a
 * body goes on in CONTINUE records. Most tests give records in hex to readRecords, which runs a
 * callback on an XlsReader, or collect what an XlsWriter callback produces through writtenRecords.
 * A Cursor then reads fields from one record, or across its continuations. The string tests read a
 * stored form, compare the text, and often write it again to compare the bytes.
 */
#include <gtest/gtest.h>

#include "storage/record_string.h"
#include "support/failures.h"
#include "support/files.h"
#include "support/records.h"

namespace celvo::test {
namespace {

using enum RecordId;

std::vector<size_t> sizesOf(const Records& records) {
  std::vector<size_t> sizes;
  for (const Biff& record : records) sizes.push_back(record.data.size());
  return sizes;
}

/// The failure of reading the first of `records`.
std::string readFailure(const Records& records, const std::function<void(const Record&)>& read) {
  return failureOf([&] { readRecords(records, [&](XlsReader& xls) { read(xls.next()); }); });
}

TEST(RecordStream, ABodyEndsWithItsRecord) {
  const Records records = {hexRecord(Country, "0100 02"), hexRecord(Continue, "00")};
  // The body has three bytes, so a four-byte read fails, although a CONTINUE record with another
  // byte follows: body() does not reach into it.
  EXPECT_EQ(readFailure(records, [](auto& record) { record.body("Country").u32(); }), "Country size is incorrect");
  EXPECT_EQ(readFailure(records, [](auto& record) { record.body("Country", 2); }), "Country size is incorrect");
  readRecords(records, [](XlsReader& xls) {
    // Leaving the third byte unread is no error, and the next call still begins at the following
    // record.
    EXPECT_EQ(xls.next().body("Country").u16(), 1);
    EXPECT_EQ(xls.next().id, Continue);
    EXPECT_TRUE(xls.eof());
  });
}

TEST(RecordStream, AFieldCrossesContinueRecordsEvenEmptyOnes) {
  const Records records = {hexRecord(Lbl, "010203"), hexRecord(Continue, ""), hexRecord(Continue, "04 05"),
                           hexRecord(SST, "FFFFFFFF")};
  readRecords(records, [](XlsReader& xls) {
    Cursor in = xls.next().continued();
    // Three bytes come from the first record and the fourth from the third, past the empty one: 01
    // 02 03 04 read as little-endian.
    EXPECT_EQ(in.u32(), 0x04030201u);
    EXPECT_EQ(in.left(), 1u);
    EXPECT_EQ(xls.peekId(), SST);
  });
  // Skips all five bytes, so that whatever is read next finds no data. The SST record is no
  // continuation, and its four bytes must not be used. With a null name the message depends on the
  // kind of read; with a name it is the usual size message.
  const auto afterAll = [&](const char* name, auto read) {
    return readFailure(records, [&](const Record& record) {
      Cursor in = record.continued(name);
      in.skip(5);
      read(in);
    });
  };
  EXPECT_EQ(afterAll(nullptr, [](Cursor& in) { in.u16(); }), "readInt16: CONTINUE record not found");
  EXPECT_EQ(afterAll(nullptr, [](Cursor& in) { in.u32(); }), "readInt32: CONTINUE record not found");
  EXPECT_EQ(afterAll(nullptr, [](Cursor& in) { in.bytes(SIZE_MAX); }),
            "readWithContinueRecords: CONTINUE record not found");
  EXPECT_EQ(afterAll("Lbl", [](Cursor& in) { in.u16(); }), "Lbl size is incorrect");
}

TEST(RecordStream, ACutOffRecordFailsButAStreamMayEndBetweenRecords) {
  // "ok" stands for no failure. The second stream lacks one byte of the body, the third ends one
  // byte into a second header, and the fourth has a second header with id 0.
  const std::pair<const char*, const char*> cases[] = {
      {"8C00 0200 0100", "ok"},
      {"8C00 0200 01", "IOCtrl::read(): stream error"},
      {"8C00 0000 0A", "IOCtrl::read(): stream error"},
      {"8C00 0000 0000 0000", "read error: record id can't be 0"},
  };
  for (const auto& [digits, message] : cases) {
    const std::string stream = fromHex(digits);
    MemorySource source(asBytes(stream));
    XlsReader xls(source);
    const auto readAll = [&] {
      while (!xls.eof()) xls.next();
    };
    EXPECT_EQ(failureOf(readAll), message) << digits;
  }
}

TEST(RecordStream, RecordsOfEverySizeSurviveTheBuffersAndALookAhead) {
  Records records;
  // Takes each size from 0 to 300, then steps of 4349: 300 + 15 * 4349 = 65535, so the largest
  // size is met exactly.
  for (size_t size = 0; size <= UINT16_MAX; size += size < 300 ? 1 : 4349) {
    records.emplace_back(Theme, Bytes(size, static_cast<uint8_t>(size)));
  }
  ASSERT_EQ(records.back().data.size(), UINT16_MAX);
  records.push_back(records.back());
  readRecords(records, [&](XlsReader& xls) {
    for (const Biff& expected : records) {
      const Record record = xls.next();
      // The look-ahead comes before the comparison, so the record must keep its data when the
      // reader moves on to the next header. The last record is told by its address, because the
      // one before it is equal.
      EXPECT_EQ(xls.peekId(), &expected == &records.back() ? RecordId{} : Theme);
      EXPECT_TRUE(Biff(record) == expected);
    }
    EXPECT_EQ(xls.bytesLeft(), 0u);
  });
}

TEST(RecordStream, ALongBodyGoesOnInContinueRecords) {
  const Records records = writtenRecords([](XlsWriter& xls) {
    EXPECT_EQ(xls.record(MsoDrawing).writePos(), 4u);
    // The record gets 8223 + 2 + 11775 = 20000 bytes, split into 8224, 8224 and 3552. The 16-bit
    // value straddles the first cut: AA ends one record and BB begins the next.
    xls.zeros(8223).u16(0xBBAA).bytes(Bytes(11775));
    // A body of exactly the maximum size gets no CONTINUE record.
    xls.record(MsoDrawing).zeros(maxRecordSize);
    // After 8221 bytes only three are free, so the four that must stay together move to a new
    // record.
    xls.record(SST).zeros(8221).keepTogether(4).u32(1);
  });
  EXPECT_EQ(sizesOf(records), (std::vector<size_t>{8224, 8224, 3552, 8224, 8221, 4}));
  EXPECT_EQ(only(Continue, records).size(), 3u);
  EXPECT_EQ(records[0].data.back(), 0xAA);
  EXPECT_EQ(records[1].data.front(), 0xBB);
}

TEST(RecordStream, SubstreamsThatAreCutShortAreClosed) {
  const Biff bof = hexRecord(RecordId::Bof, "00");
  const Biff eof = hexRecord(RecordId::Eof, "");
  const Biff filler(RecordId::Continue, Bytes(9));
  Records substream;
  readRecords({bof, filler}, [&](XlsReader& xls) { readSubstream(xls, substream); });
  // One Eof closes the inner substream that bof opens, the other the substream that readSubstream
  // was called for, whose own Bof it does not expect to see.
  EXPECT_EQ(substream, (Records{bof, filler, eof, eof}));
}

TEST(RecordStream, ASubstreamEndsAtItsOwnEof) {
  const Records records = {{Bof, {}}, {Eof, {}}, {Number, {}}, {Eof, {}}, {Window2, {}}};
  readRecords(records, [](XlsReader& xls) {
    Records substream;
    readSubstream(xls, substream);
    // The first Eof closes the nested Bof, the second the substream itself, so Window2 stays
    // unread.
    EXPECT_EQ(substream.size(), 4u);
    EXPECT_EQ(xls.peekId(), Window2);
  });
  readRecords({{Bof, {}}, {Bof, {}}, {Eof, {}}}, [](XlsReader& xls) {
    Records unclosed;
    readSubstream(xls, unclosed);
    // One Eof was read and two are added: two nested substreams and the outer one make three.
    EXPECT_EQ(only(Eof, unclosed).size(), 3u);
  });
}

TEST(RecordStrings, AreWrittenBackInTheFormTheyWereRead) {
  // The stored form is a 16-bit count, a flags byte, and one or two bytes a character. The last
  // case is half a surrogate pair, which becomes three bytes of text and must still be written
  // back as it was.
  const struct {
    const char* stored;
    const char* text;
  } cases[] = {
      {"0300 00 5AFC72", "Zür"},
      {"0300 01 4100 3DD8 00DE", "A😀"},
      {"0100 01 3DD8", "\xED\xA0\xBD"},
  };
  for (const auto& [stored, text] : cases) {
    const std::string bytes = fromHex(stored);
    Cursor in(asBytes(bytes), "short");
    XLUnicodeString string;
    string.read(in);
    EXPECT_EQ(string.text(), text);
    EXPECT_EQ(string.size(), bytes.size());
    Bytes written;
    ByteWriter out(written);
    string.write(out);
    EXPECT_EQ(asChars(written), bytes);
  }
}

// A BIFF5 string has no flags byte, and its bytes are in the book's code page. A save writes BIFF8's form.
TEST(RecordStrings, OfBiff5AreDecodedByTheirCodePageAndWrittenInTheFormOfBiff8) {
  const struct {
    uint16_t codePage;
    const char* stored;  ///< with a count of one byte
    const char* text;
    const char* written;
  } cases[] = {
      {1252, "02 41E9", "Aé", "0200 00 41E9"},
      {1251, "02 F02E", "р.", "0200 01 4004 2E00"},
      {1257, "02 8030", "€0", "0200 01 AC20 3000"},
      {1252, "01 81", "\uFFFD", "0100 01 FDFF"},  // undefined in the code page
      {367, "02 41C0", "A\uFFFD", "0200 01 4100 FDFF"},
      {864, "02 2531", "\u066A1", "0200 01 6A06 3100"},
      {10000, "01 8A", "ä", "0100 00 E4"},
      {32768, "01 A5", "•", "0100 01 2220"},
      {32769, "01 80", "€", "0100 01 AC20"},
      // Two bytes a character: the count stays that of the bytes read, the one written is of UTF-16 units.
      {932, "02 82A0", "あ", "0100 01 4230"},
      {932, "03 B182A0", "ｱあ", "0200 01 71FF 4230"},
      {932, "03 41835C", "Aソ", "0200 01 4100 BD30"},
      {932, "03 4182A0", "Aあ", "0200 01 4100 4230"},
      {932, "03 81205C", "\uFFFD \\", "0300 01 FDFF 2000 5C00"},  // no character begins with 0x81 0x20
      {932, "02 4182", "A\uFFFD", "0200 01 4100 FDFF"},           // the trail is missing
      {936, "03 80D6D0", "€中", "0200 01 AC20 2D4E"},
      {949, "02 C7D1", "한", "0100 01 5CD5"},
      {950, "04 A4A4A4E5", "中文", "0200 01 2D4E 8765"},
      {1361, "03 5CD065", "\\한", "0200 01 5C00 5CD5"},
  };
  for (const auto& [number, stored, text, written] : cases) {
    const auto codePage = celvo::CodePage::of(number);
    const std::string bytes = fromHex(stored);
    Cursor in(asBytes(bytes), "short");
    XLUnicodeString string;
    // The last argument selects the one-byte count. For "02 F02E" in code page 1251, two bytes are
    // read and F0 becomes U+0440, which does not fit in one byte, so both characters are written
    // with two bytes and flags 01.
    string.read(in, &codePage, true);
    EXPECT_EQ(string.text(), text) << number;
    EXPECT_EQ(string.size(), fromHex(written).size()) << number;
    Bytes out;
    ByteWriter writer(out);
    string.write(writer);
    EXPECT_EQ(asChars(out), fromHex(written)) << number;

    Cursor again(asBytes(bytes), "short");
    ShortXLUnicodeString name;
    name.read(again, &codePage);
    EXPECT_EQ(name.text(), text) << number;
    // The short form has a count of one byte instead of two; the rest is equally long.
    EXPECT_EQ(name.size(), fromHex(written).size() - 1) << number;
  }
}

TEST(RecordStrings, OfBiff5GoOnInAContinueRecordWithoutAFlagsByte) {
  const auto cyrillic = celvo::CodePage::of(1251);
  XLUnicodeString string;
  readRecords({hexRecord(Label, "0300 C0C1"), hexRecord(Continue, "C2")}, [&](XlsReader& xls) {
    Cursor in = xls.next().continued();
    string.read(in, &cyrillic);
  });
  EXPECT_EQ(string.text(), "АБВ");

  // A character that a CONTINUE record cuts is lost: its lead byte reads as U+FFFD, its trail afresh.
  const auto japanese = celvo::CodePage::of(932);
  readRecords({hexRecord(Label, "0500 82A0 83"), hexRecord(Continue, "41 42")}, [&](XlsReader& xls) {
    Cursor in = xls.next().continued();
    string.read(in, &japanese);
  });
  EXPECT_EQ(string.text(), "あ\uFFFDAB");
  // Five bytes were counted, but the two of the first character became one unit, so four remain.
  EXPECT_EQ(string.cch(), 4u);
}

TEST(RecordStrings, LimitsCountSixteenBitUnits) {
  // Two bytes of count, one of flags and six characters of two bytes: 15. A string made from this
  // text takes the wide form, though each character would fit in one byte.
  EXPECT_EQ(XLUnicodeString("Zürich").size(), 15u);
  // The emoji takes two units, so 253 + 2 = 255 just fits; with 254 the sum is 256.
  ShortXLUnicodeString name(std::string(253, 'x') + "😀");
  EXPECT_EQ(failureOf([&] { name.setString(std::string(254, 'x') + "😀"); }),
            "ShortXLUnicodeString: string is too long");
  // The refused text has left the old one in place: 1 + 1 + 255 * 2 = 512.
  EXPECT_EQ(name.size(), 512u);
  EXPECT_EQ(failureOf([] { XLUnicodeString(std::string(65536, 'x')); }), "string is too long");
}

TEST(RecordStrings, AWidthThatChangesAtAContinueRecordLosesNothing) {
  // Each continuation begins with its own flags byte. The text goes from one byte a character to
  // two and back, and the second cut falls between the halves of the emoji.
  const Records records = {hexRecord(Label, "0500 00 41"), hexRecord(Continue, "01 1604 3DD8"),
                           hexRecord(Continue, "01 00DE"), hexRecord(Continue, "00 42")};
  XLUnicodeString string;
  readRecords(records, [&](XlsReader& xls) {
    Cursor in = xls.next().continued();
    string.read(in);
  });
  EXPECT_EQ(string.text(), "AЖ😀B");
  EXPECT_TRUE(writtenRecords([&](XlsWriter& xls) { string.write(xls.record(Label)); }) ==
              Records{hexRecord(Label, "0500 01 4100 1604 3DD8 00DE 4200")});
}

TEST(RecordStrings, BadContinuationsAreRefused) {
  // One character is still due when the second record begins. It is not a continuation, or it
  // holds half a wide character, or it has flags and nothing behind them.
  const std::pair<Biff, const char*> cases[] = {
      {hexRecord(Eof, ""), "error in XLUnicodeString record #1"},
      {hexRecord(Continue, "01 42"), "error in XLUnicodeString record #2"},
      {hexRecord(Continue, "01"), "XLUnicodeString::read(): data is empty"},
  };
  const auto read = [](const Record& record) {
    Cursor in = record.continued();
    XLUnicodeString().read(in);
  };
  for (const auto& [second, message] : cases) {
    EXPECT_EQ(readFailure({hexRecord(Label, "0200 00 41"), second}, read), message);
  }
}

TEST(RecordStrings, ALongTextIsCutBetweenCharacters) {
  const auto write = [](const std::string& text) {
    return writtenRecords([&](XlsWriter& xls) { XLUnicodeStringNoCch(text).write(xls.record(Continue)); });
  };
  // Behind the flags byte 8223 bytes are free, room for 4111 wide characters: 1 + 8222 = 8223. The
  // other 889 take 1 + 1778 = 1779.
  EXPECT_EQ(sizesOf(write(std::string(5000, 'x'))), (std::vector<size_t>{8223, 1779}));
  const Records records = write(std::string(4110, 'x') + "😀");
  // After 4110 characters two bytes would still fit, but the emoji needs four, so the whole pair
  // moves on behind a new flags byte.
  EXPECT_EQ(records.front().data.size(), 8221u);
  EXPECT_TRUE(records.back() == hexRecord(Continue, "01 3DD8 00DE"));
}

}  // namespace
}  // namespace celvo::test

/*
 * Feeds the drawing records of one sheet through `Objects` and compares what it writes with
 * records built by hand. A shape is spread over two places, a fragment of drawing bytes and the
 * Obj or TxO record after it, and the container headers at the front hold the sizes of everything
 * behind them. The tests therefore check that untouched drawings come back unchanged, and that
 * adding or removing a picture moves the shape, its object and the sizes and counts together. The
 * rest is about input that is completed, repaired or refused.
 */
#include "drawing/objects.h"

#include <gtest/gtest.h>

#include "support/failures.h"
#include "support/files.h"
#include "support/office_art.h"

namespace celvo::test {
namespace {

using drawing::Objects;
using enum RecordId;

const std::string ftEnd = le32(0);
const std::string ftCf = fromHex("0700 0200 FFFF");
const std::string ftSbs = fromHex("0C00 1400") + std::string(20, 's');
const std::string ftCbls = fromHex("0A00 0C00") + std::string(12, 'c');
const std::string solver = artRecord(0x1F, 0xF005, artRecord(1, 0xF012, std::string(24, 'r')));

Biff fragment(const std::string& bytes) { return recordOf(MsoDrawing, bytes); }

// The first subrecord has a body of 0x12 or 18 bytes: type, id and flags with 2 bytes each, and 12
// zeros. `subrecords` must bring its own end, as some tests leave it out deliberately.
Biff obj(unsigned type, unsigned id, const std::string& subrecords) {
  return recordOf(Obj,
                  fromHex("1500 1200") + le16(type) + le16(id) + le16(0x6011) + std::string(12, '\0') + subrecords);
}

// The complete form of a picture's object, which is also what the tests expect to be written when
// the input had less.
Biff pictureObj(unsigned id) { return obj(8, id, ftCf + fromHex("0800 0200 0100") + ftEnd); }

Biff txo(unsigned cchText, unsigned cbRuns) {
  return recordOf(TxO, le16(0x0212) + std::string(8, '\0') + le16(cchText) + le16(cbRuns) + le32(0));
}

std::string shape(unsigned spid, unsigned flags, const std::string& members) {
  return artRecord(0xF, 0xF004, artRecord(2, 0xF00A, le32(spid) + le32(flags)) + members + artRecord(0, 0xF011, ""));
}

// The size does not depend on the arguments, which lets a test use `picture(0, 0).size()` for the
// size of each picture.
std::string picture(unsigned spid, unsigned pib) {
  return shape(spid, 0xA00, artRecord(0x13, 0xF00B, le16(0x4104) + le32(pib)));
}

/// The drawing up to the end of the patriarch, for a group with `shapesSize` more bytes and `tailSize` behind it.
std::string head(unsigned csp, unsigned spidCur, size_t shapesSize, size_t tailSize) {
  // The two container headers promise bytes that are not here yet. The caller must append
  // `shapesSize` bytes of shapes, counted in both, and then `tailSize` bytes, counted in the outer
  // one alone.
  const std::string patriarch(asChars(drawing::patriarchShape(1024)));
  const std::string start = artRecord(0x10, 0xF008, le32(csp) + le32(spidCur)) +
                            artHeader(0xF, 0xF003, patriarch.size() + shapesSize) + patriarch;
  return artHeader(0xF, 0xF002, start.size() + shapesSize + tailSize) + start;
}

Objects loaded(Records records) {
  // Stands for the record that follows the drawing in a sheet. The check after `read` proves that
  // the reader stops in front of it instead of taking it.
  records.emplace_back(Window2, ByteView());
  Objects objects;
  readRecords(records, [&](XlsReader& xls) {
    objects.read(xls.next());
    EXPECT_EQ(xls.peekId(), Window2);
  });
  return objects;
}

Records recordsOf(const Objects& objects) {
  return writtenRecords([&](XlsWriter& xls) { objects.write(xls); });
}

TEST(Objects, AllThatIsReadIsWrittenBackInPlace) {
  // The counts and sizes in `head` do not match these shapes and must come back as they were,
  // since nothing is edited.
  const std::string chart = shape(1025, 0xA00, artRecord(0, 0xF0FF, "unknown"));
  const std::string large = shape(1026, 0xA00, artRecord(3, 0xF122, std::string(9000, 'o')));
  const Biff bof = recordOf(Bof, std::string(16, 'b'));
  // The order matters. The substreams after the chart object are nested two deep, so the first Eof
  // does not end them and the MsoDrawing "inside" must be carried along without being parsed. The
  // large shape exceeds one record and goes on in a Continue. The text object announces 8232 bytes
  // of runs, which arrive as 8224 and 8.
  const Records records = {
      fragment(head(9, 9999, 5000, 1)),
      fragment(chart + "odd"),
      obj(5, 1, ftEnd),
      bof,
      bof,
      {Eof, {}},
      recordOf(MsoDrawing, "inside"),
      {Eof, {}},
      fragment(large.substr(0, 8224)),
      recordOf(Continue, large.substr(8224)),
      obj(18, 2, ftSbs + fromHex("1300 EE1F") + std::string(41, 'l')),
      recordOf(Continue, "more entries of the list"),
      fragment(picture(1027, 1)),
      obj(8, 3, ftEnd),
      fragment(artRecord(0, 0xF00D, "")),
      txo(2, 8232),
      recordOf(Continue, fromHex("00 41E9")),
      recordOf(Continue, std::string(8224, 'r')),
      recordOf(Continue, std::string(8, 'r')),
      fragment(solver),
      recordOf(MsoDrawingSelection, artRecord(0, 0xF119, std::string(16, 's'))),
  };
  EXPECT_TRUE(recordsOf(loaded(records)) == records);
}

TEST(Objects, WhatOtherReadersWouldRefuseIsCompleted) {
  const Biff first = fragment(picture(1025, 1));
  // Three repairs in one go: the picture's object gets the subrecords it lacks, a Continue that
  // holds drawing data comes back as MsoDrawing, and a length of 0x40 with three bytes behind it
  // becomes 2, dropping the third.
  EXPECT_TRUE(recordsOf(loaded({first, obj(8, 1, ftCf), recordOf(Continue, picture(1026, 1)),
                                obj(7, 2, fromHex("0400 4000 414243"))})) ==
              (Records{first, pictureObj(1), fragment(picture(1026, 1)), obj(7, 2, fromHex("0400 0200 4142"))}));
  // Here the subrecord has a header but no body, and the object is still completed to the full
  // form.
  EXPECT_TRUE(recordsOf(loaded({first, obj(8, 1, ftCf.substr(0, 4))})) == (Records{first, pictureObj(1)}));
}

TEST(Objects, APictureLeavesItsGroupWithNothingElse) {
  // The pictures have no anchor of their own, so the row 7 checked below can come from this anchor
  // of their group alone.
  const std::string anchor = artRecord(0, 0xF010, le16(0) + le16(3) + le16(0) + le16(7) + std::string(10, '\0'));
  const std::string groupShape = shape(1025, 0x201, anchor);
  const auto drawingOf = [&](const std::vector<unsigned>& spids) {
    const size_t inner = groupShape.size() + spids.size() * picture(0, 0).size();
    // The count is the patriarch, the group's shape and the pictures: 4 with two pictures and 3
    // with one. The last id stays 1027 in both cases, as a removal does not take ids back.
    Records records = {
        fragment(head(2 + spids.size(), 1027, 8 + inner, solver.size()) + artHeader(0xF, 0xF003, inner) + groupShape),
        obj(0, 1, fromHex("0600 0200 0000") + ftEnd)};
    for (const unsigned spid : spids) records.insert(records.end(), {fragment(picture(spid, spid)), pictureObj(spid)});
    records.push_back(fragment(solver));
    return records;
  };
  Objects objects = loaded(drawingOf({1026, 1027}));
  ASSERT_EQ(objects.pictures().size(), 2u);
  EXPECT_EQ(objects.pictures()[1].coord.rwT, 7);

  drawing::MsoDrawingGroup group;
  objects.removePicture(group, 0);
  // Removing one picture must shrink the sizes of all three containers around it, lower the count
  // and drop its object, but leave the group, its object and the solver alone.
  EXPECT_TRUE(recordsOf(objects) == drawingOf({1027}));
  EXPECT_EQ(objects.pictures().front().pib, 1027u);
}

TEST(Objects, ANewShapeGoesBeforeWhatFollowsTheGroup) {
  const std::string old = picture(1025, 1);
  // What must remain behind the new shape: one more shape that has no object, and the solver.
  const std::string tail = artRecord(0xF, 0xF004, artRecord(2, 0xF00A, le32(1026) + le32(0xC00))) + solver;
  Objects objects = loaded({fragment(head(2, 1026, old.size(), tail.size()) + old), pictureObj(1), fragment(tail)});
  drawing::MsoDrawingGroup group;
  objects.addPicture(group, 4, {1, 2, 3, 4, 5, 6, 7, 8}, POSITION_ABSOLUTE);

  // The new shape has id 0x0403 or 1027, the pib 4 and a short text as properties, and an anchor
  // with the flag 3 followed by the eight coordinates. Its size 0x4A is 16 + 24 + 26 + 8 bytes for
  // the four records inside.
  const std::string added = fromHex(
      "0F0004F0 4A000000  B2040AF0 08000000 03040000 000A0000  23000BF0 10000000 0441 04000000 05C1 04000000 33000000"
      "000010F0 12000000 0300 0100 0200 0300 0400 0500 0600 0700 0800  000011F0 00000000");
  // The new shape raises the count from 2 to 3 and the last id from 1026 to 1027, and its object
  // takes the next free id, 2.
  EXPECT_TRUE(recordsOf(objects) == (Records{fragment(head(3, 1027, old.size() + added.size(), tail.size()) + old),
                                             pictureObj(1), fragment(added), pictureObj(2), fragment(tail)}));
}

TEST(Objects, AShapeAddedToADamagedDrawingCanBeLoadedAgain) {
  const std::string start = head(1, 1024, 0, 0);
  // In turn: stray bytes at the end, an unknown record that is cut off, a patriarch that is cut
  // off, a nested group that promises more than it has, and two drawings in a row.
  const std::string damaged[] = {
      start + "odd",       start + artHeader(0, 0xF0FF, 50) + "cut off",
      start.substr(0, 47), head(1, 1024, 30, 0) + artHeader(0xF, 0xF003, 22) + artHeader(0xF, 0xF004, 0),
      start + start,
  };
  for (const std::string& bytes : damaged) {
    Objects objects = loaded({fragment(bytes)});
    drawing::MsoDrawingGroup group;
    objects.addPicture(group, 4, {}, POSITION_TWOCELL);
    // The old content may be mended in whatever way, but the written records must load again and
    // show the one new picture.
    EXPECT_EQ(loaded(recordsOf(objects)).pictures().size(), 1u);
  }
}

TEST(Objects, ADrawingWithoutAContainerKeepsItsOtherShapes) {
  const Biff other = fragment(picture(1026, 2));
  // The pictures stand here without the containers that `head` would put around them. The second
  // has no object, so removing the first must take exactly one fragment and one object.
  Objects objects = loaded({fragment(picture(1025, 1)), pictureObj(1), other});
  drawing::MsoDrawingGroup group;
  objects.removePicture(group, 0);
  EXPECT_TRUE(recordsOf(objects) == Records{other});
}

TEST(Objects, DamageIsReported) {
  const Biff first = fragment(picture(1025, 1));
  std::string nested;
  // The sizes are consistent: the outermost of the 300 headers announces the 2392 bytes of the
  // other 299. It is the depth alone that must be refused.
  for (size_t depth = 300; depth > 0; --depth) nested += artHeader(0xF, 0xF003, 8 * (depth - 1));
  // Each row breaks one thing and names the message for it. For example, 21 bytes are one fewer
  // than the 22 that the first subrecord of an Obj takes with its header.
  const std::pair<Records, const char*> cases[] = {
      {{fragment("7 bytes")}, "MsoDrawing size is incorrect"},
      {{fragment(nested)}, "error in record OfficeArtSpgrContainer"},
      {{fragment(artHeader(0xF, 0xF003, 10) + picture(1025, 1))}, "error in record OfficeArtSpgrContainer"},
      {{fragment(artHeader(3, 0xF00B, UINT32_MAX))}, "readWithContinueRecords: CONTINUE record not found"},
      {{fragment(artRecord(0x1F, 0xF005, artRecord(0, 0xF0FF, "")))}, "error in record OfficeArtSolverContainer"},
      {{first, recordOf(MsoDrawingSelection, artRecord(0, 0xF119, "short"))}, "error in record OfficeArtFDGSL"},
      {{first, recordOf(Obj, std::string(21, '\0'))}, "error in record Obj"},
      {{first, obj(7, 1, fromHex("0400 0300 414243"))}, "error in record ObjFmla"},
      {{first, obj(8, 1, ftCf + ftCf + fromHex("0900 1000 41"))}, "error in record FtPictFmla"},
      {{first, obj(12, 1, ftCbls + std::string(10, 'r') + fromHex("1100 0600 414243444546"))},
       "error in record FtRboData"},
      {{first, obj(20, 1, ftSbs + fromHex("1300 0200 41"))}, "error in record FtLbsData"},
      {{first, txo(1, 16), hexRecord(Continue, "00 41"), pictureObj(1)}, "error in record TextObject"},
      {{first, txo(1, 4), hexRecord(Continue, "00 41"), hexRecord(Continue, "00000000")}, "error in record TextObject"},
      {{first, recordOf(Bof, "odd")}, "Bof size is incorrect"},
  };
  for (const auto& damage : cases) EXPECT_EQ(failureOf([&] { loaded(damage.first); }), damage.second);
}

}  // namespace
}  // namespace celvo::test

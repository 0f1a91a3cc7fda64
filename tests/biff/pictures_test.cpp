/*
 * Drives a book through adding, placing, copying and removing pictures and checks the result
 * through the getters or in the bytes of the saved file. In the fixture, add stores picture bytes
 * and gives their number, place anchors that number on the sheet, and shown and lastPlace read a
 * placed picture back. For ids that no getter tells, SavedIds parses the drawing records of a
 * saved file, and expectSound compares them with the group's register. Several tests save a book,
 * alter a few records, load the result and edit on, so that new shapes meet a file whose records
 * disagree.
 */
#include <array>
#include <climits>
#include <cmath>
#include <set>

#include "support/books.h"
#include "support/files.h"
#include "support/office_art.h"

namespace celvo::test {
namespace {

/// The top row, the left column, the width, the height and the two offsets.
using Place = std::array<int, 6>;

/// The ids of a saved file: each sheet's drawing with its shapes, and the register of the drawing group.
struct SavedIds {
  // An entry of the register, which gives a block of 1024 shape ids to the drawing dgid. The entry
  // at position i, counted from 1, covers the ids from i * 1024, and cspidCur is the next free
  // index in the block: with 1024 to 1026 in use it is 3.
  struct Cluster {
    uint32_t dgid;
    uint32_t cspidCur;
    bool operator==(const Cluster&) const = default;
  };

  // Both lists keep repeated ids, which expectSound looks for.
  std::vector<uint32_t> dgids;
  std::vector<uint32_t> spids;
  uint32_t spidMax = 0;
  uint32_t cspSaved = 0;
  uint32_t cdgSaved = 0;
  std::vector<Cluster> clusters;

  // A drawing's containers may run on over several MsoDrawing records of a sheet, so the pieces
  // are joined before they are parsed.
  explicit SavedIds(const std::string& file) {
    std::string sheetDrawing;
    int substream = 0;
    for (const Biff& record : recordsOfFile(file)) {
      // The first BOF opens the globals of the book and has no drawing before it. Each later one
      // ends the substream before it, and the exchange leaves an empty buffer for the next sheet.
      if (record.id == RecordId::Bof && substream++ > 0) walk(std::exchange(sheetDrawing, ""));
      if (record.id == RecordId::MsoDrawingGroup) walk(asChars(record.data));
      if (record.id == RecordId::MsoDrawing) sheetDrawing += asChars(record.data);
    }
    // No BOF follows the last sheet, so its drawing is still waiting here.
    walk(sheetDrawing);
  }

  /// Steps into containers and over all other records.
  void walk(std::string_view art) {
    Cursor in(asBytes(art), "cut off");
    while (in.left() >= 8) {
      const uint16_t verInstance = in.u16();
      const uint16_t type = in.u16();
      const uint32_t len = in.u32();
      // A version nibble of 0xF marks a container. Just its header has been read at this point, so
      // its children are the next records of this same loop and no recursion is needed.
      if ((verInstance & 0xF) == 0xF) continue;
      // Taking the body also moves the cursor to the next record, whatever the type. A length that
      // runs past the end is cut to what is left.
      Cursor body = in.sub(std::min<size_t>(len, in.left()));
      // The instance in the upper twelve bits is the drawing's id: 0x0010 gives 1.
      if (type == 0xF008) dgids.push_back(verInstance >> 4);
      if (type == 0xF00A) spids.push_back(body.u32());
      if (type != 0xF006) continue;
      spidMax = body.u32();
      const uint32_t cidcl = body.u32();
      cspSaved = body.u32();
      cdgSaved = body.u32();
      // The stored count is one more than the number of clusters, hence the start at 1: a count of
      // 3 reads two pairs. Braces evaluate from left to right, so dgid is read before cspidCur.
      for (uint32_t i = 1; i < cidcl; ++i) clusters.push_back({body.u32(), body.u32()});
    }
  }

  /// Whether the register covers each shape, in the cluster of its own drawing, and counts them all.
  void expectSound(size_t drawings) const {
    EXPECT_EQ(dgids.size(), drawings);
    EXPECT_EQ(std::set(dgids.begin(), dgids.end()).size(), dgids.size()) << "drawing ids are repeated";
    EXPECT_EQ(std::set(spids.begin(), spids.end()).size(), spids.size()) << "shape ids are repeated";
    EXPECT_EQ(cdgSaved, drawings);
    EXPECT_EQ(cspSaved, spids.size());
    // The maximum needs at least one shape, so a file without shapes must not be checked here.
    EXPECT_GT(spidMax, std::ranges::max(spids));
    for (const uint32_t spid : spids) {
      // The quotient is the cluster's position counted from 1, the remainder the index inside it.
      // Id 2050 is index 2 of cluster 2, so clusters[1].cspidCur must be at least 3. A failed
      // fatal check leaves the method, which keeps the subscript below in bounds.
      ASSERT_GE(spid / 1024, 1U);
      ASSERT_LE(spid / 1024, clusters.size()) << spid;
      EXPECT_GT(clusters[spid / 1024 - 1].cspidCur, spid % 1024) << spid;
    }
  }
};

class XlsPictures : public XlsTest {
 protected:
  // Returns the picture's number in the book, or -1 when the bytes are refused.
  int add(const std::string& file) { return book->addPicture2(file.data(), static_cast<unsigned>(file.size())); }

  // Copies the bytes, so the result outlives the book's own buffer. If the book hands out no data,
  // the pointer stays null and an empty text is returned.
  std::pair<int, std::string> stored(int index) {
    const char* data = nullptr;
    unsigned size = 0;
    const int type = book->getPicture(index, &data, &size);
    return {type, std::string(data ? data : "", size)};
  }

  void place(int row, int col, int picture, int width, int height, int offsetX = 0, int offsetY = 0) {
    sheet->setPicture2(row, col, picture, width, height, offsetX, offsetY, POSITION_TWOCELL);
  }

  // Fills the place in the order of its type and returns the number of the picture shown, or -1.
  // The index counts the pictures placed on the sheet, not those stored in the book.
  int shown(int index, Place& at) {
    return sheet->getPicture(index, &at[0], &at[1], nullptr, nullptr, &at[2], &at[3], &at[4], &at[5], nullptr);
  }

  // Relies on new pictures going to the end of the sheet's list.
  Place lastPlace() {
    Place at{};
    shown(sheet->pictureSize() - 1, at);
    return at;
  }
};

TEST_F(XlsPictures, EachKindComesBackByteForByte) {
  const std::string filler = pngBytes(1, 1, 20000);
  const std::string jpeg = fromHex("FFD8 FFC0 0011 08 0020 0040") + filler;
  const std::string dib = le32(40) + filler;
  const std::string emf = le32(1) + filler;
  // The header is added in front of the picture but is not expected back: the book drops the 22
  // bytes before the WMF data and the 14 before the bitmap.
  const struct {
    std::string fileHeader;
    std::string picture;
    int type;
  } cases[] = {
      {"", filler, PICTURETYPE_PNG}, {"", jpeg, PICTURETYPE_JPEG},
      {"", emf, PICTURETYPE_EMF},    {fromHex("D7CDC69A") + std::string(18, 'h'), filler, PICTURETYPE_WMF},
      {"", dib, PICTURETYPE_DIB},    {"BM" + std::string(12, 'h'), dib, PICTURETYPE_DIB},
  };
  // A case's position is also its picture number. The last two cases come down to the same bytes
  // and still must get 4 and 5, so equal pictures are not merged.
  for (const auto& each : cases) EXPECT_EQ(add(each.fileHeader + each.picture), &each - cases);
  reload();
  for (const auto& each : cases) {
    EXPECT_TRUE(stored(static_cast<int>(&each - cases)) == std::pair(each.type, each.picture)) << each.type;
  }
  EXPECT_EQ(stored(book->pictureSize()).first, PICTURETYPE_ERROR);
  EXPECT_EQ(message(), "index is out of range");
}

TEST_F(XlsPictures, WhatIsNoPictureIsRefused) {
  const TempDir dir;
  writeFile(dir / "empty", "");
  writeFile(dir / "picture", pngBytes(1, 1));
  // The message is read just after a failed call; a call that succeeds gives a text that matches
  // none of the expected messages.
  const auto refusal = [&](int result) { return result == -1 ? message() : "accepted"; };
  EXPECT_EQ(refusal(add(fromHex("FFD8FFE0"))), "unknown picture format");
  // One byte more than in the line before is enough to be taken for a JPEG, so the refusal now
  // comes from reading the picture and not from telling its format.
  EXPECT_EQ(refusal(add(fromHex("FFD8FFE000"))), "error in record OfficeArtBlipJPEG (2)");
  EXPECT_EQ(refusal(book->addPicture2(nullptr, 100)), "unknown picture format");
  EXPECT_EQ(refusal(book->addPicture(nullptr)), "file name can't be 0");
  EXPECT_EQ(refusal(book->addPicture((dir / "").c_str())), "can't open file");
  EXPECT_EQ(refusal(book->addPicture((dir / "empty").c_str())), "picture is empty");
  // Number 0 shows that none of the refused attempts took a place in the store.
  EXPECT_EQ(book->addPicture((dir / "picture").c_str()), 0);
}

TEST_F(XlsPictures, PixelsBecomeAnAnchorAndComeBack) {
  add(pngBytes(128, 34));
  place(1, 1, 0, 100, 50, 10, 5);
  reload();
  EXPECT_EQ(lastPlace(), (Place{1, 1, 100, 50, 10, 5}));
  // A width of -1 stands for the picture's own size in both directions, so the height of 7 is
  // ignored. The offset of 70 is cut to the column's 64 pixels with a warning.
  place(1, 1, 0, -1, 7, 70, 0);
  EXPECT_EQ(message(), "warning: offset_x exceed cell's width");
  EXPECT_EQ(lastPlace(), (Place{1, 1, 128, 34, 64, 0}));

  sheet->setMerge(10, 13, 2, 3);
  // A cell is 64 by 17 pixels and the merged area 128 by 68. The offset of 140 passes two columns
  // and leaves 12 in column 2. Scale -1 fits the picture into the cell with its proportions kept,
  // so in the merged area 128 by 34 is centred with (68 - 34) / 2 = 17 above it. Scale 0 stretches
  // it over the whole area. A place inside the merge starts from its top left cell, 10, 2.
  const struct {
    int row, col;
    double scale;
    int offsetX;
    Place expected;
  } cases[] = {
      {0, 0, 0.5, 140, {0, 2, 64, 17, 12, 0}},
      {0, 0, -1, 0, {0, 0, 64, 17, 0, 0}},
      {12, 3, 0, 0, {10, 2, 128, 68, 0, 0}},
      {12, 3, -1, 0, {10, 2, 128, 34, 0, 17}},
  };
  for (const auto& [row, col, scale, offsetX, expected] : cases) {
    sheet->setPicture(row, col, 0, scale, offsetX, 0, POSITION_ONECELL);
    EXPECT_EQ(lastPlace(), expected) << scale;
  }
}

TEST_F(XlsPictures, AnImpossiblePlaceChangesNothing) {
  add(pngBytes(128, 34));
  add(pngBytes(0, 0));
  const std::string before = savedBytes(*book);
  // The places run off the last column or the last rows, use a negative size other than -1, a
  // negative offset or a zero size, or overflow an int when 60 is added to the width.
  for (const Place& at : {Place{0, 255, 64, 1, 0, 0}, Place{65534, 0, 1, 17, 0, 0}, Place{65535, 0, 1, 17, 0, 0},
                          Place{0, 0, -2, 1, 0, 0}, Place{0, 0, 1, 1, 0, -1}, Place{0, 0, INT_MAX, 1, 60, 0},
                          Place{0, 0, 0, 17, 0, 0}, Place{0, 0, 64, 0, 0, 0}}) {
    place(at[0], at[1], 0, at[2], at[3], at[4], at[5]);
    EXPECT_EQ(message(), "incorrect picture position");
  }
  place(0, 0, 1, -1, -1);
  EXPECT_EQ(message(), "incorrect picture position");
  // Scales that give no usable size: not a number, too large for an int, or so small that 128
  // pixels round to 0. Picture 1 has no extent, so neither fitting nor scaling can give it one.
  for (const auto& [picture, scale] : {std::pair{0, std::nan("")}, {0, 1e300}, {1, -1.0}, {0, 1e-9}, {1, 1.0}}) {
    sheet->setPicture(0, 0, picture, scale, 0, 0, POSITION_TWOCELL);
    EXPECT_EQ(message(), "incorrect picture position");
  }
  sheet->setPicture(0, 0, 0, -1, 0, -1, POSITION_TWOCELL);
  EXPECT_EQ(message(), "incorrect picture position");
  place(0, 0, 2, 10, 10);
  EXPECT_EQ(message(), "pictureId is out of range");
  place(0, 256, 0, 10, 10);
  EXPECT_EQ(message(), "col must be in range 0-255");
  EXPECT_TRUE(savedBytes(*book) == before);
}

TEST_F(XlsPictures, RemovingOneKeepsTheOthersAndTheCopyOfTheSheet) {
  for (int i = 0; i < 3; ++i) place(i, i, add(pngBytes(1, 1)), 20, 20);
  book->addSheet("Copy", sheet);
  // The removal by index takes the picture at 0, 0 and the next one that at 2, 2, so the middle
  // one moves to index 0 but keeps its picture number 1.
  EXPECT_TRUE(sheet->removePictureByIndex(0));
  EXPECT_TRUE(sheet->removePicture(2, 2));
  EXPECT_FALSE(sheet->removePicture(2, 2));
  EXPECT_EQ(message(), "picture not found");
  reload();
  Place at{};
  EXPECT_EQ(shown(0, at), 1);
  EXPECT_EQ(shown(1, at), -1);
  EXPECT_EQ(book->getSheet(1)->pictureSize(), 3);

  sheet->removePictureByIndex(0);
  const Records records = recordsOfFile(savedBytes(*book));
  // The emptied sheet writes no drawing, so the three records belong to the copy.
  EXPECT_EQ(only(RecordId::MsoDrawing, records).size(), 3u);
  // The sum skips the group's header, the register (8 + 16 + 2 * 8 = 40 bytes), the headers of the
  // store and of its first entry, and 24 bytes of that entry, to reach byte 88.
  constexpr size_t firstReferenceCount = 8 + 40 + 8 + 8 + 24;  // The register holds a cluster for each sheet.
  EXPECT_EQ(only(RecordId::MsoDrawingGroup, records).at(0).data.at(firstReferenceCount), 2);
}

TEST_F(XlsPictures, ACopiedDrawingGetsIdsOfItsOwn) {
  const int picture = add(pngBytes(1, 1));
  sheet->writeComment(0, 0, "note", "me", 100, 50);
  place(2, 2, picture, 20, 20);
  ISheetT<char>* copy = book->addSheet("Copy", sheet);
  ASSERT_NE(copy, nullptr);
  const SavedIds copied(savedBytes(*book));
  copied.expectSound(2);
  // The drawing's root shape, the comment and the picture take indexes 0 to 2 in each drawing, so
  // the next free one is 3.
  EXPECT_EQ(copied.clusters, (std::vector<SavedIds::Cluster>{{1, 3}, {2, 3}}));

  // Both sheets grow after the copy, which would repeat an id if they drew on the same block. Four
  // shapes in each drawing make the 8 expected below.
  place(4, 4, picture, 20, 20);
  copy->setPicture2(4, 4, picture, 20, 20, 0, 0, POSITION_TWOCELL);
  reload();
  const SavedIds saved(savedBytes(*book));
  saved.expectSound(2);
  EXPECT_EQ(saved.spids.size(), 8U);
  EXPECT_EQ(book->getSheet(1)->pictureSize(), 2);
}

TEST_F(XlsPictures, NewShapesAvoidTheIdsOfLoadedOnesWhateverTheGroupSays) {
  sheet->writeComment(0, 0, "note", "me", 100, 50);
  sheet->writeComment(1, 0, "more", "me", 100, 50);
  Records records = recordsOfFile(savedBytes(*book));
  // The register of the group loses its cluster.
  Biff& group = *std::ranges::find(records, RecordId::MsoDrawingGroup, &Biff::id);
  // Offsets into the group's record: the lengths of the container and of the register, the cluster
  // count and the first cluster. Removing 8 bytes means both lengths shrink by 8, and a count of 1
  // stands for no cluster.
  constexpr size_t containerLen = 4, blockLen = 12, cidcl = 20, cluster = 32;
  group.data.erase(group.data.begin() + cluster, group.data.begin() + cluster + 8);
  for (const size_t field : {containerLen, blockLen}) {
    storeLittleEndian(&group.data[field], loadLittleEndian<uint32_t>(&group.data[field]) - 8);
  }
  storeLittleEndian(&group.data[cidcl], uint32_t{1});
  ASSERT_TRUE(book->loadRaw(fileOfRecords(records).data(), static_cast<unsigned>(fileOfRecords(records).size())));
  sheet = book->getSheet(0);

  sheet->writeComment(2, 0, "third", "me", 100, 50);
  ISheetT<char>* other = book->addSheet("Other");
  other->setPicture2(0, 0, add(pngBytes(1, 1)), 20, 20, 0, 0, POSITION_TWOCELL);
  // The ids in use can now be learnt just from the loaded shapes, and the save has to write a
  // register that covers old and new ones.
  SavedIds(savedBytes(*book)).expectSound(2);
}

TEST_F(XlsPictures, NewDrawingsAvoidTheDrawingIdsOfLoadedOnesWhateverTheGroupSays) {
  sheet->writeComment(0, 0, "note", "me", 100, 50);
  Records records = recordsOfFile(savedBytes(*book));
  // The sheet's drawing says that it is drawing 2, [MS-ODRAW] 2.2.49, where the register gives its cluster to 1.
  Biff& drawing = *std::ranges::find(records, RecordId::MsoDrawing, &Biff::id);
  // Looks for the type and length of the drawing's own record. The two bytes before them hold
  // version and instance, so 0x20 there makes the instance 2.
  const auto fdg = asChars(drawing.data).find(le16(0xF008) + le32(8));
  ASSERT_NE(fdg, std::string_view::npos);
  drawing.data[fdg - 2] = 0x20;
  book = loadedBook(Family::xls, fileOfRecords(records));

  // Counting on from the register alone would give this sheet drawing id 2 as well. Root shape and
  // comment in each drawing make the four distinct shape ids.
  book->addSheet("Other")->writeComment(0, 0, "more", "me", 100, 50);
  const SavedIds saved(savedBytes(*book));
  ASSERT_EQ(saved.dgids.size(), 2U);
  EXPECT_NE(saved.dgids[0], saved.dgids[1]);
  EXPECT_EQ(std::set(saved.spids.begin(), saved.spids.end()).size(), 4U);
}

TEST_F(XlsPictures, AnEntryWithoutAPictureHasNoNumber) {
  for (int i = 0; i < 2; ++i) place(i, i, add(pngBytes(1, 1)), 20, 20);
  Records records = recordsOfFile(savedBytes(*book));
  // The store announces two entries, 0x2F >> 4, and the picture record stands behind the second.
  // Entry 1 thus has no picture, and entry 2 has one with no bytes after its 17 leading ones.
  const std::string entry = artRecord(0x62, 0xF007, std::string(36, '\0'));
  const std::string pictureWithoutBytes = artRecord(0x6E00, 0xF01E, std::string(17, 'u'));
  *std::ranges::find(records, RecordId::MsoDrawingGroup, &Biff::id) = recordOf(
      RecordId::MsoDrawingGroup, artRecord(0xF, 0xF000, artRecord(0x2F, 0xF001, entry + entry + pictureWithoutBytes)));
  book = loadedBook(Family::xls, fileOfRecords(records));
  sheet = book->getSheet(0);

  Place at{};
  EXPECT_EQ(shown(0, at), -1);
  EXPECT_EQ(message(), "picture not found");
  // Picture numbers pass over entry 1, so entry 2 becomes number 0 and the picture added next
  // becomes 1.
  EXPECT_EQ(shown(1, at), 0);
  place(5, 5, add(pngBytes(1, 1)), 20, 20);
  EXPECT_EQ(shown(2, at), 1);

  // The values set beforehand show that the call overwrites both outputs even for a picture
  // without bytes.
  const char* data = "stale";
  unsigned size = 5;
  EXPECT_EQ(book->getPicture(0, &data, &size), PICTURETYPE_PNG);
  EXPECT_TRUE(data == nullptr && size == 0);
}

TEST_F(XlsPictures, ShapesWhosePicturesTheStoreLacksShowNoneThatIsAddedLater) {
  sheet->writeComment(1, 1, "note", "me", 100, 50);
  place(0, 0, add(pngBytes(1, 1)), 20, 20);
  Records records = recordsOfFile(savedBytes(*book));
  // The picture's pib, the comment box's fillBlip and the shapes' default fillBlip in the drawing group, [MS-ODRAW]
  // 2.3.23.2 and 2.3.7.5, name entry 3 of a store of one.
  const std::string fillBlip = le16(0x4186);
  const auto isArt = [](const Biff& record) {
    return record.id == RecordId::MsoDrawing || record.id == RecordId::MsoDrawingGroup;
  };
  // Each replacement is as long as what it replaces, six bytes, so no record length has to change.
  for (const auto& [was, now] : {std::pair{le16(0x4104) + le32(1), le16(0x4104) + le32(3)},
                                 {le16(0x0158) + le32(0), fillBlip + le32(3)},
                                 {le16(0x0181) + le32(0x08000041), fillBlip + le32(3)}}) {
    const auto drawing = std::ranges::find_if(records, [&, &was = was](const Biff& record) {
      return isArt(record) && asChars(record.data).find(was) != std::string_view::npos;
    });
    ASSERT_NE(drawing, records.end());
    const size_t at = asChars(drawing->data).find(was);
    std::ranges::copy(now, drawing->data.begin() + static_cast<std::ptrdiff_t>(at));
  }
  book = loadedBook(Family::xls, fileOfRecords(records));
  sheet = book->getSheet(0);

  Place shownAt{};
  // The store grows from one entry to four, so entry 3 now exists. The loaded shape must still
  // show nothing, while the last new shape shows number 3, which is entry 4.
  for (int added = 0; added < 3; ++added) place(4 + added, 0, add(pngBytes(2, 2)), 20, 20);
  // The second round repeats the checks after a reload, to show that the save did not tie the old
  // reference to the new entry.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(shown(0, shownAt), -1) << round;
    EXPECT_EQ(shown(3, shownAt), 3) << round;
    reload();
    sheet = book->getSheet(0);
  }
  Records saved = recordsOfFile(savedBytes(*book));
  std::erase_if(saved, std::not_fn(isArt));
  const std::string art = joinedBodies(saved);
  // The unmatched fill references must be saved as 0, once for the comment box and once for the
  // group's default. If the first search finds nothing, first + 1 wraps to 0 and the second search
  // fails too.
  EXPECT_EQ(art.find(fillBlip + le32(3)), std::string::npos);
  const auto first = art.find(fillBlip + le32(0));
  EXPECT_NE(art.find(fillBlip + le32(0), first + 1), std::string::npos);
}

}  // namespace
}  // namespace celvo::test

/*
 * Builds the records of a workbook's drawing group by hand, byte by byte, and checks what the
 * reader, the picture store and the writer make of them. Small builders nest inside one another: a
 * blip goes into an entry, entries into a store, and the store with ids and colors into a group.
 * `loaded` turns such bytes into an object and `recordsOf` turns the object back into records, so
 * most tests compare bytes on both ends. Damaged input is expected to be either mended or refused
 * with an exact message.
 */
#include "drawing/drawing_group.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include "support/failures.h"
#include "support/files.h"
#include "support/office_art.h"

namespace celvo::test {
namespace {

using drawing::md4;

const std::string uid(16, 'u');
const std::string ids = artRecord(0, 0xF006, fromHex("05080000 02000000 07000000 01000000 02000000 05000000"));
// Differs from the default colors on purpose, so that a test can tell colors that were kept from
// colors that were filled in.
const std::string ownColors = artRecord(0x40, 0xF11E, std::string(16, 'c'));
const std::string defaultColors = artRecord(0x40, 0xF11E, fromHex("0D000008 0C000008 17000008 F7000010"));

std::string group(const std::string& members) { return artRecord(0xF, 0xF000, members); }
std::string store(const std::string& entries) { return artRecord(0x2F, 0xF001, entries); }

// The fixed part is 36 bytes: 33 zeros, one byte with the length of the name, and two more zeros.
// The name and the blip follow, and either may be empty.
std::string entry(const std::string& blip, const std::string& name = "") {
  const std::string cbName(1, static_cast<char>(name.size()));
  return artRecord(0x62, 0xF007, std::string(33, '\0') + cbName + le16(0) + name + blip);
}

// `cbSize` is the inflated size that the header claims. It is independent of `emf`, so a test can
// make it lie.
std::string deflatedEmf(const std::string& emf, size_t cbSize) {
  std::string stored(compressBound(emf.size()), '\0');
  // In and out: it enters as the room in the buffer and leaves as the length of the compressed
  // data, to which `stored` is then cut.
  uLongf size = stored.size();
  compress(reinterpret_cast<Bytef*>(stored.data()), &size, asBytes(emf).data(), emf.size());
  return artRecord(0x3D40, 0xF01A, uid + le32(cbSize) + std::string(28, '\0') + le16(0xFE00) + stored.substr(0, size));
}

drawing::MsoDrawingGroup loaded(const Records& records) {
  drawing::MsoDrawingGroup result;
  readRecords(records, [&](XlsReader& xls) { result.read(xls.next()); });
  return result;
}

drawing::MsoDrawingGroup loaded(const std::string& bytes) {
  return loaded({recordOf(RecordId::MsoDrawingGroup, bytes)});
}

Records recordsOf(const drawing::MsoDrawingGroup& saved) {
  return writtenRecords([&](XlsWriter& xls) { saved.write(xls); });
}

// The lengths 0, 3, 62 and 80 cover both one and two blocks. MD4 adds at least 9 bytes of padding
// to blocks of 64, so 62 bytes already spill into a second block.
TEST(Md4, GivesTheDigestsOfItsStandard) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "31d6cfe0d16ae931b73c59d7e0c089c0"},
      {"abc", "a448017aaf21d8525fc10ae87aa6729d"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "043f8582f241db351ce627e153e7f0e4"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "e33b4ddc9c38f2199c3e7b164fcc0536"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(asChars(md4(asBytes(text))), fromHex(digest));
}

TEST(DrawingGroup, ANewOneHoldsItsDefaultsAndThePicture) {
  drawing::MsoDrawingGroup fresh;
  // A refused picture must leave no trace: the group stays empty and writes no record at all.
  EXPECT_EQ(failureOf([&] { fresh.addPicture2(asBytes("GIF89a")); }), "unknown picture format");
  EXPECT_TRUE(recordsOf(fresh).empty());

  const std::string png = pngBytes(1, 1);
  fresh.addPicture2(asBytes(png));
  const std::string digest(asChars(md4(asBytes(png))));
  const std::string blip = artRecord(0x6E00, 0xF01E, digest + "\xFF" + png);
  // Again 36 bytes before the blip: 2 for the type given twice, 16 for the digest, 2 for the tag,
  // 4 for the size of the blip and 12 zeros.
  const std::string fbse = le16(0x0606) + digest + le16(0xFF) + le32(blip.size()) + std::string(12, '\0');
  // The highest id, 0x0403 or 1027, is the start of the first block of ids, 1024, plus the 3 ids
  // used in it.
  const std::string newIds = artRecord(0, 0xF006, fromHex("03040000 02000000 03000000 01000000 01000000 03000000"));
  EXPECT_EQ(joinedBodies(recordsOf(fresh)),
            group(newIds + store(artRecord(0x62, 0xF007, fbse + blip)) + defaultColors));

  drawing::MsoDrawingGroup forComments;
  forComments.init();
  // 0x33 announces three properties of six bytes each, which makes the 18 bytes here. A group made
  // by `init` has these options but no picture store.
  const std::string options = artRecord(0x33, 0xF00B, fromHex("BF00 41000008 8101 41000008 C001 40000008"));
  EXPECT_EQ(joinedBodies(recordsOf(forComments)), group(newIds + options + defaultColors));
}

TEST(DrawingGroup, IsReadWhereverItIsCutAndWrittenBackWhole) {
  const std::string tiff = artRecord(0x6E50, 0xF029, uid + uid + "\xFFtiff");
  const std::string cmyk = artRecord(0x6E20, 0xF02A, uid + "\xFFsome jpeg");
  // The first entry has a name but no blip, one record is of an unknown type, and three stray
  // bytes end the group. All of it must survive the round trip.
  const std::string bytes =
      group(ids + store(entry("", "x") + entry(tiff, le16('n') + le16(0)) + entry(cmyk)) +
            artRecord(0x13, 0xF122, "propercomplex") + ownColors + artRecord(0, 0xF0FF, "unknown") + "odd");
  // Starts behind the group header and the ids, so these stay whole in the first record. Odd cuts
  // go on in a Continue record, even ones in a second MsoDrawingGroup.
  for (size_t cut = 8 + ids.size(); cut < bytes.size(); ++cut) {
    const RecordId second = cut % 2 ? RecordId::Continue : RecordId::MsoDrawingGroup;
    auto read =
        loaded({recordOf(RecordId::MsoDrawingGroup, bytes.substr(0, cut)), recordOf(second, bytes.substr(cut))});
    ASSERT_EQ(joinedBodies(recordsOf(read)), bytes) << cut;
  }

  auto read = loaded(bytes);
  auto& pictures = read.blipStore();
  EXPECT_EQ(pictures.picture(0).pictureType(), PICTURETYPE_TIFF);
  EXPECT_EQ(asChars(pictures.picture(1).data()), "some jpeg");
  EXPECT_EQ(read.addPicture2(asBytes(pngBytes(1, 1))), 2);
  // Pictures are counted from 0 and skip entries without a blip; pibs are counted from 1 and
  // include them. The new picture 2 is therefore pib 4, pib 2 is picture 0, and pib 1 is no
  // picture.
  EXPECT_EQ(pictures.pibOf(2), 4u);
  EXPECT_EQ(pictures.indexOf(2), 0);
  EXPECT_EQ(pictures.indexOf(1), std::nullopt);

  const std::string saved = joinedBodies(recordsOf(read));
  EXPECT_TRUE(saved.starts_with(artHeader(0xF, 0xF000, saved.size() - 8) + ids));
  EXPECT_TRUE(saved.ends_with(bytes.substr(bytes.find("proper"))));
}

TEST(DrawingGroup, WhatIsMissingOrInconsistentIsMended) {
  // The id block is cut down to its 16 fixed bytes and lists no drawing. Adding a picture must
  // supply the pair (1, 3) and the default colors that are absent too.
  auto bare = loaded(group(artRecord(0, 0xF006, std::string(16, '\0'))));
  bare.addPicture2(asBytes(pngBytes(1, 1)));
  const std::string saved = joinedBodies(recordsOf(bare));
  EXPECT_EQ(saved.substr(8, 32), artRecord(0, 0xF006, le32(0) + le32(2) + le32(0) + le32(0) + le32(1) + le32(3)));
  EXPECT_TRUE(saved.ends_with(defaultColors));

  // The header claims 9000 bytes where four belong to the record. It is written back with its true
  // length, and the colors behind it are still found.
  EXPECT_EQ(joinedBodies(recordsOf(loaded(group(ids + artHeader(0x10, 0xF11A, 9000) + "rgb0" + ownColors)))),
            group(ids + artRecord(0x10, 0xF11A, "rgb0") + ownColors));
}

TEST(DrawingGroup, ADeflatedMetafileIsInflatedOnlyAsFarAsItGoes) {
  const std::string emf = le32(1) + std::string(12, '\0') + le32(300) + le32(200) + std::string(50000, 'e');
  // Two claims about the same 50024 bytes: one far too large, which does no harm, and one of 100,
  // which is too small. The second fails when its data is asked for, not when the group is loaded.
  auto read = loaded(group(ids + store(entry(deflatedEmf(emf, UINT32_MAX)) + entry(deflatedEmf(emf, 100)))));
  EXPECT_EQ(asChars(read.blipStore().picture(0).data()), emf);
  EXPECT_EQ(read.blipStore().imageSize(0), (ImageSize{300, 200}));
  EXPECT_EQ(failureOf([&] { read.blipStore().picture(1).data(); }), "error in compressed data");
}

TEST(DrawingGroup, LengthsThatLieFailTheLoad) {
  const std::pair<std::string, const char*> cases[] = {
      {ids, "error in record OfficeArtDggContainer"},
      {group(artRecord(0, 0xF006, std::string(24, '\xFF'))), "error in record OfficeArtFDGGBlock"},
      {group(ids + store(artRecord(0x60, 0xF007, std::string(36, '\0')))), "error in record OfficeArtFBSE #1"},
      {group(ids + store(artRecord(0x6E00, 0xF01E, uid))), "OfficeArtBlip: data is corrupted"},
      {group(ids + store(artHeader(0x6E00, 0xF01E, UINT32_MAX) + uid + uid)), "OfficeArtBlip: data is corrupted"},
      {group(ids + store(artRecord(0x1230, 0xF01E, uid + uid))), "error in record OfficeArtBlipPNG"},
      {group(ids + store(artRecord(0x46A0, 0xF01D, uid + "\xFF\xFF\xD8\xFF\xD9"))),
       "error in record OfficeArtBlipJPEG (2)"},
      {group(ids + artHeader(0x13, 0xF00B, UINT32_MAX) + uid), "readWithContinueRecords: CONTINUE record not found"},
      {group(ids + artRecord(0x93, 0xF00B, uid)), "error in record OfficeArtFOPT"},
  };
  // Here the load itself must fail. Among the cases, the options with header 0x93 promise nine
  // properties, or 54 bytes, and bring 16.
  for (const auto& damage : cases) EXPECT_EQ(failureOf([&] { loaded(damage.first); }), damage.second);
}

TEST(DrawingGroup, EveryShapeGetsAnIdOfItsOwn) {
  drawing::OfficeArtFDGGBlock block;
  const auto first = block.addDrawing();
  const auto second = block.addDrawing();
  EXPECT_EQ(std::tie(first.dgid, first.firstSpid, second.dgid, second.firstSpid), std::tuple(1, 1024, 2, 2048));
  uint32_t spid = first.firstSpid;
  // Ids are handed out in blocks of 1024. The first drawing starts at 1024 and reaches 2047 after
  // 1023 calls; block 2048 belongs to the second drawing, so the last call opens a new block at
  // 3072.
  for (int i = 0; i < 1024; ++i) spid = block.addShape(first.dgid, spid);
  EXPECT_EQ(spid, 3072u);
  // The count 1026 is the 1024 shapes added plus the first one of each of the two drawings. The 4
  // is one more than the three blocks, whose pairs of drawing and ids used follow: (1, 1024), (2,
  // 1), (1, 1).
  EXPECT_EQ(joinedBodies(writtenRecords([&](XlsWriter& xls) { block.write(xls.record(RecordId::MsoDrawingGroup)); })),
            artRecord(0, 0xF006,
                      le32(3073) + le32(4) + le32(1026) + le32(2) + le32(1) + le32(1024) + le32(2) + le32(1) + le32(1) +
                          le32(1)));
}

}  // namespace
}  // namespace celvo::test

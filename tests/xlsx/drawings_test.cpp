// The pictures and comments of XML books.

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <filesystem>
#include <regex>
#include <set>
#include <vector>

#include "support/files.h"
#include "support/packages.h"
#include "xlsx/package/content_types.h"

namespace celvo::test {
namespace {

namespace content_type = xlsx::content_type;

const std::string sheet1 = "xl/worksheets/sheet1.xml";
const std::string drawing1 = "xl/drawings/drawing1.xml";

/// 100 by 50 pixels, without a resolution: it counts as 192 dpi.
const std::string png = fromHex("89504E47 0D0A1A0A 0000000D 49484452 00000064 00000032 08");
const std::string jpeg = fromHex("FFD8 FFC0 0011 08 0020 0040 03");
// The jpeg above without its last five bytes. Adding it is refused as corrupted, but a loaded book
// may hold it.
const std::string brokenJpeg = fromHex("FFD8 FFC0 0011 08");
// Accepted as a picture, but its size can't be found, so it can't be placed at its natural size or
// by a scale.
const std::string tiff = fromHex("4D4D002A 00");

/// The top row, left column, bottom row and right column, then width, height and the two offsets.
using Place = std::array<int, 8>;

class XmlPictures : public XlsxTest {
 protected:
  // The size is passed along because the bytes may contain zeros. The result is the picture's
  // index in the book, or -1 if it is refused.
  int add(const std::string& bytes) { return book->addPicture2(bytes.data(), static_cast<unsigned>(bytes.size())); }

  // Returns the picture's index in the book, -2 for a picture that is only linked, or -1 on
  // failure. The link is written through the last pointer and is null for an embedded picture.
  int shown(int index, Place& at, const char** link = nullptr) {
    return sheet->getPicture(index, &at[0], &at[1], &at[2], &at[3], &at[4], &at[5], &at[6], &at[7], link);
  }

  // The result of the call is ignored, so a place of zeros may mean that nothing was found.
  Place placeOf(int index) {
    Place at{};
    shown(index, at);
    return at;
  }

  TempDir dir;
};

TEST_F(XmlPictures, EachBecomesAPartNamedAfterItsFormat) {
  // Numbers run separately for each extension: the jpeg between the two png files is image1.jpg,
  // and the second png is image2.png. The same bytes added twice give two parts. A GIF is stored
  // and saved like the others, although its reported type is PICTURETYPE_ERROR.
  const struct {
    std::string bytes, name, contentType;
    int type;
  } cases[] = {
      {png, "image1.png", "image/png", PICTURETYPE_PNG},
      {jpeg, "image1.jpg", "image/jpeg", PICTURETYPE_JPEG},
      {png, "image2.png", "image/png", PICTURETYPE_PNG},
      {tiff, "image1.tiff", "image/tiff", PICTURETYPE_TIFF},
      {"\x28" + std::string(40, '\0'), "image1.bmp", "image/bmp", PICTURETYPE_DIB},
      {"\x01" + std::string(40, '\0'), "image1.emf", "image/x-emf", PICTURETYPE_EMF},
      {fromHex("D7CDC69A 00"), "image1.wmf", "image/x-wmf", PICTURETYPE_WMF},
      {"GIF89", "image1.gif", "image/gif", PICTURETYPE_ERROR},
  };
  for (const auto& each : cases) {
    const char* data = nullptr;
    unsigned size = 0;
    EXPECT_EQ(book->getPicture(add(each.bytes), &data, &size), each.type);
    EXPECT_EQ(std::string(data, size), each.bytes);
    // Nothing is placed on a sheet here, so a picture is saved as soon as the book has it.
    Parts saved = savedParts(*book);
    EXPECT_EQ(saved["xl/media/" + each.name], each.bytes);
    EXPECT_TRUE(contains(saved["[Content_Types].xml"], each.contentType));
  }
}

TEST_F(XmlPictures, RefusedPicturesAddNothing) {
  // An index other than -1 turns into "accepted", so a picture that slips through fails the
  // comparison whatever the message says.
  const auto refused = [&](int index) { return index == -1 ? message() : "accepted"; };
  const Parts before = savedParts(*book);
  writeFile(dir / "empty", "");
  EXPECT_EQ(refused(add("plain text")), "unknown picture format");
  EXPECT_EQ(refused(book->addPicture2(nullptr, 9)), "unknown picture format");
  EXPECT_EQ(refused(add(brokenJpeg)), "jpg picture is corrupted");
  // The bare five letters GIF89 are accepted in the test above; with the full signature and ten
  // zero bytes after it, the picture is refused.
  EXPECT_EQ(refused(add("GIF89a" + std::string(10, '\0'))), "gif picture is corrupted");
  EXPECT_EQ(refused(book->addPicture(nullptr)), "file name can't be 0");
  EXPECT_EQ(refused(book->addPicture((dir / "empty").c_str())), "file is empty");
  // A folder exists but can't be read as a file. The linking call below reads its file as well,
  // and reports the failure with a message of its own.
  EXPECT_EQ(refused(book->addPicture((dir / ".").c_str())), "can't open file");
  EXPECT_EQ(refused(book->addPictureAsLink((dir / ".").c_str(), true)), "can't open temporary file for reading");
  EXPECT_EQ(book->getPicture(0, nullptr, nullptr), PICTURETYPE_ERROR);
  EXPECT_EQ(message(), "index is out of range");
  // The comparison covers the whole package, so a refused picture may not leave a media part or a
  // content type behind.
  EXPECT_EQ(savedParts(*book), before);
}

TEST_F(XmlPictures, PixelsBecomeAnAnchorAndComeBack) {
  // Cells are 64 by 20 pixels. From cell 1, 1 a width of 100 fills column 1 and takes 36 of column
  // 2, and a height of 50 ends 10 pixels into row 3. An exact fit, such as 64 wide or 15 high
  // after an offset of 5, ends at the start of the next cell. A width of -1 takes the picture's
  // own 100 by 50 and ignores the height 30. An offset beyond the cell is cut to its width, 64,
  // with a warning.
  const struct {
    int width, height, offsetX, offsetY;
    Place place;
    std::string message;
  } cases[] = {
      {100, 50, 0, 0, {1, 1, 3, 2, 100, 50, 0, 0}, "ok"},
      {64, 15, 0, 5, {1, 1, 2, 2, 64, 15, 0, 5}, "ok"},
      {-1, 30, 3, 0, {1, 1, 3, 2, 100, 50, 3, 0}, "ok"},
      {10, 10, 100, 0, {1, 1, 1, 2, 10, 10, 64, 0}, "warning: offset_x exceed cell's width"},
  };
  add(png);
  for (const auto& each : cases) {
    sheet->setPicture2(1, 1, 0, each.width, each.height, each.offsetX, each.offsetY, POSITION_ONECELL);
    EXPECT_EQ(message(), each.message);
    reload();
    // The placements pile up on the sheet, so the newest is the last.
    EXPECT_EQ(placeOf(sheet->pictureSize() - 1), each.place);
  }
  const std::string drawing = savedParts(*book)[drawing1];
  EXPECT_TRUE(contains(drawing, R"(<xdr:twoCellAnchor editAs="oneCell">)"));
  // Shape ids run one ahead of the names: the fourth picture has the id 5.
  EXPECT_TRUE(contains(drawing, R"(<xdr:cNvPr id="5" name="Picture 4"/>)"));
}

TEST_F(XmlPictures, AScaleFollowsTheResolutionOrTheMergedRange) {
  add(png);
  sheet->setMerge(4, 5, 1, 3);
  // Scale 1 means the natural size: at 192 dpi the 100 by 50 pixels shrink to 50 by 25 on a 96 dpi
  // sheet.
  sheet->setPicture(0, 0, 0, 1, 0, 0, POSITION_TWOCELL);
  // Scale 0 fills the merged range around the cell. Cell 5, 2 lies inside it, so the picture moves
  // to the corner 4, 1 and gets 3 * 64 = 192 by 2 * 20 = 40 pixels.
  sheet->setPicture(5, 2, 0, 0, 0, 0, POSITION_TWOCELL);
  EXPECT_EQ(placeOf(0), (Place{0, 0, 1, 0, 50, 25, 0, 0}));
  EXPECT_EQ(placeOf(1), (Place{4, 1, 6, 4, 192, 40, 0, 0}));
}

/// The place and size that each picture's transform gives, in pixels: x, y, width, height.
std::vector<std::array<int64_t, 4>> transformsIn(const std::string& drawing) {
  std::vector<std::array<int64_t, 4>> found;
  const std::regex transform(R"re(<a:off x="(-?\d+)" y="(-?\d+)"/><a:ext cx="(\d+)" cy="(\d+)"/>)re");
  for (auto match = std::sregex_iterator(drawing.begin(), drawing.end(), transform); match != std::sregex_iterator();
       ++match) {
    std::array<int64_t, 4> pixels{};
    // Group 0 is the whole match, so the four numbers start at 1. A pixel at 96 dpi is 914400 / 96
    // = 9525 units.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = std::stoll((*match)[i + 1].str()) / 9525;
    found.push_back(pixels);
  }
  return found;
}

TEST_F(XmlPictures, ATransformGivesThePlaceAndSizeOfItsAnchorWhenSaved) {
  const std::string file = dir / "linked.png";
  writeFile(file, png);
  const int embedded = add(png);
  const int linked = book->addPictureAsLink(file.c_str(), false);
  sheet->setCol(3, 3, 20);  // 145 pixels
  sheet->setRow(4, 40);     // 53 pixels
  sheet->setMerge(6, 7, 0, 1);
  sheet->setPicture2(0, 0, embedded, 100, 50, 0, 0, POSITION_TWOCELL);
  sheet->setPicture(4, 3, embedded, 1, 0, 0, POSITION_ONECELL);
  sheet->setPicture2(2, 10, embedded, 200, 30, 5, 7, POSITION_ABSOLUTE);
  sheet->setPicture2(20, 6, linked, -1, -1, 0, 0, POSITION_TWOCELL);
  sheet->setPicture(7, 1, embedded, 0, 0, 0, POSITION_TWOCELL);
  ASSERT_EQ(message(), "ok");
  using Boxes = std::vector<std::array<int64_t, 4>>;
  // Cells that aren't 64 by 20 count with their own size. The third picture starts after nine
  // columns of 64 and one of 145, plus its offset: 576 + 145 + 5 = 726. The fourth lies below 19
  // rows of 20 and one of 53, at 433. The last one fills the merged range from row 6, at 5 * 20 +
  // 53 = 153.
  EXPECT_EQ(transformsIn(savedParts(*book)[drawing1]),
            (Boxes{{0, 0, 100, 50}, {192, 80, 50, 25}, {726, 47, 200, 30}, {465, 433, 100, 50}, {0, 153, 128, 40}}));

  // The anchors stay in their cells, which grow.
  sheet->setCol(0, 0, 30);  // 215 pixels
  sheet->setRow(0, 30);     // 40 pixels
  // Column 0 grows by 151 and row 0 by 20, which shifts the pictures that start beyond them. The
  // first picture covers both and stretches: it ended 36 pixels into column 1 and 10 into row 2,
  // so it is now 215 + 36 = 251 by 40 + 20 + 10 = 70. The last one covers columns 0 and 1, 215 +
  // 64 = 279.
  const Boxes moved{{0, 0, 251, 70}, {343, 100, 50, 25}, {877, 67, 200, 30}, {616, 453, 100, 50}, {0, 173, 279, 40}};
  EXPECT_EQ(transformsIn(savedParts(*book)[drawing1]), moved);
  // The size that getPicture works out from the cells must match the one in the saved transform.
  for (int index = 0; index < sheet->pictureSize(); ++index) {
    EXPECT_EQ((std::array<int64_t, 2>{placeOf(index)[4], placeOf(index)[5]}),
              (std::array{moved[index][2], moved[index][3]}));
  }

  // A loaded picture keeps the transform that it came with.
  reload();
  sheet->setCol(0, 0, 10);
  EXPECT_EQ(transformsIn(savedParts(*book)[drawing1]), moved);
}

TEST_F(XmlPictures, ARefusedPlacementLeavesNoDrawing) {
  // Two pictures exist, so index 2 is one too many. In the last column even 64 pixels are refused,
  // because an exact fit would end in a column that doesn't exist. A width of -1 asks for the
  // picture's own size, which the tiff can't give.
  const struct {
    int row, col, picture, width;
    std::string message;
  } cases[] = {
      {0, 0, 2, 10, "pictureId is out of range"},      {-1, 0, 0, 10, "incorrect picture position"},
      {0, 16383, 0, 64, "incorrect picture position"}, {0, 0, 0, INT_MAX, "incorrect picture position"},
      {0, 0, 0, 0, "incorrect picture size"},          {0, 0, 1, -1, "incorrect picture size"},
  };
  add(png);
  add(tiff);
  // Taken after both pictures are added, so that only the effect of the placements is compared.
  const Parts before = savedParts(*book);
  for (const auto& each : cases) {
    sheet->setPicture2(each.row, each.col, each.picture, each.width, 10, 0, 0, POSITION_TWOCELL);
    EXPECT_EQ(message(), each.message);
  }
  sheet->setPicture(0, 0, 1, -1, 0, 0, POSITION_TWOCELL);
  Place at{};
  EXPECT_EQ(shown(0, at), -1);
  EXPECT_EQ(message(), "incorrect picture size");
  // A sheet without a drawing reports that as an error, unlike a drawing in which no picture lies
  // at the cell.
  EXPECT_FALSE(sheet->removePicture(0, 0));
  EXPECT_EQ(message(), "can't find drawing object");
  EXPECT_EQ(savedParts(*book), before);
}

TEST_F(XmlPictures, ALinkedPictureNamesItsFile) {
  const std::string file = dir / "é.png";
  writeFile(file, png);
  // The link below must hold the UTF-8 bytes of the é, C3 A9, even in the C locale.
  book->setLocale("C");
  // The first round only links the file, the second also puts its bytes into the book.
  for (const bool insert : {false, true}) {
    sheet->setPicture2(0, 0, book->addPictureAsLink(file.c_str(), insert), -1, -1, 0, 0, POSITION_TWOCELL);
  }
  // Starts as something other than null, so the null below shows that the call wrote it: a linked
  // picture has no bytes to give.
  const char* text = "";
  EXPECT_EQ(book->getPicture(0, &text, nullptr), PICTURETYPE_PNG);
  EXPECT_EQ(text, nullptr);

  reload();
  Place at{};
  EXPECT_EQ(shown(0, at, &text), -2);
  EXPECT_EQ(utf8(text), "file://" + (dir / "%C3%A9.png"));
  // After the reload the inserted picture is number 0 of the book and has no link.
  EXPECT_EQ(shown(1, at, &text), 0);
  EXPECT_EQ(text, nullptr);
}

TEST_F(XmlPictures, ALinkIsAFileUriOrARelativeReference) {
  // The expected links use the folder's path as it is, which is right only if no character in it
  // needs escaping.
  ASSERT_EQ((dir / "").find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789/._-"),
            std::string::npos);
  const std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::create_directory(dir / "pics");
  // Relative names are looked up in the current folder, so the test works in a folder of its own
  // and goes back before it saves.
  std::filesystem::current_path(dir / "pics");
  // An absolute path becomes a file URI and a relative one stays relative, with its dots kept.
  // Characters with a meaning in a URI are escaped: the percent sign as %25, a space as %20, # as
  // %23 and ? as %3F. In the last name the colon is escaped too, as otherwise the part before it
  // could read as a scheme.
  const std::pair<std::string, std::string> cases[] = {
      {dir / "a.png", "file://" + (dir / "a.png")},
      {dir / "50% #1?.png", "file://" + (dir / "50%25%20%231%3F.png")},
      {"b c.png", "b%20c.png"},
      {"../d.png", "../d.png"},
      {"a\\b:c.png", "a%5Cb%3Ac.png"},
  };
  for (const auto& [path, target] : cases) {
    writeFile(path.starts_with('/') ? path : dir / ("pics/" + path), png);
    const int picture = book->addPictureAsLink(path.c_str(), false);
    ASSERT_GE(picture, 0) << message();
    sheet->setPicture2(0, 0, picture, 10, 10, 0, 0, POSITION_TWOCELL);
  }
  std::filesystem::current_path(before);
  const std::string links = savedParts(*book)["xl/drawings/_rels/drawing1.xml.rels"];
  reload();
  int index = 0;
  for (const auto& [path, target] : cases) {
    const char* text = nullptr;
    Place at{};
    EXPECT_EQ(shown(index++, at, &text), -2);
    // The link is checked both as the sheet returns it after the reload and as the relationship
    // was written before it.
    EXPECT_EQ(utf8(text), target);
    EXPECT_TRUE(contains(links, "Target=\"" + target + "\" TargetMode=\"External\""));
  }
}

TEST_F(XmlPictures, EveryShapeOfADrawingHasAnIdOfItsOwn) {
  // The drawing already uses the ids 4, for a chart frame, and 2, for a picture, as well as the
  // relationship rId2. New pictures have to find ids around them.
  Parts parts = packageWithSheet("<sheetData/><drawing r:id='d'/>");
  addPart(parts, drawing1, content_type::drawing,
          "<wsDr xmlns='http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing'"
          " xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main'"
          " xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'>"
          "<twoCellAnchor><from><col>0</col><colOff>0</colOff><row>0</row><rowOff>0</rowOff></from>"
          "<to><col>1</col><colOff>0</colOff><row>1</row><rowOff>0</rowOff></to>"
          "<graphicFrame><nvGraphicFramePr><cNvPr id='4' name='Chart'/><cNvGraphicFramePr/></nvGraphicFramePr>"
          "</graphicFrame><clientData/></twoCellAnchor>"
          "<oneCellAnchor><from><col>3</col><colOff>0</colOff><row>0</row><rowOff>0</rowOff></from>"
          "<ext cx='95250' cy='95250'/><pic><nvPicPr><cNvPr id='2' name='Old'/><cNvPicPr/></nvPicPr>"
          "<blipFill><a:blip r:embed='rId2'/></blipFill></pic><clientData/></oneCellAnchor></wsDr>");
  addPart(parts, "xl/media/image1.png", "image/png", png);
  addRelationship(parts, sheet1, "d", "drawing", "../drawings/drawing1.xml");
  addRelationship(parts, drawing1, "rId2", "image", "../media/image1.png");
  const std::string file = dir / "linked.png";
  writeFile(file, png);

  // The strict flavour must be understood just as well, so the whole check runs once for each.
  for (const Parts& flavoured : {parts, inStrictFlavour(parts)}) {
    book = loadedParts(flavoured);
    sheet = book->getSheet(0);
    const int embedded = add(png);
    const int linked = book->addPictureAsLink(file.c_str(), false);
    // The same pictures are placed more than once, the link even twice in a row, so an id has to
    // belong to the placement and not to the picture.
    for (const int picture : {embedded, linked, linked, embedded}) {
      sheet->setPicture2(2, 2, picture, 10, 10, 0, 0, POSITION_TWOCELL);
      ASSERT_EQ(message(), "ok");
    }
    const std::string drawing = savedParts(*book)[drawing1];
    // The multiset keeps repeats, so its size shows that all six shapes are there; the set made
    // from it shows that no two share an id.
    std::multiset<std::string> ids;
    for (size_t at = drawing.find("cNvPr id=\""); at != std::string::npos; at = drawing.find("cNvPr id=\"", at + 1)) {
      // The text searched for is 10 characters long, so the id starts there and runs to the next
      // quote.
      ids.insert(drawing.substr(at + 10, drawing.find('"', at + 10) - at - 10));
    }
    EXPECT_EQ(ids.size(), 6);
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), 6) << drawing;
    // The ids that came with the file must stay, as other parts of it may refer to them.
    EXPECT_TRUE(contains(drawing, "<cNvPr id=\"4\" name=\"Chart\"/>"));
    EXPECT_TRUE(contains(drawing, "<cNvPr id=\"2\" name=\"Old\"/>"));
  }
}

TEST_F(XmlPictures, ALoadedDrawingKeepsAllButThePicturesThatAreRemoved) {
  // Four anchors follow: a frame without a picture, an absolute one with a picture, a one-cell one
  // with a picture, and a two-cell one whose picture is empty. The last two count as pictures of
  // the sheet, as the size of 2 below shows.
  const std::string picture = "<pic><blipFill><a:blip r:embed='i'/></blipFill></pic>";
  const std::string from = "<from><col>1</col><colOff>-9524</colOff><row>2</row><rowOff>19050</rowOff></from>";
  Parts parts = packageWithSheet("<sheetData/><drawing r:id='d'/>");
  addPart(parts, drawing1, content_type::drawing,
          "<wsDr xmlns='http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing'"
          " xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main'"
          " xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'>"
          "<twoCellAnchor>" +
              from + "<graphicFrame/></twoCellAnchor><absoluteAnchor>" + picture +
              "</absoluteAnchor>"
              "<oneCellAnchor>" +
              from + "<ext cx='95250' cy='190500'/>" + picture +
              "</oneCellAnchor>"
              "<twoCellAnchor>" +
              from + "<to><col>4294967296</col><row>2</row></to><pic/></twoCellAnchor></wsDr>");
  addPart(parts, "xl/media/broken.jpeg", "image/jpeg", brokenJpeg);
  addRelationship(parts, sheet1, "d", "drawing", "../drawings/drawing1.xml");
  addRelationship(parts, drawing1, "i", "image", "../media/broken.jpeg");

  for (const Parts& flavoured : {parts, inStrictFlavour(parts)}) {
    book = loadedParts(flavoured);
    sheet = book->addSheet("Copy", book->getSheet(0));
    Place at{};
    EXPECT_EQ(shown(0, at), 0);
    // The extents are 95250 / 9525 = 10 and 190500 / 9525 = 20, and the row offset is 19050 / 9525
    // = 2. The column offset of -9524 is less than a pixel and becomes 0. This anchor has no end
    // cell, so its start is given twice.
    EXPECT_EQ(at, (Place{2, 1, 2, 1, 10, 20, 0, 2}));
    EXPECT_EQ(shown(1, at), -1);
    EXPECT_EQ(message(), "picture not found");
    // The place is filled in although the picture isn't found. The end column 4294967296 is
    // limited to 16384, which leaves 16383 columns of 64 pixels after column 1.
    EXPECT_EQ(at[4], 16383 * 64);

    EXPECT_FALSE(sheet->removePictureByIndex(2));
    EXPECT_EQ(message(), "picture index is out of range");
    EXPECT_TRUE(sheet->removePictureByIndex(1));
    EXPECT_TRUE(sheet->removePicture(2, 1));
    // With the drawing still there, finding no picture at the cell returns false but isn't
    // reported as an error.
    EXPECT_FALSE(sheet->removePicture(2, 1));
    EXPECT_EQ(message(), "ok");
    // The removed pictures take their anchors with them, while the frame and the absolute anchor
    // stay side by side.
    EXPECT_TRUE(
        contains(savedParts(*book)["xl/drawings/drawing2.xml"], "<graphicFrame/></twoCellAnchor><absoluteAnchor>"));
    // The pictures were removed from the copy, so the sheet that it was made from must still have
    // both.
    EXPECT_EQ(book->getSheet(0)->pictureSize(), 2);
  }
}

using XmlComments = XlsxTest;

TEST_F(XmlComments, AreReadButNotWritten) {
  sheet->writeComment(0, 0, "text", "author", 100, 100);
  EXPECT_EQ(message(), "not supported");
  // A sheet without comments gives null and an error, while one that has some, as below, reads as
  // empty with "ok" at a cell without a comment.
  EXPECT_EQ(sheet->readComment(0, 0), nullptr);
  EXPECT_EQ(message(), "error in readComment");

  Parts parts = packageWithSheet();
  addPart(parts, "xl/comments1.xml", content_type::comments,
          "<comments xmlns='http://schemas.openxmlformats.org/spreadsheetml/2006/main'><commentList>"
          "<comment ref='A1'><text><r><t>Ann:</t></r><r><t>note</t></r></text></comment>"
          "<comment ref='B3'><text><t>plain_x0041_</t></text></comment></commentList></comments>");
  addRelationship(parts, sheet1, "c", "comments", "../comments1.xml");
  const TempDir dir;
  for (const Parts& flavoured : {parts, inStrictFlavour(parts)}) {
    writeFile(dir / "book.xlsx", zipped(flavoured));
    ASSERT_TRUE(book->load((dir / "book.xlsx").c_str(), (dir / "temp").c_str()));
    sheet = book->getSheet(0);
    // The markup has no line break between the two runs; reading puts one after the first, which
    // holds the name.
    EXPECT_EQ(utf8(sheet->readComment(0, 0)), "Ann:\r\nnote");
    // The escape _x0041_ is decoded to the letter A in comments as well.
    EXPECT_EQ(utf8(sheet->readComment(2, 1)), "plainA");
    EXPECT_EQ(utf8(sheet->readComment(1, 1)), "");
    EXPECT_EQ(message(), "ok");
  }
}

}  // namespace
}  // namespace celvo::test

// Files that refer past the end of the shared strings or of a list of the stylesheet, because a part or some of its
// entries were lost. Readers show such a string as empty and such a format as the default or none; the book shows and
// saves the same, and what is written later never takes their place.

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/packages.h"
#include "xlsx/package/content_types.h"

namespace celvo::test {
namespace {

constexpr char stylesContentType[] = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";

// One way of losing entries, shared by both parameterized suites below. The tests wrap the items
// in the root element of the part in question, so "" still gives a part, only one without entries,
// while null leaves out its relationship too. Only the strings' test reads the expected texts, and
// their default suits the losses that leave no string at all.
struct Loss {
  const char* name;
  /// The part's content; null for a part that is missing.
  const char* items;
  /// What the first cells of the strings' test show.
  std::vector<std::string> shown = {"", "", "", "", ""};
};

/// Whole or for one sheet and a window of rows.
using Route = std::tuple<Loss, bool>;

// GoogleTest takes only letters, digits and underscores in such a name and wants no two alike, so
// a new Loss needs a name of that kind that its suite does not have yet. The short loss with a
// partial load becomes "shortPartially".
std::string nameOf(const testing::TestParamInfo<Route>& info) {
  return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Partially" : "Whole");
}

// Reads cell by cell from column A on, so a cell without text still holds its place in the result
// and rows can be compared by position.
std::vector<std::string> textsOfRow(ISheetT<char>& sheet, int row, int cols) {
  std::vector<std::string> texts;
  for (int col = 0; col < cols; ++col) texts.push_back(utf8(sheet.readStr(row, col, nullptr)));
  return texts;
}

/// Loads through the memory route, whole or for one sheet and a window of rows.
BookPtr<> loadedBy(bool partially, const std::string& bytes) {
  BookPtr<> book = newBook(Family::xlsx);
  const auto size = static_cast<unsigned>(bytes.size());
  // Both overloads get the same bytes; the longer one asks for the first sheet and a window that
  // takes in the rows that the tests' markup fills. This is EXPECT and not ASSERT because ASSERT
  // returns without a value, which does not compile in a function that returns a book.
  EXPECT_TRUE(partially ? book->loadRaw(bytes.data(), size, 0, 0, 10) : book->loadRaw(bytes.data(), size))
      << book->errorMessage();
  return book;
}

class LostStrings : public testing::TestWithParam<Route> {};

// The same five cells are compared after loading, after new strings are written and after a save
// and reload. The later two comparisons catch a string table that hands a free index to a new
// string while an old cell still refers to it.
TEST_P(LostStrings, CellsThatReferPastTheItemsReadEmptyAndStaySo) {
  const auto [loss, partially] = GetParam();
  // Indexes 0 and 2 lie within the short table's three items and 7 beyond them, while -1 lies
  // before the first and 1e300 is no whole index at all.
  Parts parts = packageWithSheet(
      R"(<sheetData><row r="1"><c r="A1" t="s"><v>0</v></c><c r="B1" t="s"><v>2</v></c>)"
      R"(<c r="C1" t="s"><v>7</v></c><c r="D1" t="s"><v>-1</v></c><c r="E1" t="s"><v>1e300</v></c></row></sheetData>)");
  if (loss.items) {
    addPart(parts, "xl/sharedStrings.xml", xlsx::content_type::sharedStrings,
            std::string(R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)") + loss.items +
                "</sst>");
    addRelationship(parts, "xl/workbook.xml", "rId9", "sharedStrings", "sharedStrings.xml");
  }
  const std::vector<std::string>& shown = loss.shown;

  BookPtr<> book = loadedBy(partially, zipped(parts));
  ISheetT<char>* sheet = book->getSheet(0);
  ASSERT_NE(sheet, nullptr);
  EXPECT_EQ(textsOfRow(*sheet, 0, 5), shown);

  // Nine strings are enough to reach the highest lost index, 7. Appended to an empty table they
  // would take 0 to 8, and B1, which refers to 2, would show "new2"; appended to the short table
  // they would take 3 to 11, and C1 would show "new4".
  for (int col = 0; col < 9; ++col) ASSERT_TRUE(sheet->writeStr(1, col, ("new" + std::to_string(col)).c_str()));
  EXPECT_EQ(textsOfRow(*sheet, 0, 5), shown);

  BookPtr<> again = reloaded(*book);
  EXPECT_EQ(textsOfRow(*again->getSheet(0), 0, 5), shown);
  // The last new string has to come back as well: keeping the old cells empty must not cost the
  // new ones their text or shift them by some entries.
  EXPECT_EQ(utf8(again->getSheet(0)->readStr(1, 8, nullptr)), "new8");
}

// Three losses by two routes make six runs. The short table has "a", "b" and "c" at 0 to 2, so A1
// shows "a" and B1 "c". E1 shows "b", the item at 1, so the value 1e300 counts as 1 here.
INSTANTIATE_TEST_SUITE_P(Parts, LostStrings,
                         testing::Combine(testing::Values(Loss{"missing", nullptr}, Loss{"empty", ""},
                                                          Loss{"short",
                                                               "<si><t>a</t></si><si><t>b</t></si>"
                                                               "<si><t>c</t></si>",
                                                               {"a", "c", "", "", "b"}}),
                                          testing::Bool()),
                         nameOf);

class LostFormats : public testing::TestWithParam<Route> {};

// Every format added after loading is a percent format, so an old cell, row or column that comes
// to use one of them is told apart from one that still shows the default.
TEST_P(LostFormats, IndexesPastTheFormatsMeanTheDefaultAndStaySo) {
  const auto [loss, partially] = GetParam();
  // Format indexes come from three places: 4 from cell B1, 5 from row 2 and 6 from column C. The
  // short stylesheet has only formats 0 and 1, so all three point past its end, as they do when it
  // has none.
  Parts parts = packageWithSheet(
      R"(<cols><col min="3" max="3" width="9" style="6" customWidth="1"/></cols>)"
      R"(<sheetData><row r="1"><c r="A1"><v>1.5</v></c><c r="B1" s="4"><v>2.5</v></c><c r="C1"><v>3.5</v></c></row>)"
      R"(<row r="2" s="5" customFormat="1"><c r="A2"><v>4.5</v></c></row></sheetData>)");
  if (loss.items) {
    addPart(parts, "xl/styles.xml", stylesContentType,
            std::string(R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)") +
                loss.items + "</styleSheet>");
    addRelationship(parts, "xl/workbook.xml", "rId9", "styles", "styles.xml");
  }
  BookPtr<> book = loadedBy(partially, zipped(parts));
  ISheetT<char>* sheet = book->getSheet(0);
  ASSERT_NE(sheet, nullptr);

  IFormatT<char>* added = book->addFormat(nullptr);
  ASSERT_NE(added, nullptr) << book->errorMessage();
  added->setNumFormat(NUMFORMAT_PERCENT);
  // With the first one this makes nine formats. Appended to the short stylesheet's two they would
  // take indexes 2 to 10, and in an empty list 0 to 8, so a list that simply grew would put
  // percent formats at 4, 5 and 6.
  for (int more = 0; more < 8; ++more) book->addFormat(added);
  ASSERT_TRUE(sheet->writeNum(3, 0, 0.5, added));

  BookPtr<> again = reloaded(*book);
  ISheetT<char>* saved = again->getSheet(0);
  // Own formats, then a row's and a column's, which cells without one of their own show.
  for (const auto& [row, col] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 5}, {5, 2}}) {
    // A1 and B1 come first; A2 and F2 lie in the row with style 5 and C6 in the column with style
    // 6, and the markup has no cell at F2 or C6. No format at all passes too, since a lost index
    // may be read as none.
    IFormatT<char>* format = saved->cellFormat(row, col);
    EXPECT_TRUE(!format || format->numFormat() == NUMFORMAT_GENERAL) << row << "," << col;
  }
  // The default must not reach the new cell: however the gap before it is handled, its format has
  // to be found again at the index that was saved for it.
  EXPECT_EQ(saved->cellFormat(3, 0)->numFormat(), NUMFORMAT_PERCENT);
}

// Both formats of the short stylesheet have number format 0, which is general, so a lookup that
// lands on either of them still passes. What fails the test is an old index that leads to an added
// format.
INSTANTIATE_TEST_SUITE_P(Parts, LostFormats,
                         testing::Combine(testing::Values(Loss{"missing", nullptr}, Loss{"empty", ""},
                                                          Loss{"short", R"(<fonts count="1"><font/></fonts>)"
                                                                        R"(<cellXfs count="2"><xf numFmtId="0"/>)"
                                                                        R"(<xf numFmtId="0" fontId="0"/></cellXfs>)"}),
                                          testing::Bool()),
                         nameOf);

// A format may refer past the end of the fonts, fills and borders, or to a number format that the stylesheet lacks,
// and a conditional rule past the end of the differential formats. Readers show the default for each.
TEST(LostStyleEntries, LaterEntriesDoNotTakeThePlaceOfMissingOnes) {
  // Each reference of A1's format misses: it names font 2, fill 3 and border 1 where only index 0
  // exists, and number format 170, which is not defined. The rule and the table style both name
  // differential format 1, and the only one there is has index 0.
  Parts parts = packageWithSheet(
      R"(<sheetData><row r="1"><c r="A1" s="1"><v>1</v></c></row></sheetData><conditionalFormatting sqref="A1">)"
      R"(<cfRule type="cellIs" dxfId="1" priority="1" operator="greaterThan"><formula>0</formula></cfRule>)"
      R"(</conditionalFormatting>)");
  addPart(parts, "xl/styles.xml", stylesContentType,
          R"(<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
          R"(<fonts count="1"><font/></fonts><fills count="1"><fill/></fills><borders count="1"><border/></borders>)"
          R"(<cellXfs count="2"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/>)"
          R"(<xf numFmtId="170" fontId="2" fillId="3" borderId="1" applyNumberFormat="1" applyFont="1" applyFill="1")"
          R"( applyBorder="1"/></cellXfs><dxfs count="1"><dxf><font><i/></font></dxf></dxfs><tableStyles count="1">)"
          R"(<tableStyle name="Mine" count="1"><tableStyleElement type="wholeTable" dxfId="1"/></tableStyle>)"
          R"(</tableStyles></styleSheet>)");
  addRelationship(parts, "xl/workbook.xml", "rId9", "styles", "styles.xml");
  BookPtr<> book = loadedParts(parts);
  ISheetT<char>* sheet = book->getSheet(0);
  ASSERT_NE(sheet, nullptr);

  std::vector<int> ids;
  // Ids given out one by one from 164, where custom formats begin, would reach 170 within these
  // eight, and A1 would then show its number through one of them.
  for (int digits = 1; digits <= 8; ++digits) ids.push_back(book->addCustomNumFormat(std::string(digits, '0').c_str()));
  EXPECT_EQ(std::ranges::count(ids, 170), 0);
  // Appended after the single font, these would take indexes 1 to 3, and A1, whose format names
  // font 2, would turn bold.
  for (int more = 0; more < 3; ++more) book->addFont(nullptr)->setBold(true);
  // Three new fills appended one by one would reach index 3, and the first new border would
  // already be at 1, the two indexes that A1's format names.
  for (int more = 0; more < 3; ++more) {
    IFormatT<char>* format = book->addFormat(nullptr);
    format->setFillPattern(FILLPATTERN_SOLID);
    format->setBorderLeft(BORDERSTYLE_THICK);
  }
  // The new rules cover A2, so A1 keeps its old rule alone. Their two formats join a list of one,
  // and the first of them would land on index 1, which the old rule and the table style name.
  IConditionalFormattingT<char>* formatting = sheet->addConditionalFormatting();
  formatting->addRange(1, 1, 0, 0);
  for (int more = 0; more < 2; ++more) {
    IConditionalFormatT<char>* format = book->addConditionalFormat();
    format->font()->setBold(true);
    formatting->addRule(CFORMATTYPE_CONTAINSBLANKS, format, nullptr);
  }

  const Parts saved = savedParts(*book);
  // The type is followed at once by the priority, so the saved rule has lost its dxfId. Left in,
  // it would come to mean the first format added above. The next check asks the same of the table
  // style.
  EXPECT_TRUE(contains(saved.at("xl/worksheets/sheet1.xml"), R"(<cfRule type="cellIs" priority=)"));
  EXPECT_TRUE(contains(saved.at("xl/styles.xml"), R"(<tableStyleElement type="wholeTable"/>)"));
  BookPtr<> again = reloaded(*book);
  IFormatT<char>* format = again->getSheet(0)->cellFormat(0, 0);
  ASSERT_NE(format, nullptr);
  // Null means that the format's number belongs to no custom format, whether the save kept 170 or
  // wrote another number in its place.
  EXPECT_EQ(again->customNumFormat(format->numFormat()), nullptr);
  EXPECT_TRUE(!format->font() || !format->font()->bold());
  EXPECT_EQ(format->fillPattern(), FILLPATTERN_NONE);
  EXPECT_EQ(format->borderLeft(), BORDERSTYLE_NONE);
}

// Markup may name relationships that its part's relationships lack. Nothing added later takes such an id; an element
// that names nothing loses its id, or goes where it means nothing without it.

const std::string sheet1 = "xl/worksheets/sheet1.xml";
const std::string drawing1 = "xl/drawings/drawing1.xml";
const std::string drawingsNamespace = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
/// 100 by 50 pixels.
const std::string png = fromHex("89504E47 0D0A1A0A 0000000D 49484452 00000064 00000032 08");

// Collects the ids in file order from the text of a relationships part and keeps repeats, which
// the tests need when they compare the list's size with that of a set made from it. It looks for
// double quotes, so it suits saved parts and not markup with single ones.
std::vector<std::string> relationshipIds(const std::string& relationships) {
  std::vector<std::string> ids;
  // The space in front keeps the pattern from matching the end of a longer attribute name, and the
  // group holds the id without its quotes.
  const std::regex id(R"re( Id="([^"]*)")re");
  for (auto match = std::sregex_iterator(relationships.begin(), relationships.end(), id);
       match != std::sregex_iterator(); ++match) {
    ids.push_back((*match)[1]);
  }
  return ids;
}

// The null arguments stand for the link's range, which is not wanted here. The tests below expect
// "" for a link whose relationship is missing.
std::string linkAt(ISheetT<char>& sheet, int index) {
  return utf8(sheet.hyperlink(index, nullptr, nullptr, nullptr, nullptr));
}

TEST(DanglingRelationshipIds, NothingAddedToASheetTakesAnIdThatItsMarkupUses) {
  // Only rId1 gets a relationship; rId3 to rId9 are named by the markup alone, and rId2 by
  // nothing. The slicer's id has the prefix o, which the extension binds to the relationships
  // namespace itself, so a search for r:id would miss that rId9 is in use.
  Parts parts = packageWithSheet(
      R"(<sheetData/><hyperlinks><hyperlink ref="A1" r:id="rId1"/><hyperlink ref="A7" r:id="rId3"/></hyperlinks>)"
      R"(<drawing r:id="rId4"/><legacyDrawing r:id="rId5"/><legacyDrawingHF r:id="rId6"/><picture r:id="rId7"/>)"
      R"(<oleObjects><oleObject progId="Package" shapeId="1025" r:id="rId8"/></oleObjects><extLst>)"
      R"(<ext uri="{A8765BA9-456A-4DAB-B4F3-ACF838C121DE}" xmlns:x14="urn:x14" xmlns:o="http://schemas.openxmlformats)"
      R"(.org/officeDocument/2006/relationships"><x14:slicerList><x14:slicer o:id="rId9"/></x14:slicerList></ext>)"
      R"(</extLst>)");
  addRelationship(parts, sheet1, "rId1", "hyperlink", "https://kept.example/");

  for (const Parts& flavoured : {parts, inStrictFlavour(parts)}) {
    BookPtr<> book = loadedParts(flavoured);
    ISheetT<char>* sheet = book->getSheet(0);
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(linkAt(*sheet, 1), "");
    // Ten links and the picture's drawing need eleven new ids. Counted on from rId1 they would be
    // rId2 to rId12 and so hit rId8 and rId9, which the saved markup still names.
    for (int row = 10; row < 20; ++row)
      sheet->addHyperlink(("https://new.example/" + std::to_string(row)).c_str(), row, row, 0, 0);
    const int picture = book->addPicture2(png.data(), static_cast<unsigned>(png.size()));
    sheet->setPicture2(2, 2, picture, 100, 50, 0, 0, POSITION_TWOCELL);
    ASSERT_EQ(book->errorMessage(), std::string("ok"));

    const Parts saved = savedParts(*book);
    const std::string& markup = saved.at(sheet1);
    // The link stays without its id, whereas the OLE object and the extension below keep theirs,
    // so it is those two ids that must stay out of the relationships.
    EXPECT_TRUE(contains(markup, R"(<hyperlink ref="A7"/>)"));
    EXPECT_TRUE(contains(markup, R"(r:id="rId8"/></oleObjects>)"));
    EXPECT_TRUE(contains(markup, R"(<x14:slicer o:id="rId9"/>)"));
    // The search leaves the end of the tag name open, so it covers legacyDrawingHF as well.
    EXPECT_EQ(markup.find("<legacyDrawing"), std::string::npos);
    EXPECT_EQ(markup.find("<picture"), std::string::npos);
    // Equal positions mean at most one drawing element: the new picture's drawing replaces the
    // dangling one instead of standing beside it. That there is one at all shows in the picture
    // count after the reload.
    EXPECT_EQ(markup.find("<drawing"), markup.rfind("<drawing"));
    const std::vector<std::string> ids = relationshipIds(saved.at("xl/worksheets/_rels/sheet1.xml.rels"));
    // One kept link, ten new links and one drawing make 12, so none of the dangling ids was given
    // a relationship of its own.
    EXPECT_EQ(ids.size(), 12U);
    EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
    for (const char* used : {"rId8", "rId9"}) EXPECT_EQ(std::ranges::count(ids, used), 0) << used;

    BookPtr<> again = reloaded(*book);
    ISheetT<char>* loaded = again->getSheet(0);
    EXPECT_EQ(linkAt(*loaded, 0), "https://kept.example/");
    EXPECT_EQ(linkAt(*loaded, 1), "");
    for (int index = 2; index < 12; ++index) {
      // Two links were there before, so the one added for row 10 has index 2, and the index plus 8
      // gives the row at the end of the address.
      EXPECT_EQ(linkAt(*loaded, index), "https://new.example/" + std::to_string(index + 8));
    }
    EXPECT_EQ(loaded->pictureSize(), 1);
    EXPECT_EQ(loaded->getPicture(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
  }
}

TEST(DanglingRelationshipIds, ANewPictureTakesNoIdThatAnOldOneNames) {
  // The picture embeds rId2, but the drawing part is given no relationships, so nothing except
  // this markup shows that the id is in use.
  const std::string picture = "<pic><blipFill><a:blip r:embed='rId2'/></blipFill></pic>";
  const std::string from = "<from><col>1</col><colOff>0</colOff><row>1</row><rowOff>0</rowOff></from>";
  Parts parts = packageWithSheet("<sheetData/><drawing r:id='rId1'/>");
  addPart(parts, drawing1, "application/vnd.openxmlformats-officedocument.drawing+xml",
          "<wsDr xmlns='" + drawingsNamespace + "' xmlns:a='http://schemas.openxmlformats.org/drawingml/2006/main'" +
              " xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships'><oneCellAnchor>" + from +
              "<ext cx='95250' cy='95250'/>" + picture + "</oneCellAnchor></wsDr>");
  addRelationship(parts, sheet1, "rId1", "drawing", "../drawings/drawing1.xml");

  BookPtr<> book = loadedParts(parts);
  ISheetT<char>* sheet = book->getSheet(0);
  const int added = book->addPicture2(png.data(), static_cast<unsigned>(png.size()));
  // Ids counted up from rId1 would come to rId2 with the second picture if each had a relationship
  // of its own, and the old picture would then show the new image.
  for (int row : {5, 9}) sheet->setPicture2(row, 1, added, 100, 50, 0, 0, POSITION_TWOCELL);
  ASSERT_EQ(book->errorMessage(), std::string("ok"));

  const Parts saved = savedParts(*book);
  EXPECT_TRUE(contains(saved.at(drawing1), R"(<a:blip r:embed="rId2"/>)"));
  EXPECT_EQ(std::ranges::count(relationshipIds(saved.at("xl/drawings/_rels/drawing1.xml.rels")), "rId2"), 0);
  BookPtr<> again = reloaded(*book);
  ISheetT<char>* loaded = again->getSheet(0);
  ASSERT_EQ(loaded->pictureSize(), 3);
  // The old picture still counts and keeps index 0, but it leads to no image, so the call gives -1
  // and sets the message checked next. The added pictures follow at 1 and 2 and lead to the book's
  // image 0.
  EXPECT_EQ(loaded->getPicture(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
  EXPECT_EQ(again->errorMessage(), std::string("picture not found"));
  EXPECT_EQ(loaded->getPicture(2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

// A sheet's relationships may lead to a drawing, legacy drawing or comments part that the package lacks.
// Readers that open such a file show none of them; a save names none of them, nor keeps the elements that use them.
TEST(DanglingRelationshipIds, ASheetsPartsThatThePackageLacksAreNamedNoMore) {
  // The relationships rId1 to rId3 lead to parts that are not in the package. The table behind
  // rId6 is there and rId5 leads out of the package, so dropping the first three must leave these
  // two as they are.
  Parts parts =
      packageWithSheet(R"(<sheetData/><hyperlinks><hyperlink ref="A1" r:id="rId5"/></hyperlinks><drawing r:id="rId1"/>)"
                       R"(<legacyDrawing r:id="rId2"/><tableParts count="1"><tablePart r:id="rId6"/></tableParts>)");
  addRelationship(parts, sheet1, "rId1", "drawing", "../drawings/drawing1.xml");
  addRelationship(parts, sheet1, "rId2", "vmlDrawing", "../drawings/vmlDrawing1.vml");
  addRelationship(parts, sheet1, "rId3", "comments", "../comments1.xml");
  addRelationship(parts, sheet1, "rId6", "table", "../tables/table2.xml");
  addPart(parts, "xl/tables/table2.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml",
          R"(<table xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" id="2" name="Kept")"
          R"( displayName="Kept" ref="C1:C2"><tableColumns count="1"><tableColumn id="1" name="c"/></tableColumns>)"
          R"(</table>)");
  // This has to follow the addRelationship calls, since at() throws when the package has no such
  // part yet. The closing tag is written back after the new entry, which keeps the part well
  // formed.
  replaceFirst(parts.at("xl/worksheets/_rels/sheet1.xml.rels"), "</Relationships>",
               R"(<Relationship Id="rId5" TargetMode="External" Target="https://kept.example/" Type="http://)"
               R"(schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink"/></Relationships>)");

  BookPtr<> book = loadedParts(parts);
  ISheetT<char>* sheet = book->getSheet(0);
  ASSERT_NE(sheet, nullptr);
  const int picture = book->addPicture2(png.data(), static_cast<unsigned>(png.size()));
  sheet->setPicture2(2, 2, picture, 100, 50, 0, 0, POSITION_TWOCELL);
  ASSERT_EQ(book->errorMessage(), std::string("ok"));

  const Parts saved = savedParts(*book);
  const std::string& markup = saved.at(sheet1);
  EXPECT_TRUE(contains(markup, R"(<tableParts count="1"><tablePart r:id="rId6"/></tableParts>)"));
  EXPECT_EQ(markup.find("<legacyDrawing"), std::string::npos);
  EXPECT_EQ(markup.find("<drawing"), markup.rfind("<drawing"));
  const std::string& relationships = saved.at("xl/worksheets/_rels/sheet1.xml.rels");
  // No element of the sheet names the comments part, so only the relationships can show whether it
  // is gone.
  for (const char* gone : {"vmlDrawing1.vml", "comments1.xml"}) {
    EXPECT_EQ(relationships.find(gone), std::string::npos) << gone;
  }
  // The added picture's drawing may take the free name.
  EXPECT_EQ(relationships.find("drawing1.xml") == std::string::npos, !saved.contains(drawing1));
  BookPtr<> again = reloaded(*book);
  ISheetT<char>* loaded = again->getSheet(0);
  EXPECT_EQ(linkAt(*loaded, 0), "https://kept.example/");
  EXPECT_EQ(loaded->pictureSize(), 1);
  EXPECT_EQ(loaded->tableSize(), 1);
}

TEST(DanglingRelationshipIds, ATablePartThatNamesNoTableIsSavedNoMoreAndStillReadsAsNotFound) {
  Parts parts = packageWithSheet(
      R"(<sheetData/><tableParts count="2"><tablePart r:id="rId1"/><tablePart r:id="rId3"/></tableParts>)");
  addRelationship(parts, sheet1, "rId1", "table", "../tables/table1.xml");
  addPart(parts, "xl/tables/table1.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml",
          R"(<table xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" id="1" name="Sales")"
          R"( displayName="Sales" ref="B2:B3"><tableColumns count="1"><tableColumn id="1" name="b"/></tableColumns>)"
          R"(</table>)");

  BookPtr<> book = loadedParts(parts);
  ISheetT<char>* sheet = book->getSheet(0);
  ASSERT_NE(sheet, nullptr);
  // Gives the table's name or, when there is none, the book's message, read before another call
  // can change it.
  const auto nameOf = [&](int index) {
    const char* name = sheet->table(index, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
    return std::string(name ? name : book->errorMessage());
  };
  // The table part without a relationship still counts after loading, so indexes match the
  // elements of the markup, and only asking for that table fails.
  EXPECT_EQ(sheet->tableSize(), 2);
  EXPECT_EQ(nameOf(0), "Sales");
  EXPECT_EQ(nameOf(1), "table is not found");
  // Only rId1 has a relationship, so ids counted on from it would be rId2 to rId4, and the table
  // part that names rId3 would lead to a hyperlink if it were saved with its id.
  for (int row = 4; row < 7; ++row) sheet->addHyperlink("https://new.example/", row, row, 0, 0);
  ASSERT_EQ(book->errorMessage(), std::string("ok"));

  // Readers refuse a table part that names no relationship, and nothing added may come to be named by it.
  const Parts saved = savedParts(*book);
  EXPECT_TRUE(contains(saved.at(sheet1), R"(<tablePart r:id="rId1"/></tableParts>)"));
  EXPECT_EQ(saved.at(sheet1).find(R"(<tablePart r:id="rId3")"), std::string::npos);
  const std::vector<std::string> ids = relationshipIds(saved.at("xl/worksheets/_rels/sheet1.xml.rels"));
  // One table and three links; the dropped table part adds none.
  EXPECT_EQ(ids.size(), 4U);
  EXPECT_EQ(std::set(ids.begin(), ids.end()).size(), ids.size());
  BookPtr<> again = reloaded(*book);
  EXPECT_STREQ(again->getSheet(0)->table(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), "Sales");
}

TEST(DanglingRelationshipIds, ANewSheetTakesNoIdThatTheWorkbookNames) {
  Parts parts = packageWithSheet();
  // The pivotCache keeps its id on saving although no relationship has it. Each new sheet needs a
  // relationship of the workbook, and one that took rId2 would make the cache lead to a worksheet.
  replaceFirst(parts.at("xl/workbook.xml"), "</sheets>",
               R"(</sheets><pivotCaches><pivotCache cacheId="1" r:id="rId2"/></pivotCaches>)");
  BookPtr<> book = loadedParts(parts);
  for (const char* name : {"Two", "Three"}) ASSERT_NE(book->addSheet(name), nullptr) << book->errorMessage();

  const Parts saved = savedParts(*book);
  EXPECT_TRUE(contains(saved.at("xl/workbook.xml"), R"(<pivotCache cacheId="1" r:id="rId2"/>)"));
  EXPECT_EQ(std::ranges::count(relationshipIds(saved.at("xl/_rels/workbook.xml.rels")), "rId2"), 0);
  BookPtr<> again = reloaded(*book);
  ASSERT_EQ(again->sheetCount(), 3);
  for (int index = 0; index < 3; ++index) EXPECT_NE(again->getSheet(index), nullptr) << index;
}

// A workbook may name sheets by positions that it lacks: a view whose active or first tab is one, which readers show
// as the first sheet, or a name local to one. Neither comes to name a sheet added later.
TEST(MissingSheetPositions, ViewsAndNamesNeverComeToNameAnAddedSheet) {
  // With one sheet only position 0 exists, so the view's 2 and 3 and the print area's 1 name
  // nothing. The name "Kept" is local to position 0 and so does refer to a sheet.
  Parts parts = packageWithSheet(R"(<sheetData><row r="1"><c r="A1"><v>1</v></c></row></sheetData>)");
  replaceFirst(parts.at("xl/workbook.xml"), "<sheets>",
               R"(<bookViews><workbookView firstSheet="2" activeTab="3"/></bookViews><sheets>)");
  replaceFirst(parts.at("xl/workbook.xml"), "</sheets>",
               R"(</sheets><definedNames><definedName name="Kept" localSheetId="0">Sheet1!$A$1</definedName>)"
               R"(<definedName name="_xlnm.Print_Area" localSheetId="1">Sheet1!$A$1:$B$2</definedName>)"
               R"(</definedNames>)");

  BookPtr<> book = loadedParts(parts);
  EXPECT_EQ(book->activeSheet(), 0);
  // Four more sheets fill positions 1 to 4, which covers each of the lost ones.
  for (const char* name : {"Two", "Three", "Four", "Five"}) ASSERT_NE(book->addSheet(name), nullptr);
  ASSERT_NE(book->insertSheet(1, "Inserted"), nullptr);
  // Inserting, moving and deleting each shift positions. The order goes from Sheet1, Inserted,
  // Two, Three, Four, Five to Sheet1, Four, Inserted, Two, Three, Five, and then loses Inserted. A
  // lost position that was shifted along with the real ones could end up on one of them.
  ASSERT_TRUE(book->moveSheet(4, 1));
  ASSERT_TRUE(book->delSheet(2));
  EXPECT_EQ(book->activeSheet(), 0);

  const std::string workbook = savedParts(*book).at("xl/workbook.xml");
  EXPECT_TRUE(contains(workbook, R"(<workbookView firstSheet="0" activeTab="0"/>)"));
  BookPtr<> again = reloaded(*book);
  EXPECT_EQ(again->activeSheet(), 0);
  // The first sheet is left out, as only the added ones must be without the lost sheet's print
  // area.
  for (int index = 1; index < again->sheetCount(); ++index) {
    EXPECT_FALSE(again->getSheet(index)->printArea(nullptr, nullptr, nullptr, nullptr)) << index;
  }
}

}  // namespace
}  // namespace celvo::test

// Renaming or deleting a sheet of a package: the markup and the parts that name it by its text follow the new name, or
// name no sheet.

#include <string>
#include <vector>

#include "common/str_util.h"
#include "support/packages.h"
#include "xlsx/package/content_types.h"

namespace celvo::test {
namespace {

// Content types are named here for the part kinds that more than one package builder adds; a kind
// used once has its type spelled out at its addPart call.
constexpr std::string_view chartType = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";
constexpr std::string_view chartExType = "application/vnd.ms-office.chartex+xml";
constexpr std::string_view pivotCacheType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.pivotCacheDefinition+xml";

// Names Sheet1 in places that sit in different syntax: formula text, a plain sheet attribute, a
// link location and an x14 extension with its own prefix. A2 and A3 hold no formula text, just
// si="0", so what they read as has to be worked out from A1's text. The link to Sheet10 is there
// because its name begins with Sheet1: an edit that matched by prefix would damage it.
constexpr std::string_view sheetMarkup =
    R"(<sheetData>)"
    R"(<row r="1"><c r="A1"><f t="shared" ref="A1:A3" si="0">Sheet1!B1*2</f><v>2</v></c><c r="B1"><v>1</v></c>)"
    R"(<c r="C1"><f t="array" ref="C1:C2">Sheet1!B1:B2</f><v>1</v></c></row>)"
    R"(<row r="2"><c r="A2"><f t="shared" si="0"/><v>4</v></c><c r="B2"><v>2</v></c><c r="C2"><v>2</v></c></row>)"
    R"(<row r="3"><c r="A3"><f t="shared" si="0"/><v>0</v></c></row></sheetData>)"
    R"(<dataConsolidate><dataRefs count="1"><dataRef ref="B1:B2" sheet="Sheet1"/></dataRefs></dataConsolidate>)"
    R"(<conditionalFormatting sqref="B1"><cfRule type="expression" priority="1">)"
    R"(<formula>Sheet1!$B$1&gt;1</formula></cfRule></conditionalFormatting>)"
    R"(<dataValidations count="1"><dataValidation type="list" sqref="D1">)"
    R"(<formula1>Sheet1!$B$1:$B$2</formula1></dataValidation></dataValidations>)"
    R"(<hyperlinks><hyperlink ref="E1" location="Sheet1!B2"/><hyperlink ref="E2" location="Sheet10!B2"/></hyperlinks>)"
    R"(<extLst><ext uri="{CCE6A557-97BC-4b89-ADB6-D9C93CAAB3DF}")"
    R"( xmlns:x14="http://schemas.microsoft.com/office/spreadsheetml/2009/9/main">)"
    R"(<x14:dataValidations count="1" xmlns:xm="http://schemas.microsoft.com/office/excel/2006/main">)"
    R"(<x14:dataValidation type="list"><x14:formula1><xm:f>Sheet1!$B$1:$B$2</xm:f></x14:formula1>)"
    R"(<xm:sqref>F1</xm:sqref></x14:dataValidation></x14:dataValidations></ext></extLst>)";

// Starts from a one-sheet package and adds a part for each further kind of markup that can hold a
// reference. The result is a map from part name to bytes, so a test can still change the text of a
// part before it is zipped and loaded.
Parts packageThatNamesItsSheet() {
  Parts parts = packageWithSheet(sheetMarkup);
  // The series title is a formula that consists of a quoted string, "Sheet1!A1". It looks like a
  // reference but is text, so a rename has to leave it. The values and the c15 data label range
  // are real references, the latter inside an extension list with another prefix.
  addPart(
      parts, "xl/charts/chart1.xml", chartType,
      R"(<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart"><c:chart><c:plotArea>)"
      R"(<c:barChart><c:ser><c:tx><c:strRef><c:f>"Sheet1!A1"</c:f></c:strRef></c:tx>)"
      R"(<c:val><c:numRef><c:f>Sheet1!$B$1:$B$2</c:f></c:numRef></c:val><c:extLst><c:ext uri="{02D57815-91ED-43cb-92C2-25804820EDAC}")"
      R"( xmlns:c15="http://schemas.microsoft.com/office/drawing/2012/chart"><c15:datalabelsRange>)"
      R"(<c15:f>Sheet1!$C$1:$C$2</c15:f></c15:datalabelsRange></c:ext></c:extLst></c:ser></c:barChart>)"
      R"(</c:plotArea></c:chart></c:chartSpace>)");
  // This chart format uses other element names and another namespace than chart1, and its cx:f
  // carries an attribute, so a search for a bare c:f tag would miss the reference.
  addPart(parts, "xl/charts/chartEx1.xml", chartExType,
          R"(<cx:chartSpace xmlns:cx="http://schemas.microsoft.com/office/drawing/2014/chartex"><cx:chartData>)"
          R"(<cx:data id="0"><cx:numDim type="val"><cx:f dir="row">Sheet1!$B$1:$B$2</cx:f></cx:numDim></cx:data>)"
          R"(</cx:chartData><cx:chart/></cx:chartSpace>)");
  // The source sheet is a plain attribute here and not formula text, so a name with a space goes
  // in without apostrophes: sheet="My Data", where a formula has 'My Data'!B1.
  addPart(parts, "xl/pivotCache/pivotCacheDefinition1.xml", pivotCacheType,
          R"(<pivotCacheDefinition xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
          R"(<cacheSource type="worksheet"><worksheetSource ref="B1:B2" sheet="Sheet1"/></cacheSource>)"
          R"(<cacheFields count="1"><cacheField name="x" numFmtId="0"/></cacheFields></pivotCacheDefinition>)");
  addPart(parts, "xl/tables/table1.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml",
          R"(<table xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" id="1" name="T" displayName="T")"
          R"( ref="G1:G2"><tableColumns count="1"><tableColumn id="1" name="c">)"
          R"(<calculatedColumnFormula>Sheet1!B1*3</calculatedColumnFormula></tableColumn></tableColumns></table>)");
  // The reference sits in the textlink attribute of a shape. The drawing's links are not in this
  // part but in its relationships, which the next two calls add, so a rename has to change both
  // parts.
  addPart(
      parts, "xl/drawings/drawing1.xml", "application/vnd.openxmlformats-officedocument.drawing+xml",
      R"(<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing">)"
      R"(<xdr:absoluteAnchor><xdr:pos x="0" y="0"/><xdr:ext cx="1" cy="1"/><xdr:sp macro="" textlink="Sheet1!$B$1">)"
      R"(<xdr:nvSpPr><xdr:cNvPr id="2" name="s"/><xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr/></xdr:sp><xdr:clientData/>)"
      R"(</xdr:absoluteAnchor></xdr:wsDr>)");
  // Links inside the book are targets that start with "#". The pair repeats the prefix trap of the
  // sheet's own links: the target to Sheet1 has to follow, the one to Sheet10 has to stay.
  addRelationship(parts, "xl/drawings/drawing1.xml", "rId1", "hyperlink", "#Sheet1!A1");
  addRelationship(parts, "xl/drawings/drawing1.xml", "rId2", "hyperlink", "#Sheet10!A1");
  // The root element has the xm prefix while its cells are in the default namespace, so the
  // formula is an ordinary f element under an unusual root.
  addPart(parts, "xl/macrosheets/sheet1.xml", "application/vnd.ms-excel.macrosheet+xml",
          R"(<xm:macrosheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
          R"( xmlns:xm="http://schemas.microsoft.com/office/excel/2006/main"><sheetData><row r="1"><c r="A1">)"
          R"(<f>Sheet1!A1+1</f></c></row></sheetData></xm:macrosheet>)");
  // The linked cell $C$1 names no sheet and has to stay bare; the range does name one.
  addPart(parts, "xl/ctrlProps/ctrlProp1.xml", "application/vnd.ms-excel.controlproperties+xml",
          R"(<formControlPr xmlns="http://schemas.microsoft.com/office/spreadsheetml/2009/9/main" objectType="Drop")"
          R"( fmlaLink="$C$1" fmlaRange="Sheet1!$B$1:$B$2"/>)");
  // The br element is left unclosed, so this part is not well-formed XML and a strict parser would
  // refuse it; the references still have to follow. The range has its sheet name in apostrophes
  // that the name does not need, which must match Sheet1 all the same. In the macro, [0]!Sheet1 is
  // the name of a macro that happens to read like the sheet, so a rename leaves it.
  addPart(parts, "xl/drawings/vmlDrawing1.vml", "application/vnd.openxmlformats-officedocument.vmlDrawing",
          R"(<xml xmlns:v="urn:schemas-microsoft-com:vml" xmlns:x="urn:schemas-microsoft-com:office:excel">)"
          R"(<v:shape><x:ClientData ObjectType="Drop"><x:FmlaLink>Sheet1!$C$1</x:FmlaLink>)"
          R"(<x:FmlaRange>'Sheet1'!$B$1:$B$2</x:FmlaRange><x:FmlaMacro>[0]!Sheet1</x:FmlaMacro></x:ClientData>)"
          R"(</v:shape><br></xml>)");
  return parts;
}

/// Each place of those parts that names the sheet, as it reads once the sheet is renamed "My Data", and once it is
/// deleted from a book where they name Data in place of Sheet1.
const struct {
  // Key into the saved parts. The lookup is with at(), so a part that the save dropped or moved
  // ends the test with an exception and not with an empty match.
  const char* part;
  // Text looked for anywhere in the part. Where it repeats the loaded text, as with Sheet10 and
  // the quoted title, the entry checks that a lookalike was left alone.
  const char* renamed;
  // These read Data where a lookalike read Sheet1, since packageThatNamesData swaps the bare text:
  // Sheet10 becomes Data0, the title becomes "Data!A1" and the macro [0]!Data. They have to
  // survive the deletion, while the true references become #REF!.
  const char* deleted;
} places[] = {
    {"xl/worksheets/sheet1.xml", R"(<f t="shared" ref="A1:A3" si="0">'My Data'!B1*2</f>)",
     R"(<f t="shared" ref="A1:A3" si="0">#REF!B1*2</f>)"},
    {"xl/worksheets/sheet1.xml", R"(<dataRef ref="B1:B2" sheet="My Data"/>)",
     R"(<dataRef ref="B1:B2" sheet="#REF!"/>)"},
    {"xl/worksheets/sheet1.xml", "<formula>'My Data'!$B$1&gt;1</formula>", "<formula>#REF!$B$1&gt;1</formula>"},
    {"xl/worksheets/sheet1.xml", "<formula1>'My Data'!$B$1:$B$2</formula1>", "<formula1>#REF!$B$1:$B$2</formula1>"},
    {"xl/worksheets/sheet1.xml", R"(location="'My Data'!B2")", R"(location="#REF!B2")"},
    {"xl/worksheets/sheet1.xml", R"(location="Sheet10!B2")", R"(location="Data0!B2")"},
    {"xl/worksheets/sheet1.xml", "<xm:f>'My Data'!$B$1:$B$2</xm:f>", "<xm:f>#REF!$B$1:$B$2</xm:f>"},
    {"xl/charts/chart1.xml", "<c:f>'My Data'!$B$1:$B$2</c:f>", "<c:f>#REF!$B$1:$B$2</c:f>"},
    {"xl/charts/chart1.xml", R"(<c:f>"Sheet1!A1"</c:f>)", R"(<c:f>"Data!A1"</c:f>)"},
    {"xl/charts/chart1.xml", "<c15:f>'My Data'!$C$1:$C$2</c15:f>", "<c15:f>#REF!$C$1:$C$2</c15:f>"},
    {"xl/charts/chartEx1.xml", R"(<cx:f dir="row">'My Data'!$B$1:$B$2</cx:f>)",
     R"(<cx:f dir="row">#REF!$B$1:$B$2</cx:f>)"},
    {"xl/drawings/drawing1.xml", R"(textlink="'My Data'!$B$1")", R"(textlink="#REF!$B$1")"},
    {"xl/pivotCache/pivotCacheDefinition1.xml", R"(sheet="My Data")", R"(sheet="#REF!")"},
    // A target is a URI, whose fragment can hold no "#" of its own.
    {"xl/drawings/_rels/drawing1.xml.rels", R"(Target="#'My Data'!A1")", R"(Target="#%23REF!A1")"},
    {"xl/drawings/_rels/drawing1.xml.rels", R"(Target="#Sheet10!A1")", R"(Target="#Data0!A1")"},
    {"xl/macrosheets/sheet1.xml", "<f>'My Data'!A1+1</f>", "<f>#REF!A1+1</f>"},
    {"xl/tables/table1.xml", "<calculatedColumnFormula>'My Data'!B1*3<", "<calculatedColumnFormula>#REF!B1*3<"},
    {"xl/ctrlProps/ctrlProp1.xml", R"(fmlaRange="'My Data'!$B$1:$B$2")", R"(fmlaRange="#REF!$B$1:$B$2")"},
    {"xl/drawings/vmlDrawing1.vml",
     "<x:FmlaLink>'My Data'!$C$1</x:FmlaLink><x:FmlaRange>'My Data'!$B$1:$B$2</x:FmlaRange>"
     "<x:FmlaMacro>[0]!Sheet1</x:FmlaMacro>",
     "<x:FmlaLink>#REF!$C$1</x:FmlaLink><x:FmlaRange>#REF!$B$1:$B$2</x:FmlaRange><x:FmlaMacro>[0]!Data</x:FmlaMacro>"},
};

/// Sheet1's formulas in A1, A3 and C1 and its first link, as it reads them.
std::vector<std::string> cellReferences(ISheetT<char>& sheet) {
  // Rows and columns count from 0, so (2, 0) is A3. It has no text of its own: A1's formula names
  // B1, and two rows further down that reads B3. The last entry is the link on E1; its four output
  // pointers are null because just the returned location is compared.
  return {utf8(sheet.readFormula(0, 0)), utf8(sheet.readFormula(2, 0)), utf8(sheet.readFormula(0, 2)),
          utf8(sheet.hyperlink(0, nullptr, nullptr, nullptr, nullptr))};
}

// Looks at the rename twice, first through the readers of the live book and then in the saved
// bytes, since either could still show the old name on its own. The new name has a space, so
// formulas have to gain apostrophes they did not have before.
TEST(XmlSheetRename, EveryPlaceThatNamesTheSheetFollows) {
  BookPtr<> book = loadedParts(packageThatNamesItsSheet());
  ISheetT<char>* sheet = book->getSheet(0);
  sheet->setName("My Data");
  // The result of setName is taken from the book's message. Stopping here keeps a refused name
  // from showing up as a long list of missing places below.
  ASSERT_STREQ(book->errorMessage(), "ok");
  EXPECT_EQ(cellReferences(*sheet),
            (std::vector<std::string>{"'My Data'!B1*2", "'My Data'!B3*2", "'My Data'!B1:B2", "'My Data'!B2"}));

  const Parts saved = savedParts(*book);
  for (const auto& place : places) EXPECT_TRUE(contains(saved.at(place.part), place.renamed));
  // The loop above just searches for fragments. Comparing this part whole shows that the text
  // around the references is untouched too, with the unclosed br neither closed nor dropped.
  EXPECT_EQ(saved.at("xl/drawings/vmlDrawing1.vml"),
            R"(<xml xmlns:v="urn:schemas-microsoft-com:vml" xmlns:x="urn:schemas-microsoft-com:office:excel">)"
            R"(<v:shape><x:ClientData ObjectType="Drop"><x:FmlaLink>'My Data'!$C$1</x:FmlaLink>)"
            R"(<x:FmlaRange>'My Data'!$B$1:$B$2</x:FmlaRange><x:FmlaMacro>[0]!Sheet1</x:FmlaMacro></x:ClientData>)"
            R"(</v:shape><br></xml>)");
}

// A part may be written anew only if it names the renamed sheet. Four parts are pointed at Other
// before loading, and after the rename their bytes have to equal what was loaded, so a needless
// rewrite that changed as little as a quote or a space would fail.
TEST(XmlSheetRename, PartsThatDoNotNameTheSheetKeepTheirBytes) {
  Parts parts = packageThatNamesItsSheet();
  // The search text has no quote before Sheet1, so it passes over the title "Sheet1!A1" and hits
  // the values. The chart therefore still holds the old name as plain text, which must not count
  // as naming the sheet.
  replaceFirst(parts.at("xl/charts/chart1.xml"), "<c:f>Sheet1!", "<c:f>Other!");
  replaceFirst(parts.at("xl/charts/chart1.xml"), "<c15:f>Sheet1!", "<c15:f>Other!");
  replaceFirst(parts.at("xl/ctrlProps/ctrlProp1.xml"), "Sheet1!", "Other!");
  replaceFirst(parts.at("xl/tables/table1.xml"), "Sheet1!", "Other!");
  replaceFirst(parts.at("xl/drawings/drawing1.xml"), "Sheet1!", "Other!");
  BookPtr<> book = loadedParts(parts);
  book->getSheet(0)->setName("Input");
  const Parts saved = savedParts(*book);
  for (const char* name :
       {"xl/charts/chart1.xml", "xl/ctrlProps/ctrlProp1.xml", "xl/tables/table1.xml", "xl/drawings/drawing1.xml"}) {
    EXPECT_EQ(saved.at(name), parts.at(name)) << name;
  }
}

// In SpreadsheetML text, _x0031_ stands for the character with that hexadecimal code, which is
// "1". Written as it is, the name Q_x0031_ would be read back as Q1. Its first underscore is
// therefore written as _x005f_, which gives Q_x005f_x0031_. The name holds letters, digits and
// underscores, so the formula needs no apostrophes around it.
TEST(XmlSheetRename, ANameThatLooksLikeAnEscapeIsEscapedWhereverItIsWritten) {
  BookPtr<> book = loadedParts(packageThatNamesItsSheet());
  book->getSheet(0)->setName("Q_x0031_");
  ASSERT_STREQ(book->errorMessage(), "ok");
  const Parts saved = savedParts(*book);
  EXPECT_TRUE(contains(saved.at("xl/worksheets/sheet1.xml"), R"(sheet="Q_x005f_x0031_")"));
  EXPECT_TRUE(contains(saved.at("xl/pivotCache/pivotCacheDefinition1.xml"), R"(sheet="Q_x005f_x0031_")"));
  EXPECT_TRUE(contains(saved.at("xl/tables/table1.xml"), ">Q_x005f_x0031_!B1*3<"));

  // The second rename has to find the escaped text that the first one put there. A search for the
  // plain name Q_x0031_ would miss sheet="Q_x005f_x0031_" and leave the old name behind.
  book->getSheet(0)->setName("Back");
  const Parts back = savedParts(*book);
  EXPECT_TRUE(contains(back.at("xl/worksheets/sheet1.xml"), R"(sheet="Back")"));
  EXPECT_TRUE(contains(back.at("xl/pivotCache/pivotCacheDefinition1.xml"), R"(sheet="Back")"));
}

/// The same parts, with the references to Sheet1 naming a sheet Data instead, and names that refer to it.
Parts packageThatNamesData() {
  // The workbook part is passed over, so the book's own sheet keeps the name Sheet1 while the
  // other parts speak of Data. At this point the package has no sheet Data; a test has to add one,
  // in the loaded book or in the workbook markup, before it can go away.
  Parts parts = packageThatNamesItsSheet();
  for (auto& [name, bytes] : parts) {
    if (name != "xl/workbook.xml") StrUtil::replace(bytes, "Sheet1", "Data");
  }
  // The name "near" is local to the first sheet and mixes three cases in one formula: a plain
  // Data, a quoted 'data' in lower case, which is the same sheet because sheet names ignore case,
  // and Sheet1, which stays. Once Data is gone it has to read SUM(#REF!A1,#REF!A2,Sheet1!A3).
  replaceFirst(parts.at("xl/workbook.xml"), "</sheets>",
               R"(</sheets><definedNames><definedName name="g">Data!$B$1:$B$2</definedName>)"
               R"(<definedName name="near" localSheetId="0">SUM(Data!A1,'data'!A2,Sheet1!A3)</definedName>)"
               R"(</definedNames>)");
  return parts;
}

/// What a book of those parts saves once Data is gone, with its local name "mine", after each place is checked. A
/// book that loads one sheet of a file drops the names that begin with another sheet, as "g" does.
Parts savedWithoutData(IBookT<char>& book, bool keepsG = true) {
  // A3's shared formula still moves with its row after the sheet is gone: #REF!B1*2 in A1 reads
  // #REF!B3*2 there.
  EXPECT_EQ(cellReferences(*book.getSheet(0)),
            (std::vector<std::string>{"#REF!B1*2", "#REF!B3*2", "#REF!B1:B2", "#REF!B2"}));
  Parts saved = savedParts(book);
  const std::string g = keepsG ? R"(<definedName name="g">#REF!$B$1:$B$2</definedName>)" : "";
  // The text searched for runs from the opening to the closing tag of the list without a gap, so a
  // leftover name such as "mine" in between would make this fail.
  EXPECT_TRUE(contains(saved.at("xl/workbook.xml"),
                       "<definedNames>" + g +
                           R"(<definedName name="near" localSheetId="0">SUM(#REF!A1,#REF!A2,Sheet1!A3)</definedName>)"
                           R"(</definedNames>)"));
  for (const auto& place : places) EXPECT_TRUE(contains(saved.at(place.part), place.deleted));
  return saved;
}

// Deletes a sheet that the loaded markup already named before it existed in the book. The
// references have to become #REF! and stay so, even when a sheet of the old name comes back later.
TEST(XmlSheetDelete, EveryPlaceThatNamedTheSheetNamesNone) {
  BookPtr<> book = loadedParts(packageThatNamesData());
  // The new sheet lands behind Sheet1, at index 1, which is the index that the scope of "mine" and
  // delSheet use below.
  ISheetT<char>* data = book->addSheet("Data");
  ASSERT_TRUE(data && data->setNamedRange("mine", 0, 0, 0, 0, 1));
  ASSERT_TRUE(book->delSheet(1)) << book->errorMessage();
  const Parts saved = savedWithoutData(*book);

  // Nothing that a sheet of that name brings back takes any of it up.
  ASSERT_TRUE(book->insertSheet(0, "Data"));
  // The rename changes the letter case alone. It is a second chance for stale references to Data
  // to be taken up, after the insertion itself.
  book->getSheet(0)->setName("data");
  ASSERT_STREQ(book->errorMessage(), "ok");
  const Parts again = savedParts(*book);
  for (const auto& [name, bytes] : saved) {
    // Just these parts are compared byte for byte. The workbook part has to differ now, as it
    // lists one more sheet.
    if (name.starts_with("xl/charts/") || name.starts_with("xl/tables/") || name.starts_with("xl/pivotCache/")) {
      EXPECT_EQ(again.at(name), bytes) << name;
    }
  }
  // The new sheet went in front, yet the old first sheet is still found under its part name, with
  // its formula still naming no sheet.
  EXPECT_TRUE(contains(again.at("xl/worksheets/sheet1.xml"), R"(<f t="shared" ref="A1:A3" si="0">#REF!B1*2</f>)"));
}

// Here Data is a real second sheet of the file, and it goes missing because the load picks one
// sheet. The outcome has to match a deletion, apart from the name "g".
TEST(XmlPartialLoad, EveryPlaceThatNamedALeftOutSheetNamesNone) {
  Parts parts = packageThatNamesData();
  replaceFirst(parts.at("xl/workbook.xml"), "</sheets>", R"(<sheet name="Data" sheetId="2" r:id="rId2"/></sheets>)");
  // Index 1 makes this name local to Data, so it must vanish along with the sheet.
  replaceFirst(parts.at("xl/workbook.xml"), "</definedNames>",
               R"(<definedName name="mine" localSheetId="1">Data!$A$1</definedName></definedNames>)");
  addPart(parts, "xl/worksheets/sheet2.xml", xlsx::content_type::worksheet,
          packageWithSheet().at("xl/worksheets/sheet1.xml"));
  addRelationship(parts, "xl/workbook.xml", "rId2", "worksheet", "worksheets/sheet2.xml");
  const std::string bytes = zipped(parts);
  BookPtr<> book = newBook(Family::xlsx);
  // The last argument picks the sheet at index 0; the count below confirms that Data was left out.
  ASSERT_TRUE(book->loadRaw(bytes.data(), static_cast<unsigned>(bytes.size()), 0)) << book->errorMessage();
  ASSERT_EQ(book->sheetCount(), 1);
  // The global name "g" begins with the sheet left out and is dropped, while "near", which belongs
  // to the loaded sheet, stays with #REF! in it.
  savedWithoutData(*book, false);

  // A load of every sheet, whole or in a window of rows that holds them all, keeps every reference.
  const Parts whole = savedParts(*loadedParts(parts));
  EXPECT_TRUE(contains(whole.at("xl/charts/chart1.xml"), "<c:f>Data!$B$1:$B$2</c:f>"));
  // With -1 no single sheet is picked, and rows 0 to 2 cover the three rows of the first sheet.
  // Nothing is left out, so the save must match that of the full load, entry by entry. The same
  // book object is loaded again, so traces of the partial load would show as well.
  ASSERT_TRUE(book->loadRaw(bytes.data(), static_cast<unsigned>(bytes.size()), -1, 0, 2)) << book->errorMessage();
  EXPECT_EQ(changedEntries(whole, savedParts(*book)), std::vector<std::string>{});
}

/// Places that name a sheet Data of another book, which the book relates or numbers as an external one; each stays as
/// it is whatever becomes of this book's own sheet Data.
const std::pair<const char*, const char*> otherBooksPlaces[] = {
    {"xl/worksheets/sheet1.xml", R"(<dataRef ref="B1:B2" sheet="Data" r:id="rId1"/>)"},
    {"xl/worksheets/sheet1.xml", R"(<f>[1]Data!B1*2</f>)"},
    {"xl/worksheets/sheet1.xml", R"(<f>SUM('[1]Data'!B1:B2)</f>)"},
    {"xl/worksheets/sheet1.xml", R"(<hyperlink ref="E1" r:id="rId2" location="Data!B2"/>)"},
    {"xl/pivotCache/pivotCacheDefinition1.xml", R"(<worksheetSource ref="B1:B2" sheet="Data" r:id="rId1"/>)"},
    {"xl/pivotCache/pivotCacheDefinition2.xml", R"(<rangeSet ref="B1:B2" sheet="Data" r:id="rId1"/>)"},
    {"xl/charts/chart1.xml", "<c:f>[1]Data!$B$1:$B$2</c:f>"},
    {"xl/workbook.xml", R"(<definedName name="far">[1]Data!$B$1</definedName>)"},
    {"xl/externalLinks/externalLink1.xml", R"(<sheetName val="Data"/>)"},
    {"xl/externalLinks/externalLink1.xml", R"(<definedName name="there" refersTo="=Data!$B$1"/>)"},
};

/// A book of the sheets Sheet1 and Data, where Sheet1 and other parts name the sheet Data of another book.
Parts packageThatNamesAnotherBooksData() {
  // The relationship type of a link to another workbook; it goes into the string that several
  // parts share below.
  constexpr std::string_view external =
      "http://schemas.openxmlformats.org/officeDocument/2006/relationships/externalLinkPath";
  Parts parts = packageWithSheet(
      R"(<sheetData><row r="1"><c r="A1"><f>[1]Data!B1*2</f><v>2</v></c><c r="B1"><f>SUM('[1]Data'!B1:B2)</f>)"
      R"(<v>3</v></c></row></sheetData><dataConsolidate><dataRefs count="1">)"
      R"(<dataRef ref="B1:B2" sheet="Data" r:id="rId1"/></dataRefs></dataConsolidate>)"
      R"(<hyperlinks><hyperlink ref="E1" r:id="rId2" location="Data!B2"/></hyperlinks>)");
  // Relationship ids count within one part, so the same text serves the sheet, both pivot caches
  // and the external link, and rId1 leads to other.xlsx in each.
  const std::string links =
      R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1")"
      " Type=\"" +
      std::string(external) + R"(" Target="other.xlsx" TargetMode="External"/></Relationships>)";
  // This assignment replaces the whole relationships part, so it has to come before rId2 is added,
  // or it would wipe that out.
  parts["xl/worksheets/_rels/sheet1.xml.rels"] = links;
  addRelationship(parts, "xl/worksheets/sheet1.xml", "rId2", "hyperlink", "other.xlsx");
  // Marks the link as external. The search text wants the target to be followed directly by the
  // end of the element and a closing tag, which fits rId2 alone: rId1 has its TargetMode in
  // between.
  replaceFirst(parts["xl/worksheets/_rels/sheet1.xml.rels"], R"(Target="other.xlsx"/></)",
               R"(Target="other.xlsx" TargetMode="External"/></)");
  // Gives the book a sheet Data of its own, so that the name alone cannot tell the two apart. What
  // does is the r:id or the [1] beside it, or being inside the external link part.
  replaceFirst(parts.at("xl/workbook.xml"), "</sheets>",
               R"(<sheet name="Data" sheetId="2" r:id="rId2"/></sheets>)"
               R"(<definedNames><definedName name="far">[1]Data!$B$1</definedName></definedNames>)");
  addPart(parts, "xl/worksheets/sheet2.xml", xlsx::content_type::worksheet,
          packageWithSheet().at("xl/worksheets/sheet1.xml"));
  addRelationship(parts, "xl/workbook.xml", "rId2", "worksheet", "worksheets/sheet2.xml");
  // The root declares the r prefix because the sources in both caches carry an r:id, which is what
  // marks their sheet as another book's.
  const std::string cacheStart =
      R"(<pivotCacheDefinition xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
      R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">)";
  const std::string cacheEnd =
      R"(<cacheFields count="1"><cacheField name="x" numFmtId="0"/></cacheFields></pivotCacheDefinition>)";
  addPart(parts, "xl/pivotCache/pivotCacheDefinition1.xml", pivotCacheType,
          cacheStart + R"(<cacheSource type="external"><worksheetSource ref="B1:B2" sheet="Data" r:id="rId1"/>)" +
              "</cacheSource>" + cacheEnd);
  // A consolidated source names its sheets in rangeSet elements instead of worksheetSource, so it
  // is a separate place for an edit to go wrong.
  addPart(parts, "xl/pivotCache/pivotCacheDefinition2.xml", pivotCacheType,
          cacheStart + R"(<cacheSource type="consolidation"><consolidation><rangeSets count="1">)" +
              R"(<rangeSet ref="B1:B2" sheet="Data" r:id="rId1"/></rangeSets></consolidation></cacheSource>)" +
              cacheEnd);
  for (const char* cache :
       {"xl/pivotCache/_rels/pivotCacheDefinition1.xml.rels", "xl/pivotCache/_rels/pivotCacheDefinition2.xml.rels"}) {
    parts[cache] = links;
  }
  // What the book [1] holds, as this one last saw it.
  addPart(parts, "xl/externalLinks/externalLink1.xml",
          "application/vnd.openxmlformats-officedocument.spreadsheetml.externalLink+xml",
          R"(<externalLink xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><externalBook)"
          R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships" r:id="rId1">)"
          R"(<sheetNames><sheetName val="Data"/></sheetNames><definedNames>)"
          R"(<definedName name="there" refersTo="=Data!$B$1"/></definedNames></externalBook></externalLink>)");
  parts["xl/externalLinks/_rels/externalLink1.xml.rels"] = links;
  addRelationship(parts, "xl/workbook.xml", "rId3", "externalLink", "externalLinks/externalLink1.xml");
  // The number in [1] counts the entries of this list from 1, so this first entry makes [1] mean
  // externalLink1. The list goes before the defined names, which were put in above and give this
  // call its place to insert.
  replaceFirst(parts.at("xl/workbook.xml"), "<definedNames>",
               R"(<externalReferences><externalReference r:id="rId3"/></externalReferences><definedNames>)");
  addPart(parts, "xl/charts/chart1.xml", chartType,
          R"(<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart"><c:chart><c:plotArea>)"
          R"(<c:barChart><c:ser><c:val><c:numRef><c:f>[1]Data!$B$1:$B$2</c:f></c:numRef></c:val></c:ser>)"
          R"(</c:barChart></c:plotArea></c:chart></c:chartSpace>)");
  return parts;
}

// Puts the book's own Data through a rename, a deletion and a load that leaves it out, and expects
// the same untouched places after each. Every edit starts from a fresh load, so one cannot hide
// the damage of another.
TEST(XmlSheetReferences, WhatNamesASheetOfAnotherBookStaysWhenTheBooksOwnSheetIsRenamedOrDeleted) {
  const Parts parts = packageThatNamesAnotherBooksData();
  // Checks the places against the input first. Without it, a mismatch between the table and the
  // package would look like a fault of the edit.
  for (const auto& [part, markup] : otherBooksPlaces) ASSERT_TRUE(contains(parts.at(part), markup));
  const auto expectPlacesKept = [&](IBookT<char>& book, const char* edit) {
    const Parts saved = savedParts(book);
    for (const auto& [part, markup] : otherBooksPlaces) EXPECT_TRUE(contains(saved.at(part), markup)) << edit;
  };

  BookPtr<> book = loadedParts(parts);
  // Index 1 is the book's own Data; Sheet1 is at 0.
  book->getSheet(1)->setName("Renamed");
  ASSERT_STREQ(book->errorMessage(), "ok");
  expectPlacesKept(*book, "renamed");

  book = loadedParts(parts);
  ASSERT_TRUE(book->delSheet(1)) << book->errorMessage();
  expectPlacesKept(*book, "deleted");

  const std::string bytes = zipped(parts);
  book = newBook(Family::xlsx);
  // Picks the sheet at index 0, so Data is never loaded. That path turns references to it into
  // #REF! and must not take those to the other book along.
  ASSERT_TRUE(book->loadRaw(bytes.data(), static_cast<unsigned>(bytes.size()), 0)) << book->errorMessage();
  expectPlacesKept(*book, "left out");
}

}  // namespace
}  // namespace celvo::test

// Renaming a sheet of a package: the markup and the parts that name it by its text follow the new name.

#include "support/packages.h"

namespace celvo::test {
namespace {

constexpr std::string_view chartType = "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";
constexpr std::string_view pivotCacheType =
    "application/vnd.openxmlformats-officedocument.spreadsheetml.pivotCacheDefinition+xml";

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

Parts packageThatNamesItsSheet() {
  Parts parts = packageWithSheet(sheetMarkup);
  addPart(
      parts, "xl/charts/chart1.xml", chartType,
      R"(<c:chartSpace xmlns:c="http://schemas.openxmlformats.org/drawingml/2006/chart"><c:chart><c:plotArea>)"
      R"(<c:barChart><c:ser><c:tx><c:strRef><c:f>"Sheet1!A1"</c:f></c:strRef></c:tx>)"
      R"(<c:val><c:numRef><c:f>Sheet1!$B$1:$B$2</c:f></c:numRef></c:val><c:extLst><c:ext uri="{02D57815-91ED-43cb-92C2-25804820EDAC}")"
      R"( xmlns:c15="http://schemas.microsoft.com/office/drawing/2012/chart"><c15:datalabelsRange>)"
      R"(<c15:f>Sheet1!$C$1:$C$2</c15:f></c15:datalabelsRange></c:ext></c:extLst></c:ser></c:barChart>)"
      R"(</c:plotArea></c:chart></c:chartSpace>)");
  addPart(parts, "xl/pivotCache/pivotCacheDefinition1.xml", pivotCacheType,
          R"(<pivotCacheDefinition xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">)"
          R"(<cacheSource type="worksheet"><worksheetSource ref="B1:B2" sheet="Sheet1"/></cacheSource>)"
          R"(<cacheFields count="1"><cacheField name="x" numFmtId="0"/></cacheFields></pivotCacheDefinition>)");
  addPart(parts, "xl/tables/table1.xml", "application/vnd.openxmlformats-officedocument.spreadsheetml.table+xml",
          R"(<table xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" id="1" name="T" displayName="T")"
          R"( ref="G1:G2"><tableColumns count="1"><tableColumn id="1" name="c">)"
          R"(<calculatedColumnFormula>Sheet1!B1*3</calculatedColumnFormula></tableColumn></tableColumns></table>)");
  addPart(
      parts, "xl/drawings/drawing1.xml", "application/vnd.openxmlformats-officedocument.drawing+xml",
      R"(<xdr:wsDr xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing">)"
      R"(<xdr:absoluteAnchor><xdr:pos x="0" y="0"/><xdr:ext cx="1" cy="1"/><xdr:sp macro="" textlink="Sheet1!$B$1">)"
      R"(<xdr:nvSpPr><xdr:cNvPr id="2" name="s"/><xdr:cNvSpPr/></xdr:nvSpPr><xdr:spPr/></xdr:sp><xdr:clientData/>)"
      R"(</xdr:absoluteAnchor></xdr:wsDr>)");
  addRelationship(parts, "xl/drawings/drawing1.xml", "rId1", "hyperlink", "#Sheet1!A1");
  addRelationship(parts, "xl/drawings/drawing1.xml", "rId2", "hyperlink", "#Sheet10!A1");
  addPart(parts, "xl/macrosheets/sheet1.xml", "application/vnd.ms-excel.macrosheet+xml",
          R"(<xm:macrosheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
          R"( xmlns:xm="http://schemas.microsoft.com/office/excel/2006/main"><sheetData><row r="1"><c r="A1">)"
          R"(<f>Sheet1!A1+1</f></c></row></sheetData></xm:macrosheet>)");
  addPart(parts, "xl/ctrlProps/ctrlProp1.xml", "application/vnd.ms-excel.controlproperties+xml",
          R"(<formControlPr xmlns="http://schemas.microsoft.com/office/spreadsheetml/2009/9/main" objectType="Drop")"
          R"( fmlaLink="$C$1" fmlaRange="Sheet1!$B$1:$B$2"/>)");
  addPart(parts, "xl/drawings/vmlDrawing1.vml", "application/vnd.openxmlformats-officedocument.vmlDrawing",
          R"(<xml xmlns:v="urn:schemas-microsoft-com:vml" xmlns:x="urn:schemas-microsoft-com:office:excel">)"
          R"(<v:shape><x:ClientData ObjectType="Drop"><x:FmlaLink>Sheet1!$C$1</x:FmlaLink>)"
          R"(<x:FmlaRange>'Sheet1'!$B$1:$B$2</x:FmlaRange><x:FmlaMacro>[0]!Sheet1</x:FmlaMacro></x:ClientData>)"
          R"(</v:shape><br></xml>)");
  return parts;
}

TEST(XmlSheetRename, EveryPlaceThatNamesTheSheetFollows) {
  BookPtr<> book = loadedParts(packageThatNamesItsSheet());
  ISheetT<char>* sheet = book->getSheet(0);
  sheet->setName("My Data");
  ASSERT_STREQ(book->errorMessage(), "ok");
  EXPECT_EQ(utf8(sheet->readFormula(0, 0)), "'My Data'!B1*2");
  EXPECT_EQ(utf8(sheet->readFormula(2, 0)), "'My Data'!B3*2");
  EXPECT_EQ(utf8(sheet->readFormula(0, 2)), "'My Data'!B1:B2");
  EXPECT_EQ(utf8(sheet->hyperlink(0, nullptr, nullptr, nullptr, nullptr)), "'My Data'!B2");

  const Parts saved = savedParts(*book);
  const std::string& worksheet = saved.at("xl/worksheets/sheet1.xml");
  EXPECT_TRUE(contains(worksheet, R"(<f t="shared" ref="A1:A3" si="0">'My Data'!B1*2</f>)"));
  EXPECT_TRUE(contains(worksheet, R"(<dataRef ref="B1:B2" sheet="My Data"/>)"));
  EXPECT_TRUE(contains(worksheet, "<formula>'My Data'!$B$1&gt;1</formula>"));
  EXPECT_TRUE(contains(worksheet, "<formula1>'My Data'!$B$1:$B$2</formula1>"));
  EXPECT_TRUE(contains(worksheet, R"(location="'My Data'!B2")"));
  EXPECT_TRUE(contains(worksheet, R"(location="Sheet10!B2")"));
  EXPECT_TRUE(contains(worksheet, "<xm:f>'My Data'!$B$1:$B$2</xm:f>"));
  const std::string& chart = saved.at("xl/charts/chart1.xml");
  EXPECT_TRUE(contains(chart, "<c:f>'My Data'!$B$1:$B$2</c:f>"));
  EXPECT_TRUE(contains(chart, R"(<c:f>"Sheet1!A1"</c:f>)"));
  EXPECT_TRUE(contains(chart, "<c15:f>'My Data'!$C$1:$C$2</c15:f>"));
  EXPECT_TRUE(contains(saved.at("xl/drawings/drawing1.xml"), R"(textlink="'My Data'!$B$1")"));
  EXPECT_TRUE(contains(saved.at("xl/pivotCache/pivotCacheDefinition1.xml"), R"(sheet="My Data")"));
  const std::string& drawingLinks = saved.at("xl/drawings/_rels/drawing1.xml.rels");
  EXPECT_TRUE(contains(drawingLinks, R"(Target="#'My Data'!A1")"));
  EXPECT_TRUE(contains(drawingLinks, R"(Target="#Sheet10!A1")"));
  EXPECT_TRUE(contains(saved.at("xl/macrosheets/sheet1.xml"), "<f>'My Data'!A1+1</f>"));
  EXPECT_TRUE(contains(saved.at("xl/tables/table1.xml"), "<calculatedColumnFormula>'My Data'!B1*3<"));
  EXPECT_TRUE(contains(saved.at("xl/ctrlProps/ctrlProp1.xml"), R"(fmlaRange="'My Data'!$B$1:$B$2")"));
  EXPECT_EQ(saved.at("xl/drawings/vmlDrawing1.vml"),
            R"(<xml xmlns:v="urn:schemas-microsoft-com:vml" xmlns:x="urn:schemas-microsoft-com:office:excel">)"
            R"(<v:shape><x:ClientData ObjectType="Drop"><x:FmlaLink>'My Data'!$C$1</x:FmlaLink>)"
            R"(<x:FmlaRange>'My Data'!$B$1:$B$2</x:FmlaRange><x:FmlaMacro>[0]!Sheet1</x:FmlaMacro></x:ClientData>)"
            R"(</v:shape><br></xml>)");
}

TEST(XmlSheetRename, PartsThatDoNotNameTheSheetKeepTheirBytes) {
  Parts parts = packageThatNamesItsSheet();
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

}  // namespace
}  // namespace celvo::test

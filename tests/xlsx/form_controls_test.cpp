/*
 * Builds a small workbook package with form controls, loads it and checks what the control
 * interface reads, what changes do to the saved parts and which texts survive escaping. A control
 * draws on two places, its element in the sheet part and a properties part reached through a
 * relationship, and the tests tell the two apart. Tests that need other input edit the package as
 * text before loading it. After a load or reload the sheet and its controls are fetched again,
 * because the earlier pointers belong to the content that was replaced.
 */
#include <array>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "common/unicode.h"
#include "support/files.h"
#include "support/packages.h"

namespace celvo::test {
namespace {

constexpr char propertiesPart[] = "xl/ctrlProps/ctrlProp1.xml";

/// A list box, given as a choice and as its fallback; an ActiveX control; and a control without a relationship.
Parts packageWithControls() {
  // Shape 1 stands in the choice and again in the fallback, with the same relationship, and has to
  // count as one control. Its `from` anchor gives all four values, its `to` anchor just a column,
  // so that missing values are covered too.
  Parts parts = packageWithSheet(
      R"(<sheetData/><mc:AlternateContent xmlns:mc="http://schemas.openxmlformats.org/markup-compatibility/2006")"
      R"( xmlns:xdr="http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"><mc:Choice Requires="x14">)"
      R"(<controls><mc:AlternateContent><mc:Choice Requires="x14"><control shapeId="1" r:id="rId1" name="Größe">)"
      R"(<controlPr locked="0" macro="Run"><anchor><from><xdr:col>2</xdr:col><xdr:colOff>19050</xdr:colOff>)"
      R"(<xdr:row>5</xdr:row><xdr:rowOff>3mm</xdr:rowOff></from><xdr:to><xdr:col>4</xdr:col></xdr:to>)"
      R"(</anchor></controlPr></control></mc:Choice>)"
      R"(<mc:Fallback><control shapeId="1" r:id="rId1"/></mc:Fallback></mc:AlternateContent>)"
      R"(<control shapeId="2" r:id="rId2"/><control shapeId="3" r:id="rId3"/></controls></mc:Choice>)"
      R"(</mc:AlternateContent>)");
  // The attributes left out here, such as `dropLines`, `dx` and `fmlaRange`, are the ones whose
  // defaults are checked.
  addPart(parts, propertiesPart, "application/vnd.ms-excel.controlproperties+xml",
          R"(<formControlPr xmlns="http://schemas.microsoft.com/office/spreadsheetml/2009/9/main")"
          R"( objectType="List" checked="Mixed" noThreeD="1" fmlaLink="$B$3"/>)");
  addPart(parts, "xl/activeX/activeX1.xml", "application/vnd.ms-office.activeX+xml", "<ocx/>");
  // The target is relative to the sheet's folder and must lead to `propertiesPart`. No
  // relationship is added for rId3, which the third control names.
  addRelationship(parts, "xl/worksheets/sheet1.xml", "rId1", "ctrlProp", "../ctrlProps/ctrlProp1.xml");
  addRelationship(parts, "xl/worksheets/sheet1.xml", "rId2", "control", "../activeX/activeX1.xml");
  return parts;
}

class XmlFormControls : public XlsxTest {
 protected:
  XmlFormControls() {
    book = loadedParts(packageWithControls());
    // The sheet belongs to the book just loaded, so it has to be taken after the assignment.
    sheet = book->getSheet(0);
  }
};

TEST_F(XmlFormControls, BothHalvesAreReadWithTheirDefaults) {
  // Four control elements give three controls: the fallback of shape 1 is not counted again.
  ASSERT_EQ(sheet->formControlSize(), 3);
  IFormControlT<char>* control = sheet->formControl(0);
  // Asking twice gives the same object, so a change made through one pointer is seen through the
  // other.
  EXPECT_EQ(sheet->formControl(0), control);
  EXPECT_EQ(control->objectType(), OBJECTTYPE_LIST);
  EXPECT_EQ(control->checked(), CHECKEDTYPE_MIXED);
  EXPECT_STREQ(control->name(), "Größe");
  EXPECT_STREQ(control->macro(), "Run");
  EXPECT_STREQ(control->fmlaLink(), "$B$3");
  // A text that the file does not give reads as empty, not as null.
  EXPECT_STREQ(control->fmlaRange(), "");
  // `locked` is false because the sheet says locked="0"; the other three are not in the file.
  EXPECT_EQ((std::array{control->locked(), control->defaultSize(), control->print(), control->disabled()}),
            (std::array{false, true, true, false}));
  EXPECT_EQ((std::array{control->dropLines(), control->dx(), control->inc(), control->getMax()}),
            (std::array{8, 80, 1, 0}));

  std::array<int, 4> anchor{};
  EXPECT_TRUE(control->fromAnchor(&anchor[0], &anchor[1], &anchor[2], &anchor[3]));
  // The order is column, column offset, row, row offset. The offset "3mm" reads as 3, without
  // regard to its unit.
  EXPECT_EQ(anchor, (std::array{2, 19050, 5, 3}));
  EXPECT_TRUE(control->toAnchor(&anchor[0], nullptr, &anchor[2], nullptr));
  // A null pointer skips its value, so 19050 and 3 are left from the call before. The row, which
  // `to` lacks, is written as 0 over the 5.
  EXPECT_EQ(anchor, (std::array{4, 19050, 0, 3}));
}

TEST_F(XmlFormControls, ChangesGoIntoThePropertiesPartAlsoAfterALoadThroughATemporaryFile) {
  const TempDir folder;
  writeFile(folder / "controls.xlsx", zipped(packageWithControls()));
  ASSERT_TRUE(book->load((folder / "controls.xlsx").c_str(), (folder / "part.tmp").c_str()));
  IFormControlT<char>* control = book->getSheet(0)->formControl(0);
  // Unchecked is saved by leaving the attribute out, whereas a null link is saved as an empty
  // `fmlaLink`.
  control->setChecked(CHECKEDTYPE_UNCHECKED);
  control->setFmlaLink(nullptr);
  control->setHoriz(false);
  control->setMax(7);
  // Inserting needs an existing item at the index. It does nothing on the empty list here, nor
  // below at index 2, just past the two items; `addItem` is the way to append.
  control->insertItem(0, "nowhere");
  control->addItem("b");
  control->insertItem(0, "a");
  control->insertItem(2, "nowhere");
  EXPECT_STREQ(control->item(1), "b");
  EXPECT_EQ(control->item(2), nullptr);
  EXPECT_TRUE(contains(savedParts(*book).at(propertiesPart),
                       R"( objectType="List" noThreeD="1" fmlaLink="" horiz="0" max="7">)"
                       R"(<itemLst><item val="a"/><item val="b"/></itemLst>)"));

  // Clearing leaves an empty list element in the part instead of removing it.
  control->clearItems();
  EXPECT_EQ(control->itemSize(), 0);
  EXPECT_TRUE(contains(savedParts(*book).at(propertiesPart), "<itemLst/>"));
}

TEST_F(XmlFormControls, ACopyOfTheSheetHasItsOwn) {
  // Added before the copy is made, this item is in both sheets; the one added to the copy
  // afterwards must not reach the original.
  sheet->formControl(0)->addItem("both");
  IFormControlT<char>* copy = book->addSheet("Copy", sheet)->formControl(0);
  copy->addItem("copy");
  EXPECT_EQ(copy->itemSize(), 2);
  EXPECT_EQ(sheet->formControl(0)->itemSize(), 1);
}

TEST_F(XmlFormControls, AControlWithoutPropertiesReadsDefaultsAndOneWithoutARelationshipIsNull) {
  IFormControlT<char>* activeX = sheet->formControl(1);
  EXPECT_EQ(activeX->objectType(), OBJECTTYPE_UNKNOWN);
  EXPECT_FALSE(activeX->fromAnchor(nullptr, nullptr, nullptr, nullptr));
  // The selection is kept in memory for a control whose relationship leads to an ActiveX part, but
  // that part is saved unchanged.
  activeX->setSel(2);
  EXPECT_EQ(sheet->formControl(1)->sel(), 2);
  EXPECT_EQ(savedParts(*book).at("xl/activeX/activeX1.xml"), "<ocx/>");

  // Null has two meanings that the message tells apart: "ok" for a control without a relationship,
  // an error for an index past the end.
  EXPECT_EQ(sheet->formControl(2), nullptr);
  EXPECT_EQ(message(), "ok");
  EXPECT_EQ(sheet->formControl(3), nullptr);
  EXPECT_EQ(message(), "index is out of range");
}

// Gives UTF-8 text in the character type under test. The branch is chosen at compile time, since
// the two return different types.
template <class Ch>
std::basic_string<Ch> inForm(const std::string& text) {
  if constexpr (std::is_same_v<Ch, char>) {
    return text;
  } else {
    std::wstring wide;
    assignWide(wide, text);
    return wide;
  }
}

/// The texts that the properties part holds come back as they were set, whatever characters they hold: a file holds
/// those that XML cannot as _xHHHH_ (ECMA-376 22.9.2.19), and protects text that looks like such an escape.
template <class Ch>
void expectPropertyTextsToReadBackAsWritten() {
  using Control = IFormControlT<Ch>;
  struct TextCase {
    std::string what;
    std::function<void(Control&, const Ch*)> set;
    std::function<std::string(Control&)> get;
  };
  const std::vector<TextCase> cases = {
      {"fmlaLink", [](Control& c, const Ch* text) { c.setFmlaLink(text); },
       [](Control& c) { return utf8(c.fmlaLink()); }},
      {"fmlaRange", [](Control& c, const Ch* text) { c.setFmlaRange(text); },
       [](Control& c) { return utf8(c.fmlaRange()); }},
      {"fmlaGroup", [](Control& c, const Ch* text) { c.setFmlaGroup(text); },
       [](Control& c) { return utf8(c.fmlaGroup()); }},
      {"fmlaTxbx", [](Control& c, const Ch* text) { c.setFmlaTxbx(text); },
       [](Control& c) { return utf8(c.fmlaTxbx()); }},
      {"items",
       [](Control& c, const Ch* text) {
         // The item is added first because inserting at 0 needs an item there. Both ways of
         // storing a text are thus covered, and the getter joins the two results with a bar.
         c.addItem(text);
         c.insertItem(0, text);
       },
       [](Control& c) { return utf8(c.item(0)) + "|" + utf8(c.item(1)); }},
  };
  // The texts mix control characters, complete escapes, one with too few digits, an escaped
  // underscore and U+FFFE, which XML does not allow. The letters z and r are not hex digits, so
  // they end the C++ escapes before them.
  const std::string texts[] = {"A\x01z", "_x0041_", "\x02_x0041_\x0B", "x_x00_y_", "$B$3_x005F_", "q\xEF\xBF\xBEr"};
  for (const std::string& text : texts) {
    BookPtr<Ch> book = loadedBook<Ch>(Family::xlsx, zipped(packageWithControls()));
    Control* control = book->getSheet(0)->formControl(0);
    ASSERT_NE(control, nullptr);
    // The texts are all set on one control before the first save. The converted string lives just
    // until the call ends.
    for (const TextCase& each : cases) each.set(*control, inForm<Ch>(text).c_str());
    // A second round shows whether saving a loaded text adds another layer of escapes or removes
    // one.
    for (int round = 0; round < 2; ++round) {
      book = reloaded(*book);
      control = book->getSheet(0)->formControl(0);
      for (const TextCase& each : cases) {
        EXPECT_EQ(each.get(*control), each.what == "items" ? text + "|" + text : text) << each.what << " " << text;
      }
    }
  }
}

TEST(XmlFormControlTexts, ReadBackAsWrittenInBothForms) {
  expectPropertyTextsToReadBackAsWritten<char>();
  expectPropertyTextsToReadBackAsWritten<wchar_t>();
}

TEST_F(XmlFormControls, TheSheetsTextsOfAControlUndoTheirEscapes) {
  Parts parts = packageWithControls();
  // In the last value _x005F_ stands for an underscore, so _x005F_x0041_ becomes _x0041_, and that
  // result must not be decoded again to "A".
  replaceFirst(
      parts.at("xl/worksheets/sheet1.xml"), R"(macro="Run")",
      R"(macro="Run_x0001_" altText="_x0041_lt" linkedCell="$C$1_x000B_" listFillRange="$D$1:$D$3_x005F_x0041_")");
  replaceFirst(parts.at("xl/worksheets/sheet1.xml"), R"(name="Größe")", R"(name="G_x0041_")");
  book = loadedParts(parts);
  IFormControlT<char>* control = book->getSheet(0)->formControl(0);
  ASSERT_NE(control, nullptr);
  // The name is the exception: it comes back as it stands in the file, while the other four are
  // decoded.
  EXPECT_EQ((std::array{utf8(control->macro()), utf8(control->altText()), utf8(control->linkedCell()),
                        utf8(control->listFillRange()), utf8(control->name())}),
            (std::array<std::string, 5>{"Run\x01", "Alt", "$C$1\x0B", "$D$1:$D$3_x0041_", "G_x0041_"}));
}

TEST_F(XmlFormControls, ARenamedSheetKeepsTheEscapesOfTheCellsThatTheyLinkTo) {
  Parts parts = packageWithControls();
  replaceFirst(parts.at("xl/worksheets/sheet1.xml"), R"(macro="Run")", R"(linkedCell="Sheet1!$A$1")");
  replaceFirst(parts.at(propertiesPart), R"(fmlaLink="$B$3")", R"(fmlaLink="Sheet1!$B$3")");
  book = loadedParts(parts);
  // The rename has to reach a reference in the sheet part and another in the properties part.
  // Saved without protection, the new name would come back as "SA" after the reload.
  book->getSheet(0)->setName("S_x0041_");
  ASSERT_EQ(message(), "ok");
  reload();
  IFormControlT<char>* control = sheet->formControl(0);
  ASSERT_NE(control, nullptr);
  EXPECT_EQ(utf8(control->linkedCell()), "S_x0041_!$A$1");
  EXPECT_EQ(utf8(control->fmlaLink()), "S_x0041_!$B$3");
}

}  // namespace
}  // namespace celvo::test

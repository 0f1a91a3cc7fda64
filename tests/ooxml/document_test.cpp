/*
 * Checks the XML layer by round trips: text is parsed, perhaps edited, and compared with what is
 * written back. The small helpers build worksheet text with the usual namespaces and read it in
 * one of two ways, whole or with the rows handed to a callback as they pass. Several tests send
 * the same input through both, which must agree on the result and on the error. The last tests
 * cover the worksheet helpers for compatibility declarations and form controls.
 */
#include "ooxml/document.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common/unicode.h"
#include "ooxml/worksheet_markup.h"
#include "ooxml/xml_writer.h"
#include "support/failures.h"

namespace celvo::ooxml {
namespace {

using test::failureOf;

// Written output starts with this even where the input had no declaration or another encoding, so
// expected texts are this plus the body.
const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
constexpr StreamedList rows{"sheetData", "row"};

// `usualPrefix` selects the namespace and `prefix` is what the text binds to it: xmlns("s", "x")
// binds s to the namespace usually called x. The result begins with a space, so it can follow a
// tag name directly. The usual prefix must be a known one, as the lookup is dereferenced at once.
std::string xmlns(std::string_view prefix, std::string_view usualPrefix, Flavour flavour = Flavour::transitional) {
  return attributeXml(prefix.empty() ? "xmlns" : "xmlns:" + std::string(prefix),
                      namespaceWithPrefix(usualPrefix)->uri(flavour));
}

// Content passed here may use the prefixes r and mc without declaring them; any other needs its
// own declaration.
std::string worksheet(const std::string& content) {
  return "<worksheet" + xmlns("", "x") + xmlns("r", "r") + xmlns("mc", "mc") + ">" + content + "</worksheet>";
}

Document parsed(const std::string& text) { return Document::read(text, Flavour::transitional, "x:worksheet"); }

Document streamed(const std::string& text, const std::function<void(Element)>& onRow) {
  MemorySource source(text);
  return Document::read(source, Flavour::transitional, "x:worksheet", rows, onRow);
}

// Names come without their prefix and with a space after each, the last included, so
// mc:AlternateContent is listed as "AlternateContent ".
std::string childNames(Element parent) {
  std::string names;
  for (Element child : parent.children()) names += std::string(child.name()) + " ";
  return names;
}

std::string repeated(std::string_view text, int count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

TEST(Document, KeepsWhatItDoesNotUnderstand) {
  // The line feed in the attribute and the carriage return in the text must go out as references
  // again: written raw, a parser would turn them into a space and a line feed. The text of a
  // single space must not be dropped as formatting.
  const std::string text =
      "<!--note-->" + worksheet("<?hint a?><odd xmlns=\"urn:o\" a=\"&lt;&quot;&#10;\"> </odd><t>a&#13;&amp;é</t>");
  const Document document = parsed(text);
  EXPECT_EQ(document.xml(), declaration + text);
  EXPECT_EQ(Document(document).xml(), declaration + text);
}

TEST(Document, FindsNamesWhateverTheirPrefix) {
  // The prefixes mislead on purpose: the main namespace is s, relationships are q, and r means
  // something else. A lookup of r:id must therefore find q:id, and the first drawing, in a foreign
  // namespace, must not count.
  const Document document =
      parsed("<s:worksheet" + xmlns("s", "x") + xmlns("q", "r") +
             " xmlns:r='urn:other'><drawing xmlns='urn:o'/><s:drawing r:id='no' q:id='yes'/></s:worksheet>");
  const Element root = document.root();
  EXPECT_EQ(root.count("drawing"), 1U);
  EXPECT_EQ(root.child("drawing").get("r:id"), "yes");
  // New attributes and elements take the prefixes of this document, so r:id is written as q:id and
  // an unprefixed name gets s.
  EXPECT_EQ(root.add("picture").set("r:id", "2").xml(), "<s:picture q:id=\"2\"/>");
  EXPECT_EQ(root.addXml("<extLst><x14:id>a</x14:id></extLst>").xml(), "<s:extLst><x14:id>a</x14:id></s:extLst>");
  // The document began without a declaration for x14. Reading the whole back shows that one was
  // added, which the element printed alone does not reveal.
  EXPECT_TRUE(parsed(document.xml()).root().child("extLst").child("x14:id"));
}

TEST(Document, AddsChildrenInSchemaOrder) {
  const Document document = parsed(worksheet(
      "<sheetData/><odd/><mc:AlternateContent><mc:Choice><controls/></mc:Choice></mc:AlternateContent><extLst/>"));
  // The names are asked for out of order, so each place must come from the schema and not from the
  // order of the calls. The wrapper counts as the controls inside it: drawing goes before it and
  // tableParts after it. The unknown element keeps its place behind sheetData.
  for (const char* name : {"tableParts", "drawing", "sheetPr", "mergeCells", "cols"}) document.root().ensure(name);
  EXPECT_EQ(childNames(document.root()),
            "sheetPr cols sheetData odd mergeCells drawing AlternateContent tableParts extLst ");
}

TEST(Document, CopyBringsTheDeclarationsItNeeds) {
  // The prefix r occurs only inside the value of Requires, not in any name, and its declaration
  // must still come along. The default namespace is the same in both documents and is not
  // repeated.
  const Document source = parsed(worksheet("<ext><mc:Choice Requires='r'/></ext>"));
  const Document target = parsed("<worksheet" + xmlns("", "x") + "/>");
  EXPECT_EQ(target.root().addCopy(source.root().child()).xml(),
            "<ext" + xmlns("r", "r") + xmlns("mc", "mc") + "><mc:Choice Requires=\"r\"/></ext>");
}

TEST(Element, ReadsAndWritesTypedValues) {
  // The number n has spaces and a plus sign, which are allowed. The value of big is 2 to the power
  // of 32, one more than a 32-bit unsigned holds, so the default of 5 comes back.
  const Document document = parsed(worksheet("<a b='true' n=' +7 ' big='4294967296' d='-INF'>x<![CDATA[<]]>y</a>"));
  const Element a = document.root().child("a");
  EXPECT_TRUE(a.get("b", false));
  EXPECT_EQ(a.get("n", 0), 7);
  EXPECT_EQ(a.get("big", 5U), 5U);
  EXPECT_EQ(a.get("d", 0.0), -HUGE_VAL);
  EXPECT_EQ(a.text(), "x<y");
  // Asked twice, because joining the pieces of text around the CDATA section must not change what
  // a second reading gives.
  EXPECT_EQ(a.text(), "x<y");
  // A missing child is an empty element that can be asked further, so a chain of lookups ends in
  // the default.
  EXPECT_EQ(a.child("none").child("none").get("n", 3), 3);

  // Attributes that exist keep their place and new ones go last. The new text replaces all three
  // pieces of the old, and 100000 is written without an exponent.
  a.unset("big").set("b", false).set("n", 100000.0).set("d", std::nan("")).set("e", "").setText(0.1);
  EXPECT_EQ(a.xml(), "<a b=\"0\" n=\"100000\" d=\"NaN\" e=\"\">0.1</a>");
  // Characters that XML forbids become _xHHHH_: 0x01, the lone surrogate D800 and FFFF. The
  // carriage return becomes a reference, and the byte FF, which is never valid UTF-8, becomes the
  // replacement character.
  EXPECT_EQ(a.add("t").setText("\x01\r\xED\xA0\x80\xEF\xBF\xBF\xFF").xml(), "<t>_x0001_&#13;_xD800__xFFFF_\uFFFD</t>");
}

TEST(Document, ReadsOtherEncodings) {
  const std::string text = worksheet("<t>é</t>");
  std::string little = "\xFF\xFE";
  std::string big = "\xFE\xFF";
  for (const char16_t unit : toUtf16("<?xml version='1.0' encoding='UTF-16'?>" + text)) {
    // Each unit goes out low byte first here and high byte first below: é is E9 00 in one and 00
    // E9 in the other.
    little += {static_cast<char>(unit), static_cast<char>(unit >> 8)};
    big += {static_cast<char>(unit >> 8), static_cast<char>(unit)};
  }
  const std::string latin = "<?xml version='1.0' encoding='ISO-8859-1'?>" + worksheet("<t>\xE9</t>");
  for (const std::string& bytes : {"\xEF\xBB\xBF" + text, little, big, latin}) {
    EXPECT_EQ(parsed(bytes).xml(), declaration + text);
    EXPECT_EQ(streamed(bytes, [](Element) {}).xml(), declaration + text);
  }
}

TEST(Document, RefusesBadInput) {
  // 100000 levels of nesting must give an error and not exhaust the stack.
  const std::string nest = repeated("<a>", 100000) + repeated("</a>", 100000);
  // The case below that drops 27 characters loses both closing tags, 12 each, and 3 more, so the
  // input ends inside the second row, at "<ro".
  const std::string whole = worksheet("<sheetData><row/><row/></sheetData>");
  const std::pair<std::string, const char*> cases[] = {
      {"", "data is empty"},
      {"plain text", "XML badly formed"},
      {whole + whole, "XML badly formed"},
      {worksheet(nest), "XML badly formed"},
      {worksheet("<sheetData><row>" + nest + "</row></sheetData>"), "XML badly formed"},
      {whole.substr(0, whole.size() - 27), "Unexpected end of message"},
      {worksheet("<sheetData><row></c></sheetData>"), "Bad end of element"},
      {worksheet("<a b='1' b='2'/>"), "Attribute has already been read"},
      {worksheet("<a b='&c;'/>"), "Entity not found"},
      {worksheet("<sheetData><row><![CDATA[&]]>R & D</row></sheetData>"), "Entity not found"},
      {worksheet("<sheetData><row>cut&#0;short</row></sheetData>"), "Entity not found"},
      {"<workbook" + xmlns("", "x") + "/>", "Element not found"},
      {"<worksheet" + xmlns("", "x", Flavour::strict) + "/>", "Element not found"},
      {"<?xml version='1.0' encoding='EBCDIC'?>" + whole, "XML character encoding not supported"},
      {"<!DOCTYPE w [<!ENTITY a 'b'><!ENTITY c '&a;&a;'>]>" + whole, "Badly formed DTD"},
      {"<!DOCTYPE w [<!ENTITY a SYSTEM 'file:///etc/passwd'>]>" + whole, "Reference to external entity"},
  };
  for (const auto& [text, message] : cases) {
    // The lambdas capture this reference, as a structured binding could not be captured before
    // C++20.
    const std::string& bytes = text;
    EXPECT_EQ(failureOf([&] { parsed(bytes); }), message) << text.substr(0, 300);
    // Reading in pieces must report the same message as reading whole. The trace is cut because
    // the nested cases are 700000 characters long.
    EXPECT_EQ(failureOf([&] { streamed(bytes, [](Element) {}); }), message) << text.substr(0, 300);
  }
}

TEST(StreamedList, CutsOnlyBetweenItems) {
  // Each decoy could fool a search for tags: rows and end tags inside a comment or CDATA, a >
  // inside an attribute, a row within a row.
  const std::string decoys[] = {"", "<!-- <row> & </sheetData> -->", "<![CDATA[<row>&&]]>&#xE9;&#65;",
                                "<row a='>'><row/></row>", repeated("<c/>", 40)};
  for (const std::string& decoy : decoys) {
    constexpr int count = 3000;
    std::string items;
    for (int i = 0; i < count; ++i) items += "<row r='" + std::to_string(i) + "'>" + decoy + "</row>\n";
    // A single row of about 200000 characters, numbered to follow the 3000 before it, which are
    // numbered 0 to 2999.
    const std::string large = "<row r='3000'>" + repeated("<c/>", 50000) + "</row>";
    int seen = 0;
    const Document rest =
        streamed(worksheet("<!--<sheetData>--><sheetData>" + items + "<odd/>" + large + "</sheetData><a><row/></a>"),
                 [&](Element row) { ASSERT_EQ(row.get("r", -1), seen++); });
    EXPECT_EQ(seen, count + 1);
    // The rows leave together with the line breaks between them. What is no item stays, as does
    // the row outside the list.
    EXPECT_EQ(rest.xml(), declaration + worksheet("<!--<sheetData>--><sheetData><odd/></sheetData><a><row/></a>"));
  }
}

TEST(StreamedList, ItemsOfAPrefixedRootGoOutAsTheyCameIn) {
  const std::string text = "<x:sst" + xmlns("x", "x") + "><x:si><x:t> </x:t></x:si><x:si/><x:extLst/></x:sst>";
  MemorySource source(text);
  std::vector<std::string> items;
  const Document rest =
      Document::read(source, std::nullopt, "x:sst", {"", "si"}, [&](Element item) { items.push_back(item.xml()); });
  ASSERT_EQ(items.size(), 2U);
  // The item's text carries no declarations of its own, so it is parsed with those of the root it
  // came from. Its single space must survive.
  EXPECT_EQ(Document::fragment(rest.root(), items[0]).root().child("si").child("t").text(), " ");

  std::string written;
  StringSink sink(written);
  // One item goes back as the markup kept from reading and the other is written anew. Both must
  // have the prefix x and stand before extLst, or the text would differ from the input.
  rest.write(sink, {"", "si"}, [&](XmlWriter& out) { out.markup(items[0]).start("si").end("si"); });
  EXPECT_EQ(written, declaration + text);
}

TEST(WorksheetMarkup, DeclaresCompatibilityOnceAndOnlyWhenTransitional) {
  const Document sheet(Flavour::transitional, "x:worksheet");
  declareCompatibility(sheet.root());
  // The second call must add nothing, neither a declaration nor another x14ac in the list.
  declareCompatibility(sheet.root());
  EXPECT_EQ(sheet.root().xml(), "<worksheet" + xmlns("", "x") + xmlns("r", "r") + xmlns("xdr", "xdr") +
                                    xmlns("mc", "mc") + xmlns("x14ac", "x14ac") + " mc:Ignorable=\"x14ac\"/>");
  const Document strict(Flavour::strict, "x:worksheet");
  declareCompatibility(strict.root());
  EXPECT_FALSE(strict.root().has("mc:Ignorable"));
}

TEST(WorksheetMarkup, FindsEachWrappedControlOnce) {
  // The content stands in both branches, as in files that offer a fallback, so a plain search
  // would find a control twice.
  const auto wrapped = [](const std::string& content) {
    return "<mc:AlternateContent><mc:Choice>" + content + "</mc:Choice><mc:Fallback>" + content +
           "</mc:Fallback></mc:AlternateContent>";
  };
  const auto countIn = [](const std::string& content) {
    return findControls(parsed(worksheet(content)).root()).size();
  };
  const std::string first = "<control shapeId='1' r:id='a'/>";
  // Wrapped at two levels, the control occurs four times in the text and must count once.
  EXPECT_EQ(countIn(wrapped("<controls>" + wrapped(first) + "</controls>")), 1U);
  EXPECT_EQ(countIn("<controls>" + wrapped(first) + "<control shapeId='2' r:id='b'/></controls>"), 2U);
  // This control has no controls element around it, while the next one stands inside such an
  // element. The messages tell the two apart.
  EXPECT_EQ(failureOf([&] { countIn(wrapped("<control/>")); }), "User defined error 1");
  EXPECT_EQ(failureOf([&] { countIn("<controls>" + wrapped("<control/>") + "</controls>"); }), "User defined error 2");
}

}  // namespace
}  // namespace celvo::ooxml

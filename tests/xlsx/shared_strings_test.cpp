#include "styles_fixture.h"
#include "support/failures.h"
#include "xlsx/strings/rich_string_impl.h"

namespace celvo::xlsx {
namespace {

using test::failureOf;

class XmlStrings : public StylesFixture {
 protected:
  void loadStrings(const std::string& items) {
    const std::string xml = partXml("sst", items);
    ooxml::MemorySource source(xml);
    strings = std::make_unique<SharedStrings>(ooxml::Flavour::transitional, source);
  }

  std::string saved() {
    std::string xml;
    ooxml::StringSink sink(xml);
    strings->save(sink);
    return xml;
  }

  std::string savedItems() {
    const std::string xml = saved();
    const size_t first = xml.find("<si");
    return xml.substr(first, xml.rfind("</sst>") - first);
  }

  IRichStringT<char>* richString(size_t index, std::optional<uint32_t> parentFormat = {}) {
    return richStringHandle<char>(*strings, *styles, index, parentFormat);
  }

  std::unique_ptr<SharedStrings> strings = std::make_unique<SharedStrings>(ooxml::Flavour::transitional);
};

TEST_F(XmlStrings, EqualTextsShareAnItemAndAreEscapedOnTheWayOut) {
  for (const char* text : {"a b", "\tend", "\x01_x0041_", "a b", "\x01_x0041_"}) strings->addString(text);
  EXPECT_EQ(strings->stringByIndex(2), "\x01_x0041_");
  EXPECT_EQ(savedItems(),
            "<si><t>a b</t></si><si><t xml:space=\"preserve\">\tend</t></si><si><t>_x0001__x005f_x0041_</t></si>");
  EXPECT_NE(saved().find(R"(count="5" uniqueCount="3")"), std::string::npos);
}

TEST_F(XmlStrings, TheLimitCountsCharacters) {
  std::string longest;
  for (int i = 0; i < 32767; ++i) longest += "é";
  EXPECT_EQ(strings->addString(longest), 0U);
  EXPECT_EQ(failureOf([&] { strings->addString(longest + "e"); }), "string is too long");
  EXPECT_EQ(failureOf([&] { strings->stringByIndex(1); }), "index is out of range or no value");
}

TEST_F(XmlStrings, LoadedItemsComeBackAsTheyWereAndOnlyPlainOnesAreShared) {
  const std::string items =
      R"(<si><t>twice</t></si><si><t xml:space="preserve">twice</t></si><si><t>a_x000D_</t></si><si/>)"
      R"(<si><r><t>ri</t></r><r><rPr><b/><family val="2"/></rPr><t>ch</t></r></si>)"
      R"(<si><t>kanji</t><rPh sb="0" eb="1"><t>kana</t></rPh><phoneticPr fontId="0"/></si><si><t> loose</t></si>)";
  loadStrings(items);
  EXPECT_EQ(strings->stringByIndex(2), "a\r");
  EXPECT_EQ(strings->stringByIndex(4), "rich");
  EXPECT_EQ(strings->stringByIndex(5), "kanji");
  EXPECT_TRUE(strings->isRichStringByIndex(4));
  EXPECT_FALSE(strings->isRichStringByIndex(5));
  EXPECT_EQ(savedItems(), items);
  for (uint32_t index = 0; index < strings->size(); ++index) richString(index);
  EXPECT_EQ(savedItems(), items);

  EXPECT_EQ(strings->addString("twice"), 1U);
  EXPECT_EQ(strings->addString("rich"), 7U);
  EXPECT_EQ(strings->addString(" loose"), 8U);
}

TEST_F(XmlStrings, ARunStatesWhatItsFontStates) {
  IRichStringT<char>* string = richString(strings->addRichItem());
  EXPECT_EQ(string->textSize(), 0);
  EXPECT_FALSE(strings->isRichStringByIndex(0));

  IFontT<char>* runFont = string->addFont(font(0));
  runFont->setName("Ünïcode");
  runFont->setBold(true);
  runFont->setUnderline(UNDERLINE_DOUBLE);
  styles->colors().setRgbMode(true);
  runFont->setColor(colorPack(1, 2, 3));
  styles->colors().setRgbMode(false);
  string->addText("a\x02 ", runFont);
  string->addText("\xFF");
  string->addText("_x0041_");

  EXPECT_EQ(savedItems(), R"(<si><r><rPr><sz val="11"/><b/><u val="double"/><rFont val="Ünïcode"/></rPr>)"
                          R"(<t xml:space="preserve">a_x0002_ </t></r><r><t>_x005f_x0041_</t></r></si>)");
  EXPECT_STREQ(string->getText(1), "_x0041_");
  EXPECT_EQ(strings->stringByIndex(0), "a\x02 _x0041_");
  EXPECT_FALSE(font(0)->bold());
  EXPECT_EQ(message(), "ok");
}

TEST_F(XmlStrings, OnlyTheLeadingRunsWithoutPropertiesTakeTheCellsFont) {
  loadStrings(R"(<si><r><t>a</t></r><r><t>b</t></r><r><rPr><sz val="10.5"/><color rgb="1"/></rPr><t>c</t></r>)"
              R"(<r><t>d</t></r></si>)");
  font(0)->setBold(true);
  IRichStringT<char>* string = richString(0, 0);
  IFontT<char>* runFont = nullptr;
  for (int run = 0; run < 4; ++run) {
    EXPECT_EQ(string->getText(run, &runFont), std::string(1, static_cast<char>('a' + run)));
    EXPECT_EQ(runFont->bold(), run < 2);
    EXPECT_EQ(runFont->size(), run == 2 ? 10 : 11);
    EXPECT_EQ(runFont->color(), COLOR_BLACK);
  }
  for (const int missing : {-1, 4}) {
    EXPECT_STREQ(string->getText(missing, &runFont), "");
    EXPECT_EQ(runFont, nullptr);
  }
}

TEST_F(XmlStrings, ExtendingAPlainTextLeavesTheCellsThatShareItAlone) {
  IRichStringT<char>* string = richString(strings->addString("plain"));
  EXPECT_EQ(string->textSize(), 1);
  EXPECT_STREQ(string->getText(0), "plain");
  string->addText("+");
  EXPECT_EQ(savedItems(), "<si><t>plain</t></si><si><r><t>plain</t></r><r><t>+</t></r></si>");
  EXPECT_EQ(richStringIndex(strings.get(), string, {}), 1U);

  SharedStrings other(ooxml::Flavour::transitional);
  EXPECT_EQ(failureOf([&] { richStringIndex(&other, string, {}); }), "richString is not found");
}

}  // namespace
}  // namespace celvo::xlsx

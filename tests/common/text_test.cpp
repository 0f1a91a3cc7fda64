/*
 * Covers the conversion of text between UTF-8, UTF-16, wide characters and the encoding of a
 * locale, together with the buffers and pools that hold the results. Plain Unicode functions are
 * tested first, then the reusable buffer, and finally the book context, which combines locale,
 * messages and pooled strings. LC_CTYPE belongs to the whole process, so tests that depend on it
 * set it themselves.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>

#include "common/book_context.h"
#include "common/unicode.h"
#include "common/xstring.h"
#include "support/failures.h"

namespace celvo::test {
namespace {

// The three-byte form of the code unit D83D, half of a surrogate pair, which strict UTF-8 does not
// allow.
constexpr char loneSurrogate[] = "\xED\xA0\xBD";

TEST(Unicode, PairsAreJoinedAndLoneSurrogatesSurvive) {
  EXPECT_EQ(fromWide(L"a\xD83D\xDE00"), "a😀");
  EXPECT_EQ(toUtf16("a😀"), u"a\xD83D\xDE00");
  // The halves stand in the wrong order, so they form no pair and must come back unjoined and in
  // place.
  EXPECT_EQ(toUtf16(fromUtf16(u"\xDE00\xD83D-")), u"\xDE00\xD83D-");
  EXPECT_EQ(failureOf([] { fromWide(L"\x110000"); }), "Invalid code point");
}

TEST(Unicode, CutsNeverSplitACharacter) {
  // One unit for the first character and two for the second. A cut at 2 units would split the
  // second, so it is dropped whole.
  EXPECT_EQ(utf16Length("é😀"), 3U);
  EXPECT_EQ(cutToUtf16Units("é😀x", 2), "é");
  EXPECT_EQ(cutToUtf16Units("é😀x", 3), "é😀");
  EXPECT_EQ(cutToCodePoints("é😀x", 2), "é😀");
}

TEST(Unicode, DamagedBytesDecodeAsReplacementCharacters) {
  // Each damaged byte yields its own replacement character: the cut-off sequence of two bytes
  // gives two.
  EXPECT_EQ(toUtf16("a\xE2\x82"), u"a\xFFFD\xFFFD");
  EXPECT_EQ(toUtf16("\xC0\x80"), u"\xFFFD\xFFFD");
  EXPECT_EQ(toUtf16("\xE0\x80\x80").size(), 3U);
}

TEST(Unicode, CaseIsFoldedWhateverTheLocale) {
  EXPECT_TRUE(sicmp("ÄĀΣЖ", "äāσж"));
  // Folding case leaves accents alone, so letters with different accents stay different.
  EXPECT_FALSE(sicmp("ā", "ă"));
  EXPECT_EQ(sicmp2("abc", "ABD"), -1);
  EXPECT_EQ(sicmp2("abc", "AB"), 1);
}

TEST(Unicode, ABitAboveAsciiIsSeenAtEveryLengthAndPlace) {
  // Lengths up to 19 cross the 8 and 16 byte boundaries, so a slip in a block-wise scan or in its
  // remainder would show.
  for (size_t length = 0; length < 20; ++length) {
    std::string text(length, 'a');
    EXPECT_TRUE(isAscii(text)) << length;
    for (size_t place = 0; place < length; ++place) {
      text[place] = '\x80';
      EXPECT_FALSE(isAscii(text)) << length << " " << place;
      // 0x80 can only continue a sequence, so on its own it is not valid UTF-8 either.
      EXPECT_FALSE(isValidUtf8(text)) << length << " " << place;
      text[place] = 'a';
    }
  }
}

TEST(XString, EachTextReplacesTheLastWhateverTheirLengths) {
  XString buffer;
  // One buffer takes long and short texts in turn, narrow and wide, so leftovers of a longer text
  // or a missing terminator would show in the next result.
  for (const size_t length : {0, 3, 40, 1, 8, 41, 2, 12, 200, 16, 4, 7, 17, 9, 5, 15}) {
    const std::string text(length, static_cast<char>('a' + length % 26));
    EXPECT_EQ(buffer.assign<char>(text), text);
    EXPECT_EQ(buffer.assignInMode<char>(text, true), text);
    EXPECT_EQ(buffer.assign<wchar_t>(text), std::wstring(text.begin(), text.end()));
  }
}

TEST(XString, NarrowTextIsUtf8UnlessItFollowsTheMode) {
  std::setlocale(LC_CTYPE, "C");
  XString buffer;
  EXPECT_STREQ(buffer.assign<char>("é😀"), "é😀");
  // With false the text goes through the process locale. Under C each character that it lacks
  // becomes one question mark, however many bytes it had.
  EXPECT_STREQ(buffer.assignInMode<char>("aé😀", false), "a??");
  EXPECT_STREQ(buffer.assignInMode<char>("", false), "");
  // Wide text can carry a lone surrogate; the narrow forms below refuse it.
  EXPECT_STREQ(buffer.assign<wchar_t>(loneSurrogate), L"\xD83D");
  EXPECT_EQ(failureOf([&] { buffer.assign<char>(loneSurrogate); }), "Invalid UTF-16");
  EXPECT_EQ(failureOf([&] { buffer.assignInMode<char>(loneSurrogate, true); }), "Invalid code point");
}

TEST(BookContext, TextThatDoesNotConvertWarnsOrFails) {
  BookContext context;
  context.locale().setLocale("C");
  // The conversion itself does not throw: report hands back its empty result and leaves the
  // warning as the message. The calls below throw instead.
  EXPECT_EQ(context.message().report(std::string("failed"), [&] { return context.text("\xC3\xA9"); }), "");
  EXPECT_STREQ(context.message().c_str(), "warning: some characters have not been converted properly");
  EXPECT_EQ(failureOf([&] { context.wc("\xC3\xA9"); }),
            "can't convert multibyte to wide string, perhaps incorrect locale");
  EXPECT_EQ(failureOf([&] { context.tc<char>("é"); }),
            "can't convert wide to multibyte string, perhaps incorrect locale [1]");

  context.locale().setLocale("UTF-8");
  // Three kinds of damage give three messages: a byte that never occurs in UTF-8, a lead byte
  // without its successor, and an encoded surrogate.
  EXPECT_EQ(failureOf([&] { context.text("\xFF"); }), "Invalid UTF-8");
  EXPECT_EQ(failureOf([&] { context.text("\xC3"); }), "Not enough space");
  EXPECT_EQ(failureOf([&] { context.text(loneSurrogate); }), "Invalid code point");
}

TEST(BookContext, PooledTextsStayPutAndAreShared) {
  BookContext context;
  // The pointer has to stay valid while 5000 more texts are pooled, and asking for the same text
  // again must return that very pointer.
  const wchar_t* first = context.tc<wchar_t>("first");
  for (int i = 0; i < 5000; ++i) context.tc<wchar_t>(std::to_string(i));
  EXPECT_STREQ(first, L"first");
  EXPECT_EQ(context.tc<wchar_t>("first"), first);
}

TEST(BookLocale, SetsTheSeparatorAndPutsTheProcessLocaleBack) {
  std::setlocale(LC_CTYPE, "C");
  {
    // The inner scope matters: the destructor puts the process locale back, which is checked after
    // the closing brace.
    BookLocale locale;
    locale.setLocale("C.UTF-8");
    EXPECT_EQ(locale.listSep(), ',');
    // The bare name UTF-8 switches the separator but leaves the process locale as it was set
    // before.
    locale.setLocale("UTF-8");
    EXPECT_EQ(locale.listSep(), ';');
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C.UTF-8");
    EXPECT_EQ(failureOf([&] { locale.setLocale(nullptr); }), "setlocale error (1)");
    // The failed call has not disturbed the mode chosen earlier.
    EXPECT_TRUE(locale.utf8());
  }
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
  EXPECT_EQ(failureOf([] { BookLocale().setLocale("no such locale"); }), "setlocale error (2)");
  EXPECT_EQ(getListSep("de_DE.UTF-8"), ';');
  EXPECT_EQ(getListSep("German_Germany.1252"), ';');
  EXPECT_EQ(getListSep("de_DE"), ',');
}

TEST(MemPool, RefusesOnlyWhatIsAboveItsLimit) {
  MemPool pool;
  EXPECT_EQ(pool.allocA(0), nullptr);
  // Writing to the whole block shows that the largest permitted request is really usable.
  std::memset(pool.allocA(MemPool::largestRequest), 0, MemPool::largestRequest);
  EXPECT_EQ(failureOf([&] { pool.allocW(MemPool::largestRequest + 1); }), "Error allocating, not enough memory.");
}

}  // namespace
}  // namespace celvo::test

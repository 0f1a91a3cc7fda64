#pragma once

// Books for tests, through the public interface.

#include <gtest/gtest.h>

#include <celvo/celvo.hpp>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace celvo::test {

enum class Family { xls, xlsx };

struct ReleaseBook {
  template <class Ch>
  void operator()(IBookT<Ch>* book) const {
    book->release();
  }
};

template <class Ch = char>
using BookPtr = std::unique_ptr<IBookT<Ch>, ReleaseBook>;

/// An empty book. A narrow one is in UTF-8 mode with the comma as its list separator.
template <class Ch = char>
BookPtr<Ch> newBook(Family family);

/// The bytes of `saveRaw`; throws the book's message on failure, as the next two do.
template <class Ch>
std::string savedBytes(IBookT<Ch>& book);

template <class Ch = char>
BookPtr<Ch> loadedBook(Family family, std::string_view bytes);

/// A new book loaded from what `book` saves.
template <class Ch>
BookPtr<Ch> reloaded(IBookT<Ch>& book);

/// "sheet!name" for each of `names` that a sheet of `book` finds by `getNamedRange`, sheet by sheet.
std::vector<std::string> namesFound(IBookT<char>& book, std::initializer_list<const char*> names);

/// A returned text as UTF-8; "(null)" for null.
std::string utf8(const char* text);
std::string utf8(const wchar_t* text);

/// A fixture with a narrow book of one sheet, "Sheet1".
class BookTest : public testing::Test {
 protected:
  explicit BookTest(Family family) : book(newBook(family)), sheet(book->addSheet("Sheet1")) {}

  /// Replaces the book by one loaded from what it saves; `sheet` becomes its first sheet.
  void reload();
  std::string message() const { return book->errorMessage(); }

  BookPtr<> book;
  ISheetT<char>* sheet;
};

class XlsTest : public BookTest {
 protected:
  XlsTest() : BookTest(Family::xls) {}
};

class XlsxTest : public BookTest {
 protected:
  XlsxTest() : BookTest(Family::xlsx) {}
};

/// The fixture of tests that hold for both families: `using Cells = FamilyTest; FOR_BOTH_FAMILIES(Cells);`, then
/// `TEST_P(Cells, ...)`.
class FamilyTest : public BookTest, public testing::WithParamInterface<Family> {
 protected:
  FamilyTest() : BookTest(GetParam()) {}

  static Family family() { return GetParam(); }
  static bool isXls() { return family() == Family::xls; }
};

/// "xls" or "xlsx".
std::string extensionOf(Family family);

#define FOR_BOTH_FAMILIES(Suite)                                                      \
  INSTANTIATE_TEST_SUITE_P(Family, Suite, testing::Values(Family::xls, Family::xlsx), \
                           [](const auto& test) { return extensionOf(test.param); })

}  // namespace celvo::test

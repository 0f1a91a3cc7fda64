/*
 * Makes, saves and reloads books through the public interface, for narrow and wide characters
 * alike. A reload goes through bytes in memory, and a failed save or load becomes an exception
 * with the book's message.
 */
#include "support/books.h"

#include <stdexcept>

#include "common/unicode.h"

namespace celvo::test {

template <class Ch>
BookPtr<Ch> newBook(Family family) {
  BookPtr<Ch> book;
  // Only the narrow book is given a locale, and before the caller can use or load it.
  if constexpr (std::is_same_v<Ch, char>) {
    book.reset(family == Family::xls ? cvCreateBookCA() : cvCreateXMLBookCA());
    book->setLocale("UTF-8.comma");
  } else {
    book.reset(family == Family::xls ? cvCreateBookCW() : cvCreateXMLBookCW());
  }
  return book;
}

template <class Ch>
std::string savedBytes(IBookT<Ch>& book) {
  const char* data = nullptr;
  unsigned size = 0;
  if (!book.saveRaw(&data, &size)) throw std::runtime_error(book.errorMessage());
  // Copies the bytes, so the result does not depend on the book's buffer.
  return {data, size};
}

template <class Ch>
BookPtr<Ch> loadedBook(Family family, std::string_view bytes) {
  BookPtr<Ch> book = newBook<Ch>(family);
  if (!book->loadRaw(bytes.data(), static_cast<unsigned>(bytes.size()))) throw std::runtime_error(book->errorMessage());
  return book;
}

template <class Ch>
BookPtr<Ch> reloaded(IBookT<Ch>& book) {
  const std::string bytes = savedBytes(book);
  // An xlsx file is a ZIP archive and starts with "PK", so the family is told from the bytes.
  return loadedBook<Ch>(bytes.starts_with("PK") ? Family::xlsx : Family::xls, bytes);
}

// The header only declares the templates, so each character type used by a test needs its
// instantiation here.
template BookPtr<char> newBook(Family);
template BookPtr<wchar_t> newBook(Family);
template std::string savedBytes(IBookT<char>&);
template std::string savedBytes(IBookT<wchar_t>&);
template BookPtr<char> loadedBook(Family, std::string_view);
template BookPtr<wchar_t> loadedBook(Family, std::string_view);
template BookPtr<char> reloaded(IBookT<char>&);
template BookPtr<wchar_t> reloaded(IBookT<wchar_t>&);

std::vector<std::string> namesFound(IBookT<char>& book, std::initializer_list<const char*> names) {
  std::vector<std::string> found;
  for (int index = 0; index < book.sheetCount(); ++index) {
    ISheetT<char>* sheet = book.getSheet(index);
    for (const char* name : names) {
      // Only the return value counts; rows and columns overwrite the same two variables.
      int first = 0, last = 0;
      if (sheet->getNamedRange(name, &first, &last, &first, &last)) found.push_back(utf8(sheet->name()) + "!" + name);
    }
  }
  return found;
}

std::string utf8(const char* text) { return text ? text : "(null)"; }

std::string utf8(const wchar_t* text) { return text ? fromWide(text) : "(null)"; }

void BookTest::reload() {
  // The old book is saved before the assignment releases it, which leaves the old sheet pointer
  // invalid until the next line.
  book = reloaded(*book);
  sheet = book->getSheet(0);
}

std::string extensionOf(Family family) { return family == Family::xls ? "xls" : "xlsx"; }

}  // namespace celvo::test

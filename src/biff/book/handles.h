#pragma once

#include <celvo/celvo.hpp>
#include <functional>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "biff/book/book.h"

namespace celvo::biff {

template <class Ch>
class RichStringImplT;
template <class Ch>
class SheetImplT;

/// The object behind a caller's handle if it is an `Impl`, which is a final class; else null.
template <class Impl, class Interface>
Impl* implementation(Interface* handle) {
  return handle && typeid(*handle) == typeid(Impl) ? static_cast<Impl*>(handle) : nullptr;
}

/// The objects that stand for a book's sheets, formats, fonts and rich strings at the interface. Each is made when it
/// is first asked for, and keeps its address until the next load.
template <class Ch>
class Handles {
 public:
  /// `book` must outlive this, and may be replaced only after `clear`.
  explicit Handles(const std::unique_ptr<Book>& book);
  ~Handles();

  Book& book() const { return *book_; }
  BookContext& context() const { return book_->context(); }
  Message& message() const { return context().message(); }

  void clear() noexcept;

  ISheetT<Ch>* sheet(Sheet& sheet);

  /// `Book::insertSheet` with an empty sheet or a copy of `source`, which happens only if its handle can be made.
  ISheetT<Ch>* insertSheet(int index, std::string name, const Sheet* source);

  /// The sheet behind a handle of this book; fails for any other.
  Sheet& sheetOf(ISheetT<Ch>* handle) const;

  /// Ends the handle of a sheet that has been deleted.
  void forget(const Sheet* sheet) noexcept;

  /// Fails with "index is out of range" when the book has no such format.
  IFormatT<Ch>* format(size_t position) {
    return position < formats_.size() && formats_[position] ? formats_[position].get() : makeFormat(position);
  }

  /// The position of a caller's format. Fails with "format not found" for a format of another book, also where this
  /// book has a format at the same position.
  uint16_t formatIndex(IFormatT<Ch>* handle) const;

  IFontT<Ch>* font(size_t position);

  /// Lets `append` add one format, or font, to the book, and returns its handle. That is made first, so the book gets
  /// nothing that the caller does not get.
  IFormatT<Ch>* appendFormat(const std::function<void()>& append);
  IFontT<Ch>* appendFont(const std::function<void()>& append);

  /// The position of a font of this book; nothing for any other, and for null.
  std::optional<size_t> fontIndex(IFontT<Ch>* handle) const;

  /// The shared string `isst`; its text before the first run has the font of the format at `parentFormat`.
  IRichStringT<Ch>* richString(uint32_t isst, size_t parentFormat);

  /// The shared string for a cell that is given a rich string which `addRichString` of this book made; fails with
  /// "richString is not found" for any other.
  uint32_t sharedStringIndex(IRichStringT<Ch>* handle);

 private:
  IFormatT<Ch>* makeFormat(size_t position);

  const std::unique_ptr<Book>& book_;
  std::unordered_map<const Sheet*, std::unique_ptr<SheetImplT<Ch>>> sheets_;
  std::vector<std::unique_ptr<IFormatT<Ch>>> formats_;
  std::vector<std::unique_ptr<IFontT<Ch>>> fonts_;
  std::unordered_map<const RichString*, std::unique_ptr<RichStringImplT<Ch>>> richStrings_;
};

extern template class Handles<char>;
extern template class Handles<wchar_t>;

}  // namespace celvo::biff

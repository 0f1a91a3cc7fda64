/*
 * Gives each sheet, format, font and rich string one interface object, so that asking twice yields
 * the same pointer. Formats and fonts sit in vectors by position, sheets and rich strings in maps
 * keyed by the address of the book's own object. The way back from a caller's pointer goes through
 * `implementation`, which checks the concrete type, and then through the same tables, which show
 * whether the object is one of this book's.
 */
#include "biff/book/handles.h"

#include "biff/book/font_impl.h"
#include "biff/book/format_impl.h"
#include "biff/book/rich_string_impl.h"
#include "biff/sheet/sheet.h"
#include "biff/sheet/sheet_impl.h"

namespace celvo::biff {
namespace {

/// The handle at a position of a list that has `count` places.
template <class Impl, class Interface, class Owner>
Interface* handleAt(std::vector<std::unique_ptr<Interface>>& handles, size_t position, size_t count, Owner& owner) {
  if (position >= count) throw cverror(messages::indexOutOfRange);
  // Places below `position` stay null until someone asks for them: a first request for 5 makes six
  // places and fills one. Growing moves only the owning pointers, so handles given out before keep
  // their addresses.
  if (position >= handles.size()) handles.resize(position + 1);
  if (!handles[position]) handles[position] = std::make_unique<Impl>(owner, position);
  return handles[position].get();
}

// `position` is the count before the addition, so `append` must add exactly one element at the
// end.
template <class Impl, class Interface, class Owner>
Interface* appendHandle(std::vector<std::unique_ptr<Interface>>& handles, size_t position, Owner& owner,
                        const std::function<void()>& append) {
  auto handle = std::make_unique<Impl>(owner, position);
  handles.resize(position + 1);
  // Whatever can fail on this side is done by now; the move below cannot throw. If `append` itself
  // throws, the new place stays null and `handleAt` can fill it later.
  append();
  return (handles[position] = std::move(handle)).get();
}

}  // namespace

template <class Ch>
Handles<Ch>::Handles(const std::unique_ptr<Book>& book) : book_(book) {}

// Defined here because the header only declares the sheet and rich string handles, and destroying
// them needs their full types.
template <class Ch>
Handles<Ch>::~Handles() = default;

template <class Ch>
void Handles<Ch>::clear() noexcept {
  sheets_.clear();
  formats_.clear();
  fonts_.clear();
  richStrings_.clear();
}

template <class Ch>
ISheetT<Ch>* Handles<Ch>::sheet(Sheet& sheet) {
  auto& handle = sheets_[&sheet];
  if (!handle) handle = std::make_unique<SheetImplT<Ch>>(*this, sheet);
  return handle.get();
}

template <class Ch>
ISheetT<Ch>* Handles<Ch>::insertSheet(int index, std::string name, const Sheet* source) {
  std::unique_ptr<Sheet> added = book().makeSheet(source);
  // The address outlives the move of `added`. When an insertion fails, the sheet may already be
  // destroyed, so the clean-up uses the address as a key and never dereferences it. A handle left
  // behind would be found again by a later sheet allocated at the same address.
  const Sheet* key = added.get();
  try {
    ISheetT<Ch>* handle = sheet(*added);
    book().insertSheet(index, std::move(name), std::move(added), source);
    return handle;
  } catch (...) {
    forget(key);
    throw;
  }
}

template <class Ch>
Sheet& Handles<Ch>::sheetOf(ISheetT<Ch>* handle) const {
  const auto* impl = implementation<SheetImplT<Ch>>(handle);
  if (!impl || !sheets_.contains(&impl->sheet())) throw cverror("sheet is not found");
  return impl->sheet();
}

template <class Ch>
void Handles<Ch>::forget(const Sheet* sheet) noexcept {
  sheets_.erase(sheet);
}

template <class Ch>
IFormatT<Ch>* Handles<Ch>::makeFormat(size_t position) {
  // The inline `format` has served the filled places already, so this sees an empty place or a
  // position out of range.
  return handleAt<FormatImplT<Ch>>(formats_, position, book().styles().formatCount(), *this);
}

template <class Ch>
uint16_t Handles<Ch>::formatIndex(IFormatT<Ch>* handle) const {
  const auto* impl = implementation<FormatImplT<Ch>>(handle);
  // A position alone proves nothing, since another book can have a format 3 too; comparing the
  // stored pointer with the caller's decides.
  const bool ours = impl && impl->xfe() < book().styles().formatCount() && impl->xfe() < formats_.size() &&
                    formats_[impl->xfe()].get() == handle;
  if (!ours) throw cverror(formatNotFound);
  return static_cast<uint16_t>(impl->xfe());
}

template <class Ch>
IFontT<Ch>* Handles<Ch>::font(size_t position) {
  return handleAt<FontImplT<Ch>>(fonts_, position, book().styles().fontCount(), *this);
}

template <class Ch>
IFormatT<Ch>* Handles<Ch>::appendFormat(const std::function<void()>& append) {
  return appendHandle<FormatImplT<Ch>>(formats_, book().styles().formatCount(), *this, append);
}

template <class Ch>
IFontT<Ch>* Handles<Ch>::appendFont(const std::function<void()>& append) {
  return appendHandle<FontImplT<Ch>>(fonts_, book().styles().fontCount(), *this, append);
}

template <class Ch>
std::optional<size_t> Handles<Ch>::fontIndex(IFontT<Ch>* handle) const {
  const auto* impl = implementation<FontImplT<Ch>>(handle);
  // Unlike `formatIndex` this does not throw, which lets `addText` fall back to font 0 and report
  // a message.
  if (!impl || impl->position() >= fonts_.size() || fonts_[impl->position()].get() != handle) return std::nullopt;
  return impl->position();
}

template <class Ch>
IRichStringT<Ch>* Handles<Ch>::richString(uint32_t isst, size_t parentFormat) {
  if (parentFormat >= book().styles().formatCount()) throw cverror(messages::indexOutOfRange);
  RichString& string = book().sst().extString(isst);
  auto& handle = richStrings_[&string];
  if (!handle) handle = std::make_unique<RichStringImplT<Ch>>(*this, string);
  // Cells that share a string share its handle as well, so the parent is set on each request and
  // the latest one counts.
  handle->setParent(parentFormat);
  return handle.get();
}

template <class Ch>
uint32_t Handles<Ch>::sharedStringIndex(IRichStringT<Ch>* handle) {
  const auto* impl = implementation<RichStringImplT<Ch>>(handle);
  // Being in the table is not enough, because `richString` also puts strings there that are only
  // being read.
  if (!impl || !richStrings_.contains(&impl->string()) || !impl->string().madeByCaller) {
    throw cverror("richString is not found");
  }
  return book().sst().indexOf(impl->string());
}

template class Handles<char>;
template class Handles<wchar_t>;

}  // namespace celvo::biff

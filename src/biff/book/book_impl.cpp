/*
 * Brings the method bodies from the `.inl` files together and instantiates the class for narrow
 * and wide text.
 */
#include "biff/book/book_impl.h"

#include "biff/book/operations/files.inl"
#include "biff/book/operations/pictures.inl"
#include "biff/book/operations/settings.inl"
#include "biff/book/operations/sheets.inl"
#include "biff/book/operations/styles.inl"

namespace celvo::biff {

template class BookImplT<char>;
template class BookImplT<wchar_t>;

}  // namespace celvo::biff

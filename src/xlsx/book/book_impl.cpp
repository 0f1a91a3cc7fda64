/*
 * Instantiates the book boundary for both character types, once the operations files have supplied
 * the method bodies.
 */
#include "xlsx/book/book_impl.h"

#include "xlsx/book/operations/files.inl"
#include "xlsx/book/operations/pictures.inl"
#include "xlsx/book/operations/settings.inl"
#include "xlsx/book/operations/sheets.inl"
#include "xlsx/book/operations/styles.inl"

namespace celvo::xlsx {

template class XMLBookImplT<char>;
template class XMLBookImplT<wchar_t>;

}  // namespace celvo::xlsx

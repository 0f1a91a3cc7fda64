/*
 * Defines the members of `SheetImplT` by including the operation sources, then instantiates the
 * class for both character types, so that users of the header link to these two instead of
 * compiling their own.
 */
#include "biff/sheet/sheet_impl.h"

#include "biff/sheet/operations/cells.inl"
#include "biff/sheet/operations/drawings.inl"
#include "biff/sheet/operations/editing.inl"
#include "biff/sheet/operations/formulas.inl"
#include "biff/sheet/operations/layout.inl"
#include "biff/sheet/operations/names.inl"
#include "biff/sheet/operations/printing.inl"
#include "biff/sheet/operations/ranges.inl"
#include "biff/sheet/operations/rules.inl"
#include "biff/sheet/operations/settings.inl"
#include "biff/sheet/operations/view.inl"

namespace celvo::biff {

template class SheetImplT<char>;
template class SheetImplT<wchar_t>;

}  // namespace celvo::biff

/*
 * Instantiates the worksheet implementation for both character types; the included `.inl` files
 * must precede the instantiations, which only generate the members defined by that point.
 */
#include "xlsx/sheet/sheet_impl.h"

#include "xlsx/sheet/operations/cells.inl"
#include "xlsx/sheet/operations/drawings.inl"
#include "xlsx/sheet/operations/editing.inl"
#include "xlsx/sheet/operations/formulas.inl"
#include "xlsx/sheet/operations/layout.inl"
#include "xlsx/sheet/operations/names.inl"
#include "xlsx/sheet/operations/printing.inl"
#include "xlsx/sheet/operations/ranges.inl"
#include "xlsx/sheet/operations/rules.inl"
#include "xlsx/sheet/operations/settings.inl"
#include "xlsx/sheet/operations/view.inl"

namespace celvo::xlsx {

template class XMLSheetImplT<char>;
template class XMLSheetImplT<wchar_t>;

}  // namespace celvo::xlsx

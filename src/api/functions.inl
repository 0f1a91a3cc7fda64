// Every exported function. The including file defines `Ch`, and `IN_FORM(name)`, which appends the form's letter.

#include <celvo/celvo.h>

#include <celvo/celvo.hpp>

#include "api/forwarding.h"
#include "biff/book/book_impl.h"
#include "xlsx/book/book_impl.h"

using namespace celvo;

using BookHandle = IBookT<Ch>*;
using SheetHandle = ISheetT<Ch>*;
using FormatHandle = IFormatT<Ch>*;
using FontHandle = IFontT<Ch>*;
using RichStringHandle = IRichStringT<Ch>*;
using AutoFilterHandle = IAutoFilterT<Ch>*;
using FilterColumnHandle = IFilterColumnT<Ch>*;
using ConditionalFormatHandle = IConditionalFormatT<Ch>*;
using ConditionalFormattingHandle = IConditionalFormattingT<Ch>*;
using FormControlHandle = IFormControlT<Ch>*;

#include "api/auto_filter.inl"
#include "api/book.inl"
#include "api/conditional_format.inl"
#include "api/conditional_formatting.inl"
#include "api/create.inl"
#include "api/filter_column.inl"
#include "api/font.inl"
#include "api/form_control.inl"
#include "api/format.inl"
#include "api/rich_string.inl"
#include "api/sheet.inl"

// The exported functions in their W form.

using Ch = wchar_t;
#define IN_FORM(name) name##W

#include "api/functions.inl"

// The exported functions in their A form.

using Ch = char;
#define IN_FORM(name) name##A

#include "api/functions.inl"

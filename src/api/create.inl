// The book factories; compiled once for each form.

BookHandle IN_FORM(cvCreateBookC)() { return new biff::BookImplT<Ch>(); }

BookHandle IN_FORM(cvCreateBook)() { return guarded(IN_FORM(cvCreateBookC)); }

BookHandle IN_FORM(cvCreateXMLBookC)() { return new xlsx::XMLBookImplT<Ch>(); }

BookHandle IN_FORM(cvCreateXMLBook)() { return guarded(IN_FORM(cvCreateXMLBookC)); }

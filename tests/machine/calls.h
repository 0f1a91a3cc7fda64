#pragma once

#include <vector>

#include "support/books.h"

namespace celvo::test {

/// The small book, freshly loaded, with the handles that edits need.
struct Scene {
  explicit Scene(Family family);

  BookPtr<> book;
  ISheetT<char>* sheet;
  ISheetT<char>* empty;
  IFormatT<char>* format;
  IFontT<char>* font;
  IRichStringT<char>* rich;
  /// These are null in a binary book.
  IAutoFilterT<char>* filter = nullptr;
  IFilterColumnT<char>* filterColumn = nullptr;
  IConditionalFormatT<char>* ruleFormat = nullptr;
  IConditionalFormattingT<char>* rules = nullptr;
  IFormControlT<char>* control = nullptr;
};

/// One call of the interface.
struct Call {
  const char* text;
  /// False when the call returned its failure value, or left a failure's message.
  bool (*apply)(Scene&);
  /// Whether the call works in steps, of which a failure may leave some done.
  bool isSeries = false;
};

std::vector<Call> editingCalls(Family family);

}  // namespace celvo::test

/*
 * Supplies the library's exception, a shared stock of message texts, and an index check that
 * throws one of them. Code that fails builds a `cverror` from one of these constants or from a
 * text of its own, and whoever catches it reads the text through `what`.
 */
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace celvo {

/// The one exception that the library throws of its own. Its text becomes the book's message at the boundary.
class cverror : public std::exception {
 public:
  // Takes the text by value and keeps it, so a message put together on the spot, as in
  // `SheetLimits::refuse`, outlives the temporary it came from.
  explicit cverror(std::string message) : message_(std::move(message)) {}

  // The pointer leads into this object and is valid only as long as the exception is; a handler
  // that needs the text later must copy it.
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

/// The messages that both file families use.
namespace messages {

// These texts reach callers through the book's message, so rewording one changes what they read.
inline constexpr char ok[] = "ok";
inline constexpr char generalFailure[] = "general failure";
inline constexpr char indexOutOfRange[] = "index is out of range";
inline constexpr char stringTooLong[] = "string is too long";
inline constexpr char sheetNameTaken[] = "book already contains such sheet name";
inline constexpr char sheetNameCut[] = "warning: sheet's name is cut to 31 characters";
inline constexpr char hiddenOutOfRange[] = "hidden is out of range";
inline constexpr char lastVisibleSheet[] = "a workbook must contain at least one visible worksheet";
inline constexpr char notMerged[] = "this cell isn't in merging block";
inline constexpr char mergeOverlap[] = "range overlaps a merged range";
inline constexpr char marginOutOfRange[] = "margin must be at least 0 and less than 49";
inline constexpr char fitPagesOutOfRange[] = "pages must be in range 0-32767";
inline constexpr char notSplit[] = "worksheet is not splitted";
inline constexpr char pageBreakNotFound[] = "pagebreak not found";
inline constexpr char tooManyFormats[] = "too many different cell formats";
inline constexpr char tooManyFonts[] = "too many different fonts";
inline constexpr char numberFormatNotFound[] = "custom number format not found";
inline constexpr char groupsOverlap[] = "detect overlap";
inline constexpr char exceededOutlineLevel[] = "exceeded outline level";
// `BookContext::text` sets this without throwing, and its caller goes on with an empty text.
inline constexpr char notConverted[] = "warning: some characters have not been converted properly";
// `CellRange::checkOrder` has its own wording for reversed bounds, so a change to this text or the
// next does not reach it.
inline constexpr char rowsReversed[] = "must be rowFirst <= rowLast";
inline constexpr char colsReversed[] = "must be colFirst <= colLast";
inline constexpr char unknownPictureFormat[] = "unknown picture format";
inline constexpr char encrypted[] = "workbook is encrypted";
inline constexpr char spaceInName[] = "space symbol isn't allowed";
inline constexpr char nullSheetName[] = "sheet name can't be 0";
inline constexpr char nullFileName[] = "file name can't be 0";
inline constexpr char noFormats[] = "formats are not found";
inline constexpr char notABool[] = "this cell doesn't contain a bool";
inline constexpr char notANumber[] = "this cell doesn't contain a number";
inline constexpr char notAString[] = "this cell doesn't contain a string";
inline constexpr char tooManyNumberFormats[] = "maximum number of custom formats is exceeded";
inline constexpr char lastSheet[] = "can't remove the last sheet in workbook";
inline constexpr char hiddenActive[] = "a hidden sheet can't be the active one";
inline constexpr char partOfArray[] = "can't change part of an array formula";
inline constexpr char unknownErrorValue[] = "unknown error value";
inline constexpr char zoomOutOfRange[] = "zoom must be in range 10-400";
inline constexpr char notFinite[] = "number must be finite";
inline constexpr char emptyFormula[] = "formula can't be empty";

}  // namespace messages

/// Returns `index`, or throws "index is out of range" unless it lies in a list of `size` entries.
inline std::size_t checkedIndex(int index, std::size_t size) {
  // The sign is tested before the cast, so that the comparison is between two unsigned values.
  // With three entries, 0 to 2 pass while -1 and 3 throw; an empty list refuses every index.
  if (index < 0 || static_cast<std::size_t>(index) >= size) throw cverror(messages::indexOutOfRange);
  return static_cast<std::size_t>(index);
}

}  // namespace celvo

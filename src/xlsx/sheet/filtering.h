#pragma once

namespace celvo::xlsx {

class Sheet;

/// Sorts the auto-filter's sort range by its first condition, marks the filter's range with the hidden name that
/// applications expect, and hides or shows each data row as the filter's columns judge it. A range of whole columns or
/// rows ends with the used range. A sort moves only data rows of the filter's range, and only in its columns. Nothing
/// changes when the filter has no range or a column outside it.
void applyFilter(Sheet& sheet);

}  // namespace celvo::xlsx

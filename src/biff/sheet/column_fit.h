#pragma once

namespace celvo::biff {

class Sheet;

/// The width in characters that the texts and numbers of a column need from `rowFirst` to `rowLast`, both included
/// (-1: no bound). Merged cells do not count; -1 when nothing was measured.
double fittedWidth(const Sheet& sheet, int col, int rowFirst = -1, int rowLast = -1);

}  // namespace celvo::biff

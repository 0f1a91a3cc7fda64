#pragma once

#include "common/picture_placement.h"

namespace celvo::biff {

class Sheet;

/// Gives the cell of `box`, which lies inside the sheet, a comment in place of the one it has. The size of the box is
/// in pixels, and a box narrower or lower than one pixel fails with "incorrect picture position"; a text of more than
/// 32,767 UTF-16 units fails with "string is too long".
void writeComment(Sheet& sheet, const PictureBox& box, std::string_view text, std::string_view author);

}  // namespace celvo::biff

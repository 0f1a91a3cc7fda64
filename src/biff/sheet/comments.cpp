#include "biff/sheet/comments.h"

#include "biff/book/book.h"
#include "biff/sheet/sheet.h"
#include "biff/sheet/sheet_grid.h"
#include "common/text_limits.h"

namespace celvo::biff {

void writeComment(Sheet& sheet, const PictureBox& box, std::string_view text, std::string_view author) {
  constexpr uint16_t commentFont = 5;
  sheet.checkWorksheet();
  // A box without width or height holds no text: other readers drop such a comment altogether.
  if (box.width <= 0 || box.height <= 0) throw cverror(messages::incorrectPicturePosition);
  // Other readers cut a longer text at this length, that of a cell.
  checkCellText(text);
  Book& book = sheet.book();
  const drawing::OfficeArtCoord coord = SheetGrid(sheet).calcCoord(box);
  drawing::TextObject textObject(text, book.styles().findFont(FontIndex{commentFont}) ? commentFont : 0);
  NoteSh note;
  note.rw = coord.rwT;
  note.col = coord.colL;
  note.setAuthor(author);
  sheet.drawing().setComment(book.msoDrawingGroup(), std::move(note), coord, std::move(textObject));
  sheet.cells().includePlace(box.row, box.col);
}

}  // namespace celvo::biff

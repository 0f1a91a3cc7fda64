#pragma once

#include <map>

#include "biff/records/note.h"
#include "common/line_shift.h"
#include "drawing/objects.h"

namespace celvo::biff {

/// A sheet's shapes, with the notes that tie some of them to cells as comments. A note never goes without its box.
/// `group` is the book's drawing group, which counts the shapes.
class Drawing {
 public:
  drawing::Objects& objects() { return objects_; }
  const drawing::Objects& objects() const { return objects_; }

  /// Null for a cell without a comment.
  const NoteSh* findNote(CellPosition cell) const;

  /// Adds a comment to the cell that `note` names, in place of the one it has.
  void setComment(drawing::MsoDrawingGroup& group, NoteSh note, const drawing::OfficeArtCoord& box,
                  drawing::TextObject text);
  void removeComments(drawing::MsoDrawingGroup& group, const CellRange& cells) noexcept;

  /// Comments follow their cells; their boxes and all other shapes stay where they are.
  void shift(drawing::MsoDrawingGroup& group, const LineShift& shift) noexcept;

  /// Counts the pictures of a sheet's copy as users of the book's pictures.
  void addPicRefs(drawing::MsoDrawingGroup& group) const noexcept;

  /// Takes an MSODRAWING record with those that belong to it, or a NOTE; false for any other.
  bool read(const Record& record, const CodePage* biff5);
  void write(XlsWriter& xls) const;

 private:
  struct Entry {
    NoteSh note;
    size_t serial;  ///< Notes are written in the order they came.
  };
  using Notes = std::multimap<CellPosition, Entry>;

  /// A loaded note, after those that came before it.
  void add(NoteSh note);
  Notes::iterator erase(drawing::MsoDrawingGroup& group, Notes::iterator entry) noexcept;

  drawing::Objects objects_;
  Notes notes_;
  size_t nextSerial_ = 0;
};

}  // namespace celvo::biff

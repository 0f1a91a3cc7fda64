/*
 * Ties cell comments to their text boxes: the notes sit in a multimap keyed by cell, the boxes in
 * `objects_`, and a note's `idObj` links the two. Adding or erasing a comment touches both. Each
 * entry also carries a serial number, because the map sorts by cell while a save puts the notes
 * back in order of arrival.
 */
#include "biff/sheet/drawing.h"

#include <algorithm>

namespace celvo::biff {

using drawing::MsoDrawingGroup;

const NoteSh* Drawing::findNote(CellPosition cell) const {
  // A loaded sheet may hold several notes for one cell; this finds the first of them in the map.
  const auto entry = notes_.lower_bound(cell);
  return entry != notes_.end() && entry->first == cell ? &entry->second.note : nullptr;
}

void Drawing::setComment(MsoDrawingGroup& group, NoteSh note, const drawing::OfficeArtCoord& box,
                         drawing::TextObject text) {
  const CellPosition cell{note.rw, note.col};
  // The entry is built in a map of its own, so that a throw while the box is made leaves the old
  // comment in place.
  Notes added;
  Entry& entry = added.emplace(cell, Entry{std::move(note), nextSerial_++})->second;
  entry.note.idObj = objects_.addComment(group, box, std::move(text));
  for (auto old = notes_.lower_bound(cell); old != notes_.end() && old->first == cell; old = erase(group, old)) {
    // The lowest serial of the replaced notes passes to the new one, which thus keeps their place
    // in the file.
    entry.serial = std::min(entry.serial, old->second.serial);
  }
  // Merging relinks the node without allocating, so nothing can fail once the old comments are
  // gone.
  notes_.merge(added);
}

void Drawing::removeComments(MsoDrawingGroup& group, const CellRange& cells) noexcept {
  const auto end = notes_.upper_bound({cells.rowLast, cells.colLast});
  for (auto entry = notes_.lower_bound({cells.rowFirst, cells.colFirst}); entry != end;) {
    // In key order, cells beside the range can lie between its two corners, so each one is tested.
    entry = cells.contains(entry->first.row, entry->first.col) ? erase(group, entry) : std::next(entry);
  }
}

void Drawing::shift(MsoDrawingGroup& group, const LineShift& shift) noexcept {
  Notes moved;
  while (!notes_.empty()) {
    const auto cell = shift.moved(notes_.begin()->first);
    if (!cell) {
      erase(group, notes_.begin());
      continue;
    }
    auto node = notes_.extract(notes_.begin());
    // A key can be changed only while its node is out of the map. Reusing the node also avoids an
    // allocation, which this noexcept method could not report.
    node.key() = *cell;
    node.mapped().note.rw = static_cast<uint16_t>(cell->row);
    node.mapped().note.col = static_cast<uint16_t>(cell->col);
    moved.insert(moved.end(), std::move(node));
  }
  notes_.swap(moved);
}

void Drawing::addPicRefs(MsoDrawingGroup& group) const noexcept {
  for (const auto& picture : objects_.pictures()) group.blipStore().addPicRef(picture.pib);
}

bool Drawing::read(const Record& record, const CodePage* biff5) {
  if (record.id == RecordId::MsoDrawing) {
    objects_.read(record);
    return true;
  }
  if (record.id != RecordId::Note) return false;
  if (biff5) {
    for (NoteSh& note : NoteSh::readBiff5(record, *biff5)) add(std::move(note));
    return true;
  }
  NoteSh note;
  note.read(record);
  add(std::move(note));
  return true;
}

void Drawing::add(NoteSh note) {
  const CellPosition cell{note.rw, note.col};
  objects_.reserveObjId(note.idObj);
  notes_.emplace(cell, Entry{std::move(note), nextSerial_++});
}

void Drawing::write(XlsWriter& xls) const {
  objects_.write(xls);
  std::vector<const Entry*> entries;
  entries.reserve(notes_.size());
  for (const auto& [cell, entry] : notes_) entries.push_back(&entry);
  std::ranges::sort(entries, {}, &Entry::serial);
  for (const Entry* entry : entries) entry->note.write(xls);
}

Drawing::Notes::iterator Drawing::erase(MsoDrawingGroup& group, Notes::iterator entry) noexcept {
  // The box goes first, since its id is read from the entry that the next line destroys.
  objects_.removeComment(group, entry->second.note.idObj);
  return notes_.erase(entry);
}

}  // namespace celvo::biff

#pragma once

#include <deque>
#include <map>
#include <set>
#include <variant>

#include "common/cell_range.h"
#include "drawing/drawing_group.h"
#include "drawing/obj.h"
#include "drawing/shape.h"
#include "drawing/text_object.h"
#include "storage/biff.h"

namespace celvo::drawing {

/// The drawing of one sheet, [MS-XLS] 2.1.7.20.5.
///
/// In a file it is one OfficeArtDgContainer cut into MSODRAWING records, with each shape's objects (OBJ, TXO, an
/// embedded chart) at the cuts. Here it is a flat list of that container's bytes, one item for each shape and for each
/// record or container header between the shapes. So whatever is not edited is written as it was read, and a shape
/// comes and goes with its objects. Edits are whole or absent.
class Objects {
 public:
  /// Orders the items: their position in the loaded file, then the number among those added behind that one.
  using ItemKey = std::pair<uint32_t, uint32_t>;

  struct Picture {
    uint32_t pib;
    OfficeArtCoord coord;  ///< For a member of a group, that of the group.
    ItemKey item;

    std::pair<CellPosition, ItemKey> corner() const { return {{coord.rwT, coord.colL}, item}; }
  };

  /// Reads an MSODRAWING record and all that directly follow it and belong to the drawing.
  void read(const Record& record);
  void write(XlsWriter& xls) const;

  /// In drawing order.
  const std::deque<Picture>& pictures() const { return pictures_; }

  /// The index of the first picture whose top-left corner lies in `cell`; -1 when there is none.
  int findPicture(CellPosition cell) const;
  void addPicture(MsoDrawingGroup& group, uint32_t pib, const OfficeArtCoord& coord, Position position);
  void removePicture(MsoDrawingGroup& group, size_t index) noexcept;

  /// Adds the box of a comment and returns its object id.
  uint16_t addComment(MsoDrawingGroup& group, const OfficeArtCoord& coord, TextObject text);

  /// Null when no comment box has this id, or when it has no text object.
  const std::string* commentText(uint16_t objId) const;
  void removeComment(MsoDrawingGroup& group, uint16_t objId) noexcept;

  /// The drawing id and the shape ids, in drawing order.
  OfficeArtFDGGBlock::LoadedDrawing ids() const;

  /// Gives the drawing of a sheet's copy a drawing id and shape ids of its own.
  void takeNewIds(MsoDrawingGroup& group);

  /// Calls `visit` for each record of an embedded chart, which it may change but not resize.
  template <class Visit>
  void forEachChartRecord(Visit visit) {
    for (auto& [key, item] : items_) {
      for (Attachment& attachment : item.objects) {
        if (Biff* record = std::get_if<Biff>(&attachment.object)) visit(*record);
      }
    }
  }

  /// Keeps new objects from taking the id of a comment box that a damaged file names but lacks.
  void reserveObjId(uint16_t objId);

  /// A loaded shape may name an entry that the store lacks, as its picture or fill, which readers show as no picture.
  /// So that no picture added later takes that place, the shape names none there (0).
  void forgetMissingPictures(const OfficeArtBStoreContainer& store);

 private:
  class Reader;

  /// The body of the OfficeArtFDG record: the number of shapes and the last shape id.
  static constexpr uint32_t fdgSize = 8;

  /// The end of an MSODRAWING record, which needs no object behind it.
  struct Cut {
    void write(XlsWriter&) const {}
  };

  /// A `Biff` is a record of an embedded chart, or a CONTINUE record that is not drawing data.
  using ObjBase = std::variant<Obj, TextObject, Biff, Cut>;

  struct Attachment {
    size_t offset;  ///< How many of the item's bytes come before it.
    ObjBase object;
  };

  struct Item {
    ArtType type{};
    Bytes bytes;
    std::vector<Attachment> objects;
    std::optional<ItemKey> group;  ///< The header of the innermost group around it.
  };

  /// Whether there is no shape, or only the patriarch.
  bool isEmpty() const;

  uint16_t nextObjId() const;
  ItemKey nextKey() const { return {lastInGroup_.first, lastInGroup_.second + 1}; }

  /// Returns an id for a new shape, after giving a sheet without a drawing an empty one.
  uint32_t nextSpid(MsoDrawingGroup& group);
  void begin(OfficeArtFDGGBlock& ids);

  /// Adds a shape, whose first object is its `Obj`, at `nextKey`.
  void addShape(Item shape, uint32_t spid);
  void removeShape(MsoDrawingGroup& group, ItemKey key) noexcept;

  /// The length that an edited drawing gives a container header; nothing for one that is kept up to date.
  std::optional<uint32_t> recalculatedLen(ItemKey key) const;

  std::map<ItemKey, Item> items_;
  std::vector<Biff> selections_;

  std::optional<ItemKey> container_;  ///< The header of the OfficeArtDgContainer.
  std::optional<ItemKey> drawingRecord_;
  std::optional<ItemKey> patriarch_;  ///< The header of the outermost group.
  ItemKey lastInGroup_{};             ///< Behind it come the background, deleted shapes and the solver.
  bool edited_ = false;

  std::deque<Picture> pictures_;
  std::set<std::pair<CellPosition, ItemKey>> pictureCorners_;
  std::map<uint16_t, ItemKey> commentBoxes_;
  std::multiset<uint16_t> objIds_;
  uint16_t lastObjId_ = 0;
  uint16_t dgid_ = 0;
  uint32_t lastSpid_ = 0;
};

}  // namespace celvo::drawing

/*
 * Writes a sheet's drawing out as records and edits it by adding and removing the shapes of
 * pictures and comments. An added shape gets an object id and a shape id, is built as one item
 * together with its objects, and goes through `addShape`, which places it and updates the
 * counters; removals go through `removeShape`. The picture list, the corner index, the comment
 * boxes and the object ids must stay in step with `items_`. Adding allocates the index entries
 * before the shape goes in, so that joining them afterwards needs no memory.
 */
#include "drawing/objects.h"

#include "common/error.h"
#include "common/undo.h"

namespace celvo::drawing {
namespace {

using Header = OfficeArtRecordHeader;

// The 16-bit word of version and instance and the 16-bit type come before the length.
constexpr size_t lenOffset = 4;

// The OfficeArtFDG record, [MS-ODRAW] 2.2.49.
constexpr size_t cspOffset = 8;
// The header's eight bytes and the four of the shape count lie before it.
constexpr size_t spidCurOffset = 12;

/// The container's header, the drawing record, the group's header and the patriarch.
constexpr size_t itemsOfEmptyDrawing = 4;

Bytes bytesOf(const Header& header) {
  Bytes bytes;
  ByteWriter out(bytes);
  header.write(out);
  return bytes;
}

/// Lowers a 32-bit field, but not below 0.
void lowerField(uint8_t* field, size_t amount) {
  // A length from a file may be smaller than what is taken off, and plain subtraction would wrap:
  // 20 less 32 gives 0 here, not 4294967284.
  const auto value = loadLittleEndian<uint32_t>(field);
  storeLittleEndian(field, static_cast<uint32_t>(value - std::min<size_t>(value, amount)));
}

/// Puts drawing bytes into MSODRAWING records, beginning one wherever another record has come between.
class FragmentWriter {
 public:
  explicit FragmentWriter(XlsWriter& xls) : xls_(xls) {}

  void write(ByteView bytes) {
    if (bytes.empty()) return;
    if (!open_) xls_.record(RecordId::MsoDrawing);
    open_ = true;
    xls_.bytes(bytes);
  }

  void cut() { open_ = false; }

 private:
  XlsWriter& xls_;
  bool open_ = false;
};

}  // namespace

void Objects::write(XlsWriter& xls) const {
  // An edited drawing with no shapes left disappears along with its selections, while one that was
  // only read is written even if empty.
  if (edited_ && isEmpty()) return;
  FragmentWriter fragments(xls);
  for (const auto& [key, item] : items_) {
    ByteView bytes = item.bytes;
    Bytes patched;
    // The length goes into a copy, so the stored header keeps its old one.
    if (const auto len = recalculatedLen(key)) {
      bytes = patched = item.bytes;
      storeLittleEndian(&patched[lenOffset], *len);
    }
    size_t written = 0;
    // The offsets must ascend, or the subtraction would wrap. An item of 100 bytes with objects at
    // 92 and 100 gives 92 bytes, the first object, 8 bytes in a new MSODRAWING record, then the
    // second object. A `Cut` writes nothing but still ends the record.
    for (const auto& [offset, object] : item.objects) {
      fragments.write(bytes.subspan(written, offset - written));
      fragments.cut();
      std::visit([&](const auto& each) { each.write(xls); }, object);
      written = offset;
    }
    fragments.write(bytes.subspan(written));
  }
  writeAll(xls, selections_);
}

int Objects::findPicture(CellPosition cell) const {
  // No key sorts before {0, 0}, so this finds the cell's first picture in drawing order.
  const auto corner = pictureCorners_.lower_bound({cell, {}});
  if (corner == pictureCorners_.end() || corner->first != cell) return -1;
  // The binary search relies on `pictures_` being sorted by item key.
  return static_cast<int>(std::ranges::lower_bound(pictures_, corner->second, {}, &Picture::item) - pictures_.begin());
}

void Objects::addPicture(MsoDrawingGroup& group, uint32_t pib, const OfficeArtCoord& coord, Position position) {
  const uint16_t objId = nextObjId();
  const uint32_t spid = nextSpid(group);
  // `patriarch_` must be read after `nextSpid`, which may just have created it.
  Item shape{ArtType::SpContainer, pictureShape(spid, pib, coord, position), {}, patriarch_};
  shape.objects.push_back({shape.bytes.size(), Obj::picture(objId)});

  // Shapes behind the group can be pictures too, so the new one can't simply be appended.
  const auto place = std::ranges::upper_bound(pictures_, nextKey(), {}, &Picture::item);
  const auto picture = pictures_.insert(place, {pib, coord, nextKey()});
  // If anything up to and including `addShape` throws, the list loses the picture again.
  Undo undo([&] { pictures_.erase(picture); });
  decltype(pictureCorners_) corner = {picture->corner()};
  addShape(std::move(shape), spid);
  undo.dismiss();
  pictureCorners_.merge(corner);
  group.blipStore().addPicRef(pib);
}

void Objects::forgetMissingPictures(const OfficeArtBStoreContainer& store) {
  const auto entries = static_cast<uint32_t>(store.entryCount());
  for (auto& [key, item] : items_) {
    if (item.type == ArtType::SpContainer) forgetPicturesBeyond(item.bytes, entries);
  }
  for (Picture& picture : pictures_) {
    // Entries count from 1: with three in the store, 3 stays and 4 becomes 0.
    if (picture.pib > entries) picture.pib = 0;
  }
}

void Objects::removePicture(MsoDrawingGroup& group, size_t index) noexcept {
  removeShape(group, pictures_[index].item);
}

uint16_t Objects::addComment(MsoDrawingGroup& group, const OfficeArtCoord& coord, TextObject text) {
  const uint16_t objId = nextObjId();
  group.init();
  const uint32_t spid = nextSpid(group);
  Item shape{ArtType::SpContainer, commentShape(spid, coord), {}, patriarch_};
  // The shape's last eight bytes follow its `Obj` in a record of their own, and the text object
  // comes behind them.
  shape.objects.push_back({shape.bytes.size() - Header::size, Obj::note(objId)});
  shape.objects.push_back({shape.bytes.size(), std::move(text)});

  std::map<uint16_t, ItemKey> box = {{objId, nextKey()}};
  addShape(std::move(shape), spid);
  commentBoxes_.merge(box);
  return objId;
}

const std::string* Objects::commentText(uint16_t objId) const {
  const auto box = commentBoxes_.find(objId);
  if (box == commentBoxes_.end()) return nullptr;
  for (const Attachment& attachment : items_.at(box->second).objects) {
    if (const auto* text = std::get_if<TextObject>(&attachment.object)) return &text->text();
  }
  return nullptr;
}

void Objects::removeComment(MsoDrawingGroup& group, uint16_t objId) noexcept {
  const auto box = commentBoxes_.find(objId);
  if (box != commentBoxes_.end()) removeShape(group, box->second);
}

OfficeArtFDGGBlock::LoadedDrawing Objects::ids() const {
  OfficeArtFDGGBlock::LoadedDrawing drawing{dgid_, {}};
  for (const auto& [key, item] : items_) {
    if (item.type != ArtType::SpContainer) continue;
    const ShapeInfo shape = inspectShape(item.bytes);
    if (shape.spidOffset) drawing.spids.push_back(shape.spid);
  }
  return drawing;
}

void Objects::takeNewIds(MsoDrawingGroup& group) {
  // These pointers stay valid because nothing below resizes an item's bytes.
  std::vector<uint8_t*> fields;
  for (auto& [key, item] : items_) {
    if (item.type != ArtType::SpContainer) continue;
    if (const auto offset = inspectShape(item.bytes).spidOffset) fields.push_back(&item.bytes[*offset]);
  }
  if (fields.empty()) return;
  OfficeArtFDGGBlock& ids = group.shapeIds();
  const auto [dgid, firstSpid] = ids.addDrawing();
  uint32_t spid = firstSpid;
  for (uint8_t* field : fields) {
    // `addDrawing` has already given out the first id, so three shapes need only two more.
    if (field != fields.front()) spid = ids.addShape(dgid, spid);
    storeLittleEndian(field, spid);
  }
  dgid_ = dgid;
  lastSpid_ = spid;
  if (!drawingRecord_) return;
  uint8_t* const record = items_.at(*drawingRecord_).bytes.data();
  constexpr unsigned instanceShift = 4;
  // The low four bits hold the version and the upper twelve the drawing id: version 0 and id 3
  // give 0x0030.
  const auto version = static_cast<uint16_t>(loadLittleEndian<uint16_t>(record) & ((1U << instanceShift) - 1));
  storeLittleEndian(record, static_cast<uint16_t>(version | dgid << instanceShift));
  storeLittleEndian(record + spidCurOffset, spid);
}

void Objects::reserveObjId(uint16_t objId) {
  if (!objIds_.contains(objId)) objIds_.insert(objId);
}

bool Objects::isEmpty() const {
  // Without all three of these, a loaded drawing that has items is never taken for empty.
  const bool hasFrame = container_ && drawingRecord_ && patriarch_;
  return items_.empty() || (hasFrame && objIds_.empty() && items_.size() <= itemsOfEmptyDrawing);
}

uint16_t Objects::nextObjId() const {
  // The search goes on from the last id given out, wraps from 65535 to 1 and so never yields 0. In
  // a loaded drawing it starts at 1: if 1 and 2 are taken, the result is 3.
  uint16_t id = lastObjId_;
  for (size_t tried = 0; tried < UINT16_MAX; ++tried) {
    id = id == UINT16_MAX ? 1 : id + 1;
    if (!objIds_.contains(id)) return id;
  }
  throw cverror("too many pictures and comments");
}

uint32_t Objects::nextSpid(MsoDrawingGroup& group) {
  OfficeArtFDGGBlock& ids = group.shapeIds();
  if (items_.empty()) begin(ids);
  return ids.addShape(dgid_, lastSpid_);
}

void Objects::begin(OfficeArtFDGGBlock& ids) {
  const auto [dgid, spid] = ids.addDrawing();
  Bytes drawingRecord = bytesOf({0, dgid, ArtType::FDG, fdgSize});
  ByteWriter(drawingRecord).u32(1).u32(spid);

  // The items are built aside and moved in once complete, so a failure on the way leaves the sheet
  // without a drawing rather than with half of one.
  std::map<ItemKey, Item> items;
  const auto add = [&](ArtType type, Bytes bytes) {
    const ItemKey key{0, static_cast<uint32_t>(items.size())};
    items[key] = {type, std::move(bytes), {}, {}};
    return key;
  };
  const ItemKey container = add(ArtType::DgContainer, bytesOf(Header::container(ArtType::DgContainer)));
  const ItemKey record = add(ArtType::FDG, std::move(drawingRecord));
  const ItemKey patriarch = add(ArtType::SpgrContainer, bytesOf(Header::container(ArtType::SpgrContainer)));
  lastInGroup_ = add(ArtType::SpContainer, patriarchShape(spid));

  items_ = std::move(items);
  container_ = container;
  drawingRecord_ = record;
  patriarch_ = patriarch;
  dgid_ = dgid;
  lastSpid_ = spid;
  edited_ = true;
}

void Objects::addShape(Item shape, uint32_t spid) {
  const uint16_t objId = std::get<Obj>(shape.objects.front().object).id();
  std::multiset<uint16_t> newId = {objId};
  // The new key sorts directly behind the group's last item: after {7, 0} come {7, 1} and {7, 2},
  // still before a loaded {8, 0}.
  lastInGroup_ = items_.emplace(nextKey(), std::move(shape)).first->first;
  objIds_.merge(newId);
  lastObjId_ = objId;
  lastSpid_ = spid;
  edited_ = true;
  if (!drawingRecord_) return;
  uint8_t* const fields = items_.at(*drawingRecord_).bytes.data();
  storeLittleEndian(fields + cspOffset, loadLittleEndian<uint32_t>(fields + cspOffset) + 1);
  storeLittleEndian(fields + spidCurOffset, spid);
}

void Objects::removeShape(MsoDrawingGroup& group, ItemKey key) noexcept {
  // The extracted node keeps the shape's bytes and objects alive for the steps below.
  // `lastInGroup_` may go on naming the removed key, as it serves only as a position.
  const auto node = items_.extract(key);
  const Item& shape = node.mapped();
  for (const Attachment& attachment : shape.objects) {
    const Obj* obj = std::get_if<Obj>(&attachment.object);
    if (!obj) continue;
    // Erasing by iterator drops one entry, as another loaded object may have the same id; erasing
    // by value would drop both.
    objIds_.erase(objIds_.find(obj->id()));
    const auto box = commentBoxes_.find(obj->id());
    // With duplicate ids the map names only one box, which must survive the removal of another
    // shape.
    if (box != commentBoxes_.end() && box->second == key) commentBoxes_.erase(box);
  }
  const auto picture = std::ranges::lower_bound(pictures_, key, {}, &Picture::item);
  if (picture != pictures_.end() && picture->item == key) {
    pictureCorners_.erase(picture->corner());
    pictures_.erase(picture);
  }

  // Inner groups need this, since writing recalculates only the container and the outermost group.
  for (auto outer = shape.group; outer; outer = items_.at(*outer).group) {
    lowerField(&items_.at(*outer).bytes[lenOffset], shape.bytes.size());
  }
  if (drawingRecord_) lowerField(&items_.at(*drawingRecord_).bytes[cspOffset], 1);
  group.removeShape();
  edited_ = true;
}

std::optional<uint32_t> Objects::recalculatedLen(ItemKey key) const {
  if (!edited_ || (key != container_ && key != patriarch_)) return std::nullopt;
  size_t len = 0;
  for (auto item = items_.upper_bound(key); item != items_.end(); ++item) {
    // The container counts everything behind its header, the outermost group only what lies up to
    // `lastInGroup_`. In a new drawing whose patriarch shape took 40 bytes, the group's length
    // would be 40 and the container's 16 + 8 + 40 = 64.
    if (key == container_ || item->first <= lastInGroup_) len += item->second.bytes.size();
  }
  return static_cast<uint32_t>(len);
}

}  // namespace celvo::drawing

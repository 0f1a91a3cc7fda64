/*
 * Turns a run of MSODRAWING records, and the objects between them, into the flat item list of
 * `Objects`. Each fragment is joined from its records and split into drawing records, which either
 * begin an item or extend the last shape; objects are then attached to the last item at its
 * current end. Positions count drawing bytes across the whole run, and the open groups are tracked
 * against them. Pictures are indexed only after the run, because a shape's bytes can be spread
 * over several fragments.
 */
#include <algorithm>

#include "common/error.h"
#include "drawing/objects.h"
#include "drawing/property_table.h"

namespace celvo::drawing {
namespace {

using Header = OfficeArtRecordHeader;
using enum ArtType;

constexpr size_t maxGroupDepth = 256;
constexpr char badGroup[] = "error in record OfficeArtSpgrContainer";
constexpr size_t fdgslSize = 12;
// Each entry gives version, instance, type and body length, all of which a rule must match.
constexpr Header solverRules[] = {{1, 0, FConnectorRule, 24}, {0, 0, FArcRule, 8}, {0, 0, FCalloutRule, 8}};
constexpr size_t bofSizes[] = {2, 4, 6, 8, 12, 16};

bool isShapeMember(ArtType type) {
  constexpr ArtType members[] = {FSPGR,
                                 FSP,
                                 FPSPL,
                                 PrimaryOptions,
                                 SecondaryOptions,
                                 TertiaryOptions,
                                 ChildAnchor,
                                 ClientAnchorSheet,
                                 ClientData,
                                 ClientTextbox};
  return std::ranges::count(members, type) > 0;
}

/// The containers whose children can lie in later fragments.
bool spansFragments(const Header& header) {
  // A drawing container is known by its type alone, while groups and shapes must also have the
  // right version and instance.
  return header.type == DgContainer || header.isLike(Header::container(SpgrContainer)) ||
         header.isLike(Header::container(SpContainer));
}

bool isStructural(ArtType type) { return type == FDG || type == FRITContainer || type == SolverContainer; }

/// A CONTINUE record behind an object holds either the next fragment, or more of that object.
bool isFragment(ByteView body) {
  // Too short for a header, so it can only be more of the object.
  if (body.size() < Header::size) return false;
  Cursor in(body, nullptr);
  const Header header = Header::read(in);
  return spansFragments(header) || isStructural(header.type) || isShapeMember(header.type);
}

void skipSolver(const Header& header, Cursor& in) {
  Cursor rules(in.view(std::min<size_t>(header.len, in.left())), "error in record OfficeArtSolverContainer");
  // The instance is the number of rules. A connector rule and an arc rule need instance 2 and a
  // length of (8 + 24) + (8 + 8) = 48; a missing or surplus byte is an error.
  if (header.instance == 0 || header.len == 0) return;
  rules.require(rules.left() == header.len);
  for (size_t i = 0; i < header.instance; ++i) {
    const Header rule = Header::read(rules);
    const auto matches = [&](const Header& known) { return rule.isLike(known) && rule.len == known.len; };
    rules.require(std::ranges::any_of(solverRules, matches));
    rules.skip(rule.len);
  }
  rules.require(rules.empty());
}

/// Steps over the body of a record. One of an unknown kind that is cut off takes the rest of the fragment.
void skipBody(const Header& header, Cursor& in) {
  // Option tables and solvers have checks of their own and must be sorted out before the general
  // length test.
  if (isOptionRecord(header)) return skipOptions(header, in);
  if (header.type == SolverContainer && header.ver == Header::containerVer) return skipSolver(header, in);
  if (header.len > in.left()) {
    if (header.type == FRITContainer) in.fail("error in record OfficeArtFRITContainer");
    if (header.type == FPSPL) in.fail("error in record OfficeArtFPSPL");
    if (header.type == ClientAnchorSheet) in.fail("readInt16: CONTINUE record not found");
    if (header.type == FDG || header.type == FSP || header.type == FSPGR || header.type == ChildAnchor) {
      in.fail("readInt32: CONTINUE record not found");
    }
  }
  in.skip(std::min<size_t>(header.len, in.left()));
}

void checkSelection(ByteView body) {
  Cursor in(body, "error in record OfficeArtFDGSL");
  in.require(Header::read(in).isLike({0, 0, FDGSL}));
  in.skip(fdgslSize);
}

}  // namespace

/// Reads one run of drawing records. Lengths from the file only tell which group a record is in; they bound nothing.
class Objects::Reader {
 public:
  Reader(Objects& objects, XlsReader& xls) : objects_(objects), xls_(xls) {}

  void read(const Record& first) {
    // `beginItem` numbers items the same way, so this is the key of the first item in this run,
    // and shapes from earlier runs are not indexed twice.
    const auto firstNew = static_cast<uint32_t>(objects_.items_.size() + 1);
    readFragment(first);
    while (readNext()) {
    }
    while (const auto selection = xls_.nextIf(RecordId::MsoDrawingSelection)) {
      checkSelection(selection->data);
      objects_.selections_.emplace_back(*selection);
    }
    indexShapes({firstNew, 0});
  }

 private:
  struct OpenGroup {
    ItemKey key;
    uint64_t start;
    uint64_t end;
  };

  ItemKey lastKey() const { return objects_.items_.rbegin()->first; }
  Item& last() { return objects_.items_.rbegin()->second; }
  bool lastIs(ArtType type) { return !objects_.items_.empty() && last().type == type; }

  // True when nothing has been appended since the last object, so that a cut there would be
  // superfluous.
  static bool endsWithObject(const Item& item) {
    return !item.objects.empty() && item.objects.back().offset == item.bytes.size();
  }

  bool readNext() {
    switch (xls_.peekId()) {
      case RecordId::MsoDrawing:
        readFragment(xls_.next());
        return true;
      case RecordId::Continue: {
        const Record record = xls_.next();
        // The same record id serves both uses, so the content decides.
        isFragment(record.data) ? readFragment(record) : attach(Biff(record));
        return true;
      }
      case RecordId::Obj:
        readObj(xls_.next());
        return true;
      case RecordId::TxO:
        attach(TextObject(xls_.next()));
        return true;
      case RecordId::Bof:
        readChart(xls_.next());
        return true;
      default:
        return false;
    }
  }

  void attach(ObjBase object) {
    // There is an item by now: the first fragment holds at least one header, and with an empty
    // list that header begins an item.
    last().objects.push_back({last().bytes.size(), std::move(object)});
    // An item with an object counts as part of the group even if the lengths put it outside, so
    // new shapes go behind it.
    objects_.lastInGroup_ = lastKey();
  }

  void readObj(const Record& record) {
    Obj obj(record);
    objects_.objIds_.insert(obj.id());
    // If several notes share an id, `emplace` keeps the first box.
    if (obj.isNote() && lastIs(SpContainer)) objects_.commentBoxes_.emplace(obj.id(), lastKey());
    attach(std::move(obj));
  }

  void readChart(const Record& bof) {
    bof.body("Bof").require(std::ranges::count(bofSizes, bof.size()) > 0);
    std::vector<Biff> chart = {Biff(bof)};
    readSubstream(xls_, chart);
    // No drawing bytes come between these records, so they share one offset and are written back
    // in sequence.
    for (Biff& record : chart) attach(std::move(record));
  }

  /// The body of `record` with the records that continue it. After a full record that can be an MSODRAWING too.
  Bytes joinFragment(const Record& record) {
    record.body("MsoDrawing").require(record.size() >= Header::size);
    Bytes fragment;
    for (ByteView part = record.data;; part = xls_.next().data) {
      ByteWriter(fragment).bytes(part);
      // A full MSODRAWING record followed by another is one fragment; after a shorter one, the
      // next begins a new fragment.
      const bool isFull = part.size() >= maxRecordSize;
      const RecordId next = xls_.peekId();
      if (next != RecordId::Continue && !(isFull && next == RecordId::MsoDrawing)) return fragment;
    }
  }

  void readFragment(const Record& record) {
    const Bytes fragment = joinFragment(record);
    fragmentStart_ = offset_;
    // Marks where the previous fragment ended, so that writing starts a new record at the same
    // place.
    if (!objects_.items_.empty()) cut();
    Cursor in(fragment, nullptr);
    bool isCutOff = false;
    while (in.left() >= Header::size) {
      const ByteView start = in.peek();
      const Header header = Header::read(in);
      // Of a container only the header is taken here, and its children come round as records of
      // their own.
      if (!spansFragments(header)) {
        isCutOff = header.len > in.left();
        skipBody(header, in);
      }
      // What the cursor has passed is the record: with 50 bytes left before it and 32 after, it
      // has 18, header included.
      addRecord(header, start.first(start.size() - in.left()));
    }
    // Fewer than eight bytes can't form a header. They join the last item and so are written back
    // unchanged.
    isCutOff |= !in.empty();
    append(in.rest());
    // A shape added later must not be taken for the rest of a record or of an inner group.
    if (isCutOff || (!groups_.empty() && groups_.back().key != objects_.patriarch_)) cut();
  }

  /// Keeps whatever comes next out of the fragment that ends here.
  void cut() {
    if (!endsWithObject(last())) last().objects.push_back({last().bytes.size(), Cut()});
  }

  void append(ByteView bytes) {
    ByteWriter(last().bytes).bytes(bytes);
    offset_ += bytes.size();
  }

  /// Only a group that began in this fragment is held to its length.
  bool overrunsGroup() const {
    // A group whose header is at 100 with length 40 ends at 100 + 8 + 40 = 148.
    return !groups_.empty() && groups_.back().start >= fragmentStart_ && offset_ > groups_.back().end;
  }

  void addRecord(const Header& header, ByteView bytes) {
    // The order matters: the item must exist before bytes are appended, and `openGroup` comes last
    // because it expects `offset_` just behind the header.
    if (!belongsToLastShape(header)) beginItem(header);
    append(bytes);
    if ((spansFragments(header) || isShapeMember(header.type)) && overrunsGroup()) throw cverror(badGroup);
    // An FDG record always begins its own item, so later edits find its fields at fixed offsets in
    // that item's bytes.
    if (header.type == FDG && header.len == fdgSize && !objects_.drawingRecord_) readDrawingRecord(bytes);
    if (header.isLike(Header::container(SpgrContainer))) openGroup(header);
  }

  bool belongsToLastShape(const Header& header) {
    if (!lastIs(SpContainer) || spansFragments(header) || isStructural(header.type)) return false;
    // The whole fragment has been joined already, so this is the record behind it. An object there
    // needs a shape to belong to, so a record of unknown type stays with the shape even past its
    // stated length.
    const RecordId next = xls_.peekId();
    return isShapeMember(header.type) || offset_ < shapeEnd_ || next == RecordId::Obj || next == RecordId::TxO;
  }

  void beginItem(const Header& header) {
    // A solver lies outside all groups. Other items close each group whose end is reached, but a
    // group header that was the last item keeps its group open, so that its first child joins it
    // even if the length is 0.
    if (header.type == SolverContainer) groups_.clear();
    while (!groups_.empty() && offset_ >= groups_.back().end && !lastIs(SpgrContainer)) groups_.pop_back();

    Item item;
    // Other records keep type 0, so the loops over shapes pass them by.
    if (spansFragments(header)) item.type = header.type;
    if (!groups_.empty()) item.group = groups_.back().key;
    // Loaded items count from 1 with second number 0, which leaves room for added ones behind
    // each. Counting by size needs all reading to be done before any item is removed, or a key
    // could repeat.
    const ItemKey key{static_cast<uint32_t>(objects_.items_.size() + 1), 0};
    objects_.items_.emplace_hint(objects_.items_.end(), key, std::move(item));

    if (header.type == SpContainer) shapeEnd_ = offset_ + Header::size + header.len;
    if (header.type == DgContainer && !objects_.container_) objects_.container_ = key;
    // Once the outermost group has closed, this stays put, and what follows remains behind any
    // shape added later.
    if (!groups_.empty() || (!objects_.patriarch_ && header.type != SolverContainer)) objects_.lastInGroup_ = key;
  }

  void readDrawingRecord(ByteView bytes) {
    Cursor in(bytes, nullptr);
    objects_.dgid_ = Header::read(in).instance;
    in.u32();  // csp
    objects_.lastSpid_ = in.u32();
    objects_.drawingRecord_ = lastKey();
  }

  void openGroup(const Header& header) {
    if (groups_.size() == maxGroupDepth) throw cverror(badGroup);
    // `offset_` is already past the header, so the start lies eight bytes back.
    groups_.push_back({lastKey(), offset_ - Header::size, offset_ + header.len});
    if (!objects_.patriarch_) objects_.patriarch_ = lastKey();
  }

  void indexShapes(ItemKey first) {
    OfficeArtCoord groupAnchor;
    for (auto item = objects_.items_.lower_bound(first); item != objects_.items_.end(); ++item) {
      if (item->second.type != SpContainer) continue;
      const ShapeInfo shape = inspectShape(item->second.bytes);
      // The drawing record may name a lower id than a shape has: with 1030 there and 1040 on a
      // shape, new ids go on from 1040.
      objects_.lastSpid_ = std::max(objects_.lastSpid_, shape.spid);
      // Members without an anchor of their own take that of the last group shape before them.
      if (shape.isGroup && shape.anchor) groupAnchor = *shape.anchor;
      if (!shape.pib) continue;
      objects_.pictures_.push_back({*shape.pib, shape.anchor.value_or(groupAnchor), item->first});
      objects_.pictureCorners_.insert(objects_.pictures_.back().corner());
    }
  }

  Objects& objects_;
  XlsReader& xls_;
  std::vector<OpenGroup> groups_;

  // Positions in the drawing's bytes, without the records around and between them.
  uint64_t offset_ = 0;
  uint64_t fragmentStart_ = 0;
  uint64_t shapeEnd_ = 0;
};

// Each run gets a new `Reader`, so positions and open groups start afresh while the items
// accumulate.
void Objects::read(const Record& record) { Reader(*this, *record.reader).read(record); }

}  // namespace celvo::drawing

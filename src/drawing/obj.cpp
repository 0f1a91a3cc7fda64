/*
 * Builds the bodies of object records for new pictures and notes, and checks loaded ones, which
 * stay raw bytes. The check moves a cursor over the subrecords in a fixed order: the common part,
 * the parts of the object type, formulas, control data and the end marker. A missing or misplaced
 * part throws, but two defects are mended in the body: a picture that breaks off at its FtCf, and
 * a formula that is longer than the record.
 */
#include "drawing/obj.h"

#include <algorithm>

#include "common/error.h"

namespace celvo::drawing {
namespace {

enum ObjectType : uint16_t {
  otGroup = 0,
  otPicture = 8,
  otCheckBox = 11,
  otOptionButton = 12,
  otEditBox = 13,
  otSpinner = 16,
  otScrollBar = 17,
  otList = 18,
  otGroupBox = 19,
  otDropDown = 20,
  otNote = 25,
};

/// A subrecord of fixed size, [MS-XLS] 2.5.140 to 2.5.154.
struct Subrecord {
  static constexpr size_t headerSize = 4;

  uint16_t ft;
  uint16_t cb;
  const char* name = "Obj";  ///< For the failure text.

  // `cb` leaves out the four bytes of `ft` and `cb` themselves, so FtCmo with its 18 takes 22.
  size_t size() const { return headerSize + cb; }
  ByteWriter& begin(ByteWriter& out) const { return out.u16(ft).u16(cb); }
};

constexpr Subrecord ftEnd{0x00, 0};
constexpr Subrecord ftGmo{0x06, 2};
constexpr Subrecord ftCf{0x07, 2};
constexpr Subrecord ftPioGrbit{0x08, 2};
constexpr Subrecord ftCbls{0x0A, 12};
constexpr Subrecord ftRbo{0x0B, 6};
constexpr Subrecord ftSbs{0x0C, 20};
constexpr Subrecord ftNts{0x0D, 22};
constexpr Subrecord ftGboData{0x0F, 6, "FtGboData"};
constexpr Subrecord ftEdoData{0x10, 8, "FtEdoData"};
constexpr Subrecord ftRboData{0x11, 4, "FtRboData"};
constexpr Subrecord ftCblsData{0x12, 8, "FtCblsData"};
constexpr Subrecord ftCmo{0x15, 18};
constexpr uint16_t ftMacro = 0x04;
constexpr uint16_t ftPictFmla = 0x09;
constexpr uint16_t ftSbsFmla = 0x0E;
constexpr uint16_t ftCblsFmla = 0x14;

// Both offsets count from the start of the body and so include FtCmo's own header of four bytes.
constexpr size_t objectTypeOffset = 4;
constexpr size_t idOffset = 6;
// What remains of FtCmo's 18 bytes behind three fields of two bytes.
constexpr size_t cmoUnusedSize = 12;
constexpr uint16_t pictureFlags = 0x6011;
constexpr uint16_t noteFlags = 0x4011;
constexpr uint16_t anyClipboardFormat = 0xFFFF;
constexpr uint16_t fAutoPict = 0x0001;
constexpr uint8_t noteGuid[16] = {0x5B, 0x2E, 0x71, 0xC4, 0x93, 0x0A, 0x6D, 0x4F,
                                  0xA8, 0x17, 0x3C, 0xE2, 0x59, 0xB6, 0x40, 0x8D};

void require(bool condition, const char* name) {
  if (!condition) throw cverror(std::string("error in record ") + name);
}

/// Whether `body` is that of a picture and ends behind a field of its FtCf.
bool isUnfinishedPicture(ByteView body) {
  // FtCmo takes 22 bytes and FtCf 6, so the sizes 24, 26 and 28 pass: the body ends behind `ft`,
  // `cb` or the value.
  if (body.size() <= ftCmo.size() || body.size() > ftCmo.size() + ftCf.size() || body.size() % 2 != 0) return false;
  return loadLittleEndian<uint16_t>(&body[objectTypeOffset]) == otPicture && body[ftCmo.size()] == ftCf.ft;
}

/// Walks the subrecords of a loaded record in the order that its object type gives them.
class SubrecordCheck {
 public:
  explicit SubrecordCheck(Bytes& body) : body_(body), in_(body, "error in record Obj") {}

  void run() {
    skip(ftCmo);
    // Must follow the `skip` above, which proves that the body is long enough to hold the type.
    type_ = loadLittleEndian<uint16_t>(&body_[objectTypeOffset]);
    fixedParts();
    if (!isAtEnd()) formulas();
    if (!isAtEnd()) controlData();
    // The data of a list has no end marker looked for behind it, as it runs to the end of the
    // record.
    if (!in_.empty() && !isList()) skip(ftEnd);
  }

 private:
  bool isButton() const { return type_ == otCheckBox || type_ == otOptionButton; }
  bool isList() const { return type_ == otList || type_ == otDropDown; }
  bool scrolls() const { return type_ == otSpinner || type_ == otScrollBar || isList(); }

  /// Whether nothing is left but, at most, the end marker and its padding.
  bool isAtEnd() const {
    // The end marker consists of zeros, like the padding, so any rest of four or more zero bytes
    // counts as the end; three do not.
    return in_.empty() || (in_.left() >= ftEnd.size() && std::ranges::count(in_.peek(), 0) == std::ssize(in_.peek()));
  }

  bool nextIs(uint16_t ft) const { return in_.left() >= sizeof ft && Cursor(in_).u16() == ft; }
  // Unlike the overload above, which just answers no, this one throws if there is no room for a
  // subrecord header. Both look ahead through a copy and leave `in_` where it is.
  bool nextIs(const Subrecord& part) const {
    require(in_.left() >= Subrecord::headerSize, part.name);
    Cursor ahead = in_;
    return ahead.u16() == part.ft && ahead.u16() == part.cb;
  }

  // Checks only that enough bytes are left, not which subrecord they hold; `expect` compares `ft`
  // and `cb` too.
  void skip(const Subrecord& part) {
    require(in_.left() >= part.size(), part.name);
    in_.skip(part.size());
  }

  void expect(const Subrecord& part) {
    require(nextIs(part), part.name);
    skip(part);
  }

  void fixedParts() {
    if (type_ == otGroup) skip(ftGmo);
    // A picture may end before either of its two parts, whereas a group, a button or a scrolling
    // control must have its own.
    if (type_ == otPicture && !isAtEnd()) skip(ftCf);
    if (type_ == otPicture && !isAtEnd()) skip(ftPioGrbit);
    if (isButton()) skip(ftCbls);
    if (type_ == otOptionButton) skip(ftRbo);
    if (scrolls()) skip(ftSbs);
    if (type_ == otNote && in_.left() > ftEnd.size()) skip(ftNts);
  }

  void formulas() {
    if (nextIs(ftMacro)) formula();
    if (type_ == otPicture && nextIs(ftPictFmla)) {
      // A cursor of its own gives failures in this part their own text. The last step then moves
      // `in_` on by as much as this cursor has read.
      Cursor pictFmla(in_.peek(), "error in record FtPictFmla");
      pictFmla.u16();
      pictFmla.skip(pictFmla.u16());
      in_.skip(in_.left() - pictFmla.left());
    }
    if (!isButton() && !scrolls()) return;
    // Refuses a single byte that is left over, which `nextIs` would take for a formula that is not
    // there.
    require(in_.empty() || in_.left() >= sizeof(uint16_t), "ObjLinkFmla");
    if (nextIs(isButton() ? ftCblsFmla : ftSbsFmla)) formula();
  }

  /// A formula that claims more than the record has is cut to what is there.
  void formula() {
    in_.u16();
    // The cursor stands on the length field, just behind `ft`; the offset is kept so that the
    // length can be overwritten.
    const size_t countOffset = body_.size() - in_.left();
    const size_t claimed = readObjFmlaSize(in_);
    if (claimed <= in_.left()) return in_.skip(claimed);
    // Rounded down to an even number, since `readObjFmlaSize` refuses an odd one when the record
    // is loaded again: 7 bytes left give 6.
    const auto size = static_cast<uint16_t>(in_.rest().size() & ~size_t{1});
    storeLittleEndian(&body_[countOffset], size);
    body_.resize(countOffset + sizeof size + size);
  }

  void controlData() {
    // This part may be missing, while those tested with `expect` must follow once there is any
    // control data.
    if (isButton() && nextIs(ftCblsData)) skip(ftCblsData);
    if (type_ == otOptionButton) expect(ftRboData);
    if (type_ == otEditBox) expect(ftEdoData);
    if (type_ == otGroupBox) expect(ftGboData);
    // The length field of FtLbsData is not its length: the data runs to the end of the record, or beyond.
    if (isList()) require(in_.left() >= Subrecord::headerSize + ftEnd.size(), "FtLbsData");
  }

  Bytes& body_;
  Cursor in_;
  uint16_t type_ = 0;
};

}  // namespace

Obj::Obj(uint16_t objectType, uint16_t id, uint16_t flags) {
  ByteWriter out(body_);
  ftCmo.begin(out).u16(objectType).u16(id).u16(flags).zeros(cmoUnusedSize);
}

Obj Obj::picture(uint16_t id) {
  Obj obj(otPicture, id, pictureFlags);
  ByteWriter out(obj.body_);
  ftCf.begin(out).u16(anyClipboardFormat);
  ftPioGrbit.begin(out).u16(fAutoPict);
  ftEnd.begin(out);
  return obj;
}

Obj Obj::note(uint16_t id) {
  Obj obj(otNote, id, noteFlags);
  ByteWriter out(obj.body_);
  // The GUID fills 16 of the 22 bytes, and six zeros make up the rest.
  ftNts.begin(out).bytes(noteGuid).zeros(ftNts.cb - sizeof noteGuid);
  ftEnd.begin(out);
  return obj;
}

Obj::Obj(const Record& record) : body_(toBytes(record.data)) {
  // A body of 24 bytes gets what a new picture has from offset 24 on: the rest of FtCf, FtPioGrbit
  // and the end marker. The id lies before that, so the 0 passed here does not replace it.
  if (isUnfinishedPicture(body_)) ByteWriter(body_).bytes(ByteView(picture(0).body_).subspan(body_.size()));
  SubrecordCheck(body_).run();
}

// Each constructor leaves a whole FtCmo at the start of the body, so the offset exists.
uint16_t Obj::id() const { return loadLittleEndian<uint16_t>(&body_[idOffset]); }

bool Obj::isNote() const { return loadLittleEndian<uint16_t>(&body_[objectTypeOffset]) == otNote; }

// Leaves the cursor behind the length field. The size is not compared with what the record has
// left, so the caller must do that; zero is accepted.
uint16_t readObjFmlaSize(Cursor& in) {
  require(in.left() >= sizeof(uint16_t), "ObjFmla");
  const uint16_t size = in.u16();
  require(size % 2 == 0, "ObjFmla");
  return size;
}

}  // namespace celvo::drawing

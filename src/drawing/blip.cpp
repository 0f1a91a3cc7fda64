/*
 * Brings a picture file or a loaded record into one form: a record header, one or two digests, a
 * prefix and the picture's bytes as stored, which `write` puts out in that order. A row of a
 * constant table, found by the file's first bytes or by the record type, decides the instance
 * number, the prefix and the way to measure. Inflating a metafile waits until `data` needs it, and
 * both that result and the measured size are kept for later calls.
 */
#include "drawing/blip.h"

#include <zlib.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common/error.h"

namespace celvo::drawing {

// `instance` is even in each row of the table, which leaves the lowest bit to tell one UID from
// two: a JPEG has 0x46A or 0x46B.
struct BlipKind {
  ArtType type;
  uint16_t instance;  ///< With one UID; the next number means two.
  uint8_t blipType;
  bool isMetafile;
  PictureType pictureType;
  const char* name;
};

namespace {

using namespace std::string_view_literals;

// Accepted on load for both JPEG types, beside the number in the table; a new picture does not get
// it.
constexpr uint16_t cmykJpegInstance = 0x6E2;
constexpr uint16_t jpegInstance = 0x46A;
constexpr BlipKind kinds[] = {
    {ArtType::BlipEMF, 0x3D4, 2, true, PICTURETYPE_EMF, "EMF"},
    {ArtType::BlipWMF, 0x216, 3, true, PICTURETYPE_WMF, "WMF"},
    {ArtType::BlipPICT, 0x542, 4, true, PICTURETYPE_PICT, "PICT"},
    {ArtType::BlipJPEG, jpegInstance, 5, false, PICTURETYPE_JPEG, "JPEG"},
    {ArtType::BlipPNG, 0x6E0, 6, false, PICTURETYPE_PNG, "PNG"},
    {ArtType::BlipDIB, 0x7A8, 7, false, PICTURETYPE_DIB, "DIB"},
    {ArtType::BlipTIFF, 0x6E4, 17, false, PICTURETYPE_TIFF, "TIFF"},
    {ArtType::BlipCmykJPEG, jpegInstance, 18, false, PICTURETYPE_JPEG, "JPEG"},
};

constexpr size_t shortestPictureFile = 5;
constexpr std::string_view placeableSignature = "\xD7\xCD\xC6\x9A";
constexpr size_t placeableHeaderSize = 22;
constexpr std::string_view bitmapSignature = "BM";
constexpr size_t bitmapFileHeaderSize = 14;
constexpr uint8_t dibHeaderSizes[] = {12, 40, 64, 108, 124};

// OfficeArtMetafileHeader, [MS-ODRAW] 2.2.31.
constexpr size_t metafileHeaderSize = 34;
constexpr size_t compressionOffset = 32;
constexpr uint8_t deflated = 0x00;
constexpr uint8_t notCompressed = 0xFE;
constexpr uint8_t noFilter = 0xFE;
constexpr uint32_t boundsWidth = 960;
constexpr uint32_t boundsHeight = 720;

constexpr uint8_t bitmapTag = 0xFF;
constexpr char corrupted[] = "OfficeArtBlip: data is corrupted";
constexpr char badCompression[] = "error in compressed data";

const BlipKind* findKind(ArtType type) {
  const auto found = std::ranges::find(kinds, type, &BlipKind::type);
  return found != std::end(kinds) ? found : nullptr;
}

ArtType recognize(ByteView file) {
  // No signature below is longer than four bytes, and the test also covers the access to
  // `file[0]`. PICT and TIFF are not recognized here, so those kinds come from loaded records
  // alone.
  if (file.size() >= shortestPictureFile) {
    const std::string_view start = asChars(file);
    if (start.starts_with("\xFF\xD8\xFF")) return ArtType::BlipJPEG;
    if (start.starts_with("\x89PNG")) return ArtType::BlipPNG;
    if (start.starts_with(placeableSignature)) return ArtType::BlipWMF;
    // The `sv` suffix keeps the zero byte in the signature; as a plain literal it would end before
    // it and match any file that starts with 1.
    if (start.starts_with("\x01\x00"sv)) return ArtType::BlipEMF;
    // A bitmap may lack its file header and start with the DIB header, whose first byte is then
    // the low byte of that header's own size.
    if (start.starts_with(bitmapSignature) || std::ranges::count(dibHeaderSizes, file[0])) return ArtType::BlipDIB;
  }
  throw cverror(messages::unknownPictureFormat);
}

// A file that is no longer than the header stays whole, so the result is not empty: 14 bytes that
// start with "BM" remain 14 bytes.
ByteView withoutHeader(ByteView file, std::string_view signature, size_t headerSize) {
  return file.size() > headerSize && asChars(file).starts_with(signature) ? file.subspan(headerSize) : file;
}

Bytes metafileHeader(uint32_t size) {
  Bytes header;
  ByteWriter out(header);
  // Eight fields of four bytes put the compression byte at offset 32, where `data` looks for it.
  // The size appears twice, as inflated and as stored, for a new metafile is not compressed.
  out.u32(size).u32(0).u32(0).u32(boundsWidth).u32(boundsHeight).u32(0).u32(0);
  out.u32(size).u8(notCompressed).u8(noFilter);
  return header;
}

/// The result grows with the data, since `limit` comes from the file.
Bytes inflateAtMost(ByteView compressed, uint32_t limit) {
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) throw std::bad_alloc();
  // Releases zlib's state on every way out, also when the loop throws.
  const std::unique_ptr<z_stream, int (*)(z_stream*)> cleanup(&stream, inflateEnd);
  stream.next_in = const_cast<uint8_t*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());

  Bytes result;
  std::array<uint8_t, 16 * 1024> chunk;
  for (int status = Z_OK; status != Z_STREAM_END;) {
    stream.next_out = chunk.data();
    stream.avail_out = chunk.size();
    status = inflate(&stream, Z_NO_FLUSH);
    // Input that ends too early makes `inflate` report Z_BUF_ERROR, which fails here instead of
    // looping forever. The limit is tested before the chunk is appended, so `result` never grows
    // beyond it.
    if ((status != Z_OK && status != Z_STREAM_END) || stream.total_out > limit) throw cverror(badCompression);
    result.insert(result.end(), chunk.data(), stream.next_out);
  }
  return result;
}

ImageSize measureSoundJpeg(ByteView bytes) {
  const JpegScan scan = measureJpeg(bytes);
  // Only a bad segment length is refused; with other damage the scanned size still counts.
  if (scan.damage == JpegScan::inSegmentLength) throw cverror("error in record OfficeArtBlipJPEG (2)");
  return scan.size;
}

}  // namespace

bool OfficeArtBlip::isBlip(ArtType type) { return findKind(type) != nullptr; }

OfficeArtBlip::OfficeArtBlip(ByteView file) : kind_(findKind(recognize(file))) {
  file = withoutHeader(file, placeableSignature, placeableHeaderSize);
  stored_ = toBytes(withoutHeader(file, bitmapSignature, bitmapFileHeaderSize));
  // The digest covers the bytes without the file header, so a bitmap has the same UID whether it
  // came with that header or not.
  rgbUid1_ = md4(stored_);
  prefix_ = kind_->isMetafile ? metafileHeader(static_cast<uint32_t>(stored_.size())) : Bytes{bitmapTag};
  header_ = {0, kind_->instance, kind_->type};
  // `fixedSize` depends on the instance and on the prefix, so both must be set before the length
  // is computed.
  header_.len = static_cast<uint32_t>(fixedSize() + stored_.size());
  imageSize_ = kind_->type == ArtType::BlipPNG ? measurePng(stored_) : measure();
}

OfficeArtBlip::OfficeArtBlip(const OfficeArtRecordHeader& header, Cursor& in, const XlsReader& xls)
    : header_(header), kind_(findKind(header.type)) {
  if (header.ver != 0) throw cverror("error in record OfficeArtBlip");
  // Ignores the bit that stands for a second UID.
  const uint16_t instance = header.instance & ~1;
  if (instance != kind_->instance && !(kind_->pictureType == PICTURETYPE_JPEG && instance == cmykJpegInstance)) {
    throw cverror(std::string("error in record OfficeArtBlip") + kind_->name);
  }
  // The prefix gets its size before it is read, since `fixedSize` in the next check counts it.
  prefix_.resize(kind_->isMetafile ? metafileHeaderSize : sizeof bitmapTag);
  // Without the first test the subtraction for `size` below would wrap around; the second keeps a
  // false length from reserving more memory than the stream could fill.
  if (header.len < fixedSize() || header.len > in.left() + xls.bytesLeft()) throw cverror(corrupted);
  in.read(rgbUid1_);
  if (!isOneUid()) in.read(rgbUid2_);
  in.read(prefix_);

  const size_t size = header.len - fixedSize();
  stored_.reserve(size);
  while (stored_.size() < size) {
    // A picture can go on in a further MSODRAWINGGROUP record once the continuations so far are
    // used up. If that yields nothing either, the loop must fail, for it would make no progress.
    if (!in.checkContinue()) in.alsoContinueIn(RecordId::MsoDrawingGroup);
    if (!in.checkContinue()) throw cverror(corrupted);
    const ByteView part = in.view(std::min(size - stored_.size(), in.left()));
    stored_.insert(stored_.end(), part.begin(), part.end());
  }
  // A JPEG is measured at once, so that a bad segment length fails the load; the other kinds wait
  // for `imageSize`.
  if (kind_->pictureType == PICTURETYPE_JPEG) imageSize_ = measure();
}

void OfficeArtBlip::write(XlsWriter& out) const {
  header_.write(out).keepTogether(rgbUid1_.size()).bytes(rgbUid1_);
  if (!isOneUid()) out.keepTogether(rgbUid2_.size()).bytes(rgbUid2_);
  // The bytes go out as they are stored, so a deflated metafile is not compressed anew.
  out.keepTogether(prefix_.size()).bytes(prefix_).bytes(stored_);
}

PictureType OfficeArtBlip::pictureType() const { return kind_->pictureType; }

uint8_t OfficeArtBlip::blipType() const { return kind_->blipType; }

ByteView OfficeArtBlip::data() {
  // Empty data is returned as it is, since it would be no valid zlib stream even if the header
  // calls it deflated.
  if (!kind_->isMetafile || prefix_[compressionOffset] != deflated || stored_.empty()) return stored_;
  // The first field of the metafile header is the inflated size and serves as the limit.
  if (!inflated_) inflated_ = inflateAtMost(stored_, loadLittleEndian<uint32_t>(prefix_.data()));
  return *inflated_;
}

ImageSize OfficeArtBlip::imageSize() {
  if (!imageSize_) imageSize_ = measure();
  return *imageSize_;
}

bool OfficeArtBlip::isOneUid() const { return header_.instance % 2 == 0; }

// One UID and a tag byte make 17; two UIDs and a metafile's header make 66.
size_t OfficeArtBlip::fixedSize() const { return (isOneUid() ? 1 : 2) * sizeof(Uid) + prefix_.size(); }

ImageSize OfficeArtBlip::measure() {
  switch (kind_->pictureType) {
    case PICTURETYPE_EMF:
      return measureEmf(data());
    case PICTURETYPE_WMF:
      return wmfSize;
    case PICTURETYPE_JPEG:
      return measureSoundJpeg(stored_);
    case PICTURETYPE_DIB:
      return measureDib(stored_);
    case PICTURETYPE_PNG: {
      // Only a PNG that the caller adds has a resolution of its own; a loaded one is in screen pixels.
      const ImageSize size = measurePng(stored_);
      return {size.width, size.height};
    }
    // PICT and TIFF end up here: they are loaded and saved without being measured.
    default:
      return {};
  }
}

}  // namespace celvo::drawing

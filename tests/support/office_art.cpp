/*
 * Assembles binary records as strings, from small fields up to whole bodies. `artRecord` puts a
 * header with the true length in front of a body, while `artHeader` alone can state another
 * length. `recordOf` then wraps such a body as a record of a book.
 */
#include "support/office_art.h"

#include "support/files.h"

namespace celvo::test {

std::string le16(unsigned value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }

// The low half comes first: 0x00012345 gives the bytes 45 23 01 00.
std::string le32(size_t value) { return le16(value & 0xFFFF) + le16((value >> 16) & 0xFFFF); }

std::string artHeader(unsigned verInstance, unsigned type, size_t len) {
  return le16(verInstance) + le16(type) + le32(len);
}

std::string artRecord(unsigned verInstance, unsigned type, const std::string& body) {
  return artHeader(verInstance, type, body.size()) + body;
}

Biff recordOf(RecordId id, const std::string& body) { return {id, asBytes(body)}; }

std::string joinedBodies(const Records& records) {
  std::string joined;
  for (const Biff& record : records) joined += asChars(record.data);
  return joined;
}

std::string pngBytes(uint16_t width, uint16_t height, size_t padding) {
  // Big-endian, unlike the fields above; the upper two bytes are 0, as the value has 16 bits. 300
  // gives 00 00 01 2C.
  const auto be32 = [](uint16_t value) { return le16(0) + static_cast<char>(value >> 8) + static_cast<char>(value); };
  std::string png = fromHex("89504E470D0A1A0A 0000000D 49484452") + be32(width) + be32(height) +
                    fromHex("0802000000 00000000 00000009 70485973 00000EC4 00000EC4 01 00000000");
  // The pattern repeats after 251 bytes, so bytes that are 256 or 512 apart differ and a misplaced
  // block shows.
  for (size_t i = 0; i < padding; ++i) png += static_cast<char>(i % 251);
  return png;
}

}  // namespace celvo::test

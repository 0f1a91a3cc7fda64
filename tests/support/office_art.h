#pragma once

// OfficeArt records and pictures for tests, as strings of bytes.

#include <cstdint>
#include <string>

#include "support/records.h"

namespace celvo::test {

/// Little-endian fields.
std::string le16(unsigned value);
std::string le32(size_t value);

/// `verInstance` is the header's first word, `len` its length whatever follows.
std::string artHeader(unsigned verInstance, unsigned type, size_t len);
std::string artRecord(unsigned verInstance, unsigned type, const std::string& body);

Biff recordOf(RecordId id, const std::string& body);

/// The bodies, one after the other.
std::string joinedBodies(const Records& records);

/// The beginning of a PNG file of 96 dots per inch, followed by `padding` bytes.
std::string pngBytes(uint16_t width, uint16_t height, size_t padding = 0);

}  // namespace celvo::test

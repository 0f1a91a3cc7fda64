/*
 * Converts between byte, text and integer forms, with stored numbers in little-endian order on any
 * host. `FieldWriter` turns each field into bytes and hands them to the `bytes` method of the
 * derived class, which decides where they go; `ByteWriter` appends them to a vector. Field calls
 * return the derived class, so they chain in the order in which the fields are stored.
 */
#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

namespace celvo {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

// The view borrows the text's memory and is valid only as long as that is.
inline ByteView asBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view asChars(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
inline Bytes toBytes(ByteView bytes) { return {bytes.begin(), bytes.end()}; }

/// The little-endian integer at `from`. Unchecked: file data is read through a `Cursor`.
template <std::unsigned_integral T>
T loadLittleEndian(const uint8_t* from) {
  T value = 0;
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(&value, from, sizeof value);
  } else {
    // The bytes 34 12 (hex) give 0x0034 | 0x1200 = 0x1234.
    for (size_t i = 0; i < sizeof value; ++i) value |= static_cast<T>(from[i]) << (8 * i);
  }
  return value;
}

template <std::unsigned_integral T>
void storeLittleEndian(uint8_t* to, T value) {
  if constexpr (std::endian::native == std::endian::little) {
    std::memcpy(to, &value, sizeof value);
  } else {
    for (size_t i = 0; i < sizeof value; ++i) to[i] = static_cast<uint8_t>(value >> (8 * i));
  }
}

/// Chainable little-endian fields for an output class `Out` that provides `Out& bytes(ByteView)`.
template <class Out>
class FieldWriter {
 public:
  Out& u8(uint8_t value) { return put(value); }
  Out& u16(uint16_t value) { return put(value); }
  Out& u32(uint32_t value) { return put(value); }
  Out& u64(uint64_t value) { return put(value); }
  Out& i16(int16_t value) { return put(static_cast<uint16_t>(value)); }
  Out& i32(int32_t value) { return put(static_cast<uint32_t>(value)); }
  // Keeps the exact bit pattern, where a cast to an integer would drop the fraction.
  Out& f64(double value) { return put(std::bit_cast<uint64_t>(value)); }

  Out& zeros(size_t count) {
    for (; count > 0; --count) u8(0);
    return static_cast<Out&>(*this);
  }

 private:
  // The argument's type sets the width, so `u16(1)` stores 01 00 and `u32(1)` stores 01 00 00 00.
  template <class T>
  Out& put(T value) {
    uint8_t field[sizeof value];
    storeLittleEndian(field, value);
    return static_cast<Out&>(*this).bytes(field);
  }
};

/// Appends fields to a byte vector, which must outlive the writer.
class ByteWriter : public FieldWriter<ByteWriter> {
 public:
  explicit ByteWriter(Bytes& target) : target_(target) {}

  ByteWriter& bytes(ByteView data) {
    // An empty view may hold a null pointer, which memcpy must not get even for size 0.
    if (data.empty()) return *this;
    const size_t end = target_.size();
    // `data` must not view the target itself, as growing can move its storage.
    target_.resize(end + data.size());
    std::memcpy(target_.data() + end, data.data(), data.size());
    return *this;
  }

 private:
  Bytes& target_;
};

}  // namespace celvo

#pragma once

#include <string>
#include <string_view>

#include "ooxml/byte_stream.h"

namespace celvo::ooxml {

/// A window on the text of an XML part, as UTF-8 without a byte-order mark whatever its encoding.
class XmlInput {
 public:
  /// Reads the first bytes. Throws when there are none, or when the encoding or XML version is not supported.
  explicit XmlInput(ByteSource& source);

  /// What has been read and not yet dropped.
  std::string_view text() const { return text_; }
  bool atEnd() const { return atEnd_; }

  /// Reads until the window holds `size` bytes or the source ends.
  void fill(size_t size);
  /// Doubles the window, so that scanning it again and again stays linear. False when the source had ended.
  bool extend();
  void fillToEnd();
  void drop(size_t count) { text_.erase(0, count); }

 private:
  void decodeUtf16(bool isBigEndian);
  void decodeLatin1();

  ByteSource& source_;
  std::string text_;
  bool atEnd_ = false;
};

}  // namespace celvo::ooxml

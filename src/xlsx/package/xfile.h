#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ooxml/byte_stream.h"
#include "ooxml/document.h"

namespace celvo::xlsx {

/// A part of a package. Its one duty is to write itself.
class XFile {
 public:
  virtual ~XFile() = default;
  XFile& operator=(const XFile&) = delete;

  virtual void save(ooxml::ByteSink& sink) = 0;

  /// Where the package holds this part, such as "/xl/workbook.xml"; empty until it is added to one.
  const std::string& path() const { return path_; }

 protected:
  XFile() = default;
  /// A copy belongs to no package yet.
  XFile(const XFile&) {}

 private:
  friend class Package;

  std::string path_;
  std::string relationshipsPath_;
};

/// A part that is kept as the bytes it was read with: charts, images, macros and all else that no class models.
class BinaryFile : public XFile {
 public:
  explicit BinaryFile(std::string bytes) : bytes_(std::move(bytes)) {}

  void save(ooxml::ByteSink& sink) override { sink.write(bytes_); }

  std::string_view data() const { return bytes_; }
  void setData(std::string bytes) noexcept { bytes_ = std::move(bytes); }

  /// The extension of the picture format that the first bytes announce, such as "png"; empty for anything else.
  std::string_view ext() const;

 private:
  std::string bytes_;
};

/// A raw part whose type tells the book that the sheet is a chart sheet.
class XMLChartSheet final : public BinaryFile {
 public:
  using BinaryFile::BinaryFile;
};

/// A part that is held as an XML document.
class XmlFile : public XFile {
 public:
  explicit XmlFile(ooxml::Document document) : document_(std::move(document)) {}

  /// For a part that most callers never look at. It is checked now, in either flavour, but held as text until root()
  /// is first asked for, and comes back byte for byte when that never happens. `rootName` must be a literal.
  XmlFile(ooxml::ByteSource& source, std::string_view rootName);

  void save(ooxml::ByteSink& sink) override;

  ooxml::Element root() const { return document().root(); }

  /// A copy of the document, to look into a part without parsing it, which would keep it from coming back byte for
  /// byte.
  ooxml::Document copy() const {
    return document_ ? *document_ : ooxml::Document::read(text_, std::nullopt, rootName_);
  }

 protected:
  const ooxml::Document& document() const;
  /// Exchanges the content of two parts; each keeps its place.
  void swapDocument(XmlFile& other) noexcept;

 private:
  mutable std::optional<ooxml::Document> document_;
  mutable std::string text_;
  std::string_view rootName_;
};

}  // namespace celvo::xlsx

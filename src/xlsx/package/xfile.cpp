/*
 * Recognises pictures by their first bytes and lets an XML part stay unparsed until its document
 * is needed. An XmlFile holds its content either in text_ or in document_; document() moves it
 * from the first to the second, and save writes whichever is current.
 */
#include "xlsx/package/xfile.h"

#include <utility>

#include "xlsx/package/file_stream.h"

namespace celvo::xlsx {

std::string_view BinaryFile::ext() const {
  using namespace std::string_view_literals;
  // Longer than the longest signature, so a file that is nothing but a signature has no extension.
  constexpr size_t shortestPicture = 5;
  // A bitmap without a file header begins with the size of its information header: 12, 40, 64, 108 or 124.
  static constexpr std::pair<std::string_view, std::string_view> signatures[] = {
      {"\x89PNG", "png"},
      {"\xFF\xD8\xFF", "jpg"},
      {"GIF", "gif"},
      {"II*\0"sv, "tiff"},
      {"MM\0*"sv, "tiff"},
      {"\x01\0"sv, "emf"},
      {"\xD7\xCD\xC6\x9A", "wmf"},
      {"BM", "bmp"},
      {"\x0C", "bmp"},
      {"\x28", "bmp"},
      {"\x40", "bmp"},
      {"\x6C", "bmp"},
      {"\x7C", "bmp"},
  };
  if (bytes_.size() < shortestPicture) return {};
  for (const auto& [signature, extension] : signatures) {
    if (bytes_.starts_with(signature)) return extension;
  }
  return {};
}

XmlFile::XmlFile(ooxml::ByteSource& source, std::string_view rootName) : text_(readAll(source)), rootName_(rootName) {
  // The result is dropped; the call makes an unreadable part fail at loading, not at the first
  // root().
  ooxml::Document::read(text_, std::nullopt, rootName_);
}

void XmlFile::save(ooxml::ByteSink& sink) {
  if (document_) {
    document_->write(sink);
  } else {
    sink.write(text_);
  }
}

void XmlFile::swapDocument(XmlFile& other) noexcept {
  document_.swap(other.document_);
  text_.swap(other.text_);
  // The root name goes with the text, which may still have to be parsed under it.
  std::swap(rootName_, other.rootName_);
}

const ooxml::Document& XmlFile::document() const {
  if (!document_) {
    document_ = ooxml::Document::read(text_, std::nullopt, rootName_);
    // Runs only after a successful parse, so a failed one keeps the text. The swap gives the
    // memory back, which clear() need not do.
    std::string().swap(text_);
  }
  return *document_;
}

}  // namespace celvo::xlsx

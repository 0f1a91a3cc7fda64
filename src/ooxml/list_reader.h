#pragma once

#include <functional>
#include <string>

#include "ooxml/document.h"
#include "ooxml/tag_scanner.h"
#include "ooxml/xml_input.h"

namespace celvo::ooxml {

/// Takes a streamed list out of a part. The text is cut between items into batches, and each batch is parsed as a
/// small document of its own inside copies of the start tags around it, so that its prefixes resolve.
class ListReader {
 public:
  ListReader(ByteSource& source, StreamedList list) : input_(source), list_(list) {}

  /// Reads up to the root's start tag and returns that much, closed: a document by which to check the root.
  std::string readRoot();

  /// Reads on to the end, and returns the text of the part without the items.
  std::string readRest(const std::function<void(Element)>& onItem);

 private:
  struct Cut {
    size_t size = 0;
    bool endsList = false;
  };

  Tag readTag();
  void enter(const Tag& start);
  bool findContainer();
  void readItems(const std::function<void(Element)>& onItem);
  size_t likelyCut() const;
  Cut exactCut();
  pugi::xml_parse_result parse(size_t size);

  XmlInput input_;
  StreamedList list_;
  size_t position_ = 0;
  /// The start tags of the root and the container, and their end tags.
  std::string opening_;
  std::string closing_;
  /// How an item begins: "<x:row".
  std::string itemStart_;
  std::string batchText_;
  pugi::xml_document batch_;
  std::string kept_;
};

}  // namespace celvo::ooxml

/*
 * Streams a part whose bulk is one long list, handing each item to a callback while everything
 * else is gathered as text. Tags are scanned one by one down to the list; from there the input is
 * cut into batches that are parsed inside copies of the enclosing tags, then dropped. readRoot has
 * to run before readRest, which relies on the position and tags it leaves behind, and readRest can
 * run only once, as it uses up the input and moves the kept text out.
 */
#include "ooxml/list_reader.h"

#include "common/error.h"
#include "ooxml/parser.h"
#include "ooxml/xml_errors.h"

namespace celvo::ooxml {
namespace {

/// Small enough for a batch and its tree to stay in the processor's cache.
constexpr size_t batchSize = 32 * 1024;

// A depth equal to maxDepth is still allowed; one more start tag throws.
int depthAfter(const Tag& tag, int depth) {
  if (tag.kind == Tag::Kind::end) return depth - 1;
  if (tag.kind == Tag::Kind::start && ++depth > maxDepth) throw cverror(errors::badlyFormed);
  return depth;
}

}  // namespace

std::string ListReader::readRoot() {
  Tag tag = readTag();
  while (tag.kind == Tag::Kind::other) tag = readTag();
  // A root that isn't a start tag leaves opening_ empty, and readRest then looks for no items.
  if (tag.kind == Tag::Kind::start) enter(tag);
  return std::string(input_.text().substr(0, position_)) + closing_;
}

std::string ListReader::readRest(const std::function<void(Element)>& onItem) {
  // Without a container in the list's description, the items are the root's own children. A failed
  // search only moves position_ and drops nothing, so the whole text is still there to return.
  if (!opening_.empty() && (list_.container.empty() || findContainer())) {
    kept_ = input_.text().substr(0, position_);
    input_.drop(position_);
    readItems(onItem);
  }
  input_.fillToEnd();
  return std::move(kept_.append(input_.text()));
}

Tag ListReader::readTag() {
  do {
    if (const auto tag = nextTag(input_.text(), position_)) {
      // Moves on only past a complete tag; after an extend the scan tries again from the same
      // place.
      position_ = tag->end;
      return *tag;
    }
  } while (input_.extend());
  throw cverror(opening_.empty() ? errors::badlyFormed : errors::unexpectedEnd);
}

void ListReader::enter(const Tag& start) {
  opening_ += input_.text().substr(start.begin, start.end - start.begin);
  // End tags go in front, so that they close in reverse: "<a><b>" is matched by "</b></a>".
  closing_.insert(0, "</" + std::string(start.name) + ">");
  // Items are expected with the container's prefix: "x:sheetData" has 11 characters and its local
  // name 9, so 2 are kept and "row" gives "<x:row".
  const size_t prefixSize = start.name.size() - QualifiedName(start.name).local.size();
  itemStart_ = "<" + std::string(start.name.substr(0, prefixSize)).append(list_.item);
}

bool ListReader::findContainer() {
  for (int depth = 1; depth > 0;) {
    const Tag tag = readTag();
    // Depth 1 is directly inside the root, so a deeper element of the same name isn't taken. The
    // root's end tag brings the depth to 0 and ends the search.
    if (depth == 1 && tag.kind == Tag::Kind::start && QualifiedName(tag.name).local == list_.container) {
      enter(tag);
      return true;
    }
    depth = depthAfter(tag, depth);
  }
  return false;
}

void ListReader::readItems(const std::function<void(Element)>& onItem) {
  // The drop runs before endsList is tested, so after the last batch the input begins with the
  // list's end tag.
  for (Cut cut; !cut.endsList; input_.drop(cut.size)) {
    input_.fill(batchSize + opening_.size());
    // A cut that falls inside a comment, a CDATA section or an item, or after the list, does not parse.
    cut.size = likelyCut();
    if (cut.size == 0 || !parse(cut.size)) {
      cut = exactCut();
      // An exact cut holds whole elements only, so if it fails the text itself is malformed.
      if (const pugi::xml_parse_result result = parse(cut.size); !result) throwParseError(result, batchText_.size());
    }
    checkReferences(input_.text().substr(0, cut.size));
    const Element root(batch_.document_element());
    for (Element child : (list_.container.empty() ? root : root.child()).children()) {
      if (child.is(list_.item)) {
        // The element lives in batch_, which the next batch overwrites, so the callback must not
        // keep it.
        onItem(child);
      } else {
        kept_ += child.xml();
      }
    }
  }
}

size_t ListReader::likelyCut() const {
  const size_t lastItem = input_.text().rfind(itemStart_);
  // Everything before the last item's start is taken: "<row/><row/><row" is cut at 12. An item
  // start at 0 leaves nothing to cut, which the caller treats as no guess.
  return lastItem == std::string_view::npos ? 0 : lastItem;
}

ListReader::Cut ListReader::exactCut() {
  do {
    const std::string_view text = input_.text();
    size_t size = 0;
    int depth = 0;
    for (auto tag = nextTag(text, 0); tag; tag = nextTag(text, tag->end)) {
      depth = depthAfter(*tag, depth);
      // An end tag below the starting depth closes the list itself. The cut stops before it and
      // may be empty.
      if (depth < 0) return {tag->begin, true};
      if (depth == 0) size = tag->end;
    }
    // Takes in text up to the next tag: "<row/>" with a line break and "<ro" gives 7. Size 0 means
    // that the first item is still incomplete, so more input is read and the scan starts over.
    size = std::min(text.find('<', size), text.size());
    if (size > 0) return {size, false};
  } while (input_.extend());
  throw cverror(errors::unexpectedEnd);
}

pugi::xml_parse_result ListReader::parse(size_t size) {
  batchText_.assign(opening_).append(input_.text().substr(0, size)).append(closing_);
  pugi::xml_parse_result result = parseBatch(batch_, batchText_);
  // A batch that closes the list and opens another parses too.
  const pugi::xml_node root = batch_.first_child();
  if (result && (root.next_sibling() || (!list_.container.empty() && root.first_child().next_sibling()))) {
    // Reported as a failure, so that readItems falls back to exactCut.
    result.status = pugi::status_unrecognized_tag;
  }
  return result;
}

}  // namespace celvo::ooxml

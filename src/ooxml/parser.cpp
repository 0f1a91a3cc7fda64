/*
 * Loads XML with pugixml and turns a failed parse or check into an exception. parseDocument takes
 * a whole text through four stages: the parse, the nodes at top level, the tree and last the raw
 * text. parseBatch only parses, so its caller has to test the result and can hand a failed one to
 * throwParseError.
 */
#include "ooxml/parser.h"

#include <algorithm>
#include <vector>

#include "common/error.h"
#include "ooxml/tag_scanner.h"
#include "ooxml/xml_errors.h"

namespace celvo::ooxml {
namespace {

// White space is kept where it is an element's whole content: <t> </t>.
constexpr unsigned basicOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

void checkDoctype(std::string_view doctype) {
  // SYSTEM and PUBLIC are looked for from the first entity declaration on, so one that stands
  // before it, as in a doctype which names an outside DTD, does not count.
  const size_t entity = doctype.find("<!ENTITY");
  if (entity == std::string_view::npos) return;
  const auto follows = [&](std::string_view word) { return doctype.find(word, entity) != std::string_view::npos; };
  throw cverror(follows("SYSTEM") || follows("PUBLIC") ? errors::externalEntity : errors::badDtd);
}

// One `names` buffer serves the whole recursion. A call is done with it before it descends, so its
// children may clear it.
void checkElement(pugi::xml_node element, int depth, std::vector<std::string_view>& names) {
  // The root has depth 1: an element at depth 256 passes, one at 257 throws.
  if (depth > maxDepth) throw cverror(errors::badlyFormed);
  names.clear();
  for (pugi::xml_attribute attribute : element.attributes()) names.emplace_back(attribute.name());
  // Sorting puts equal names side by side, which is all that adjacent_find can see.
  std::sort(names.begin(), names.end());
  if (std::adjacent_find(names.begin(), names.end()) != names.end()) throw cverror(errors::repeatedAttribute);
  for (pugi::xml_node child : element.children()) {
    if (child.type() == pugi::node_element) checkElement(child, depth + 1, names);
  }
}

}  // namespace

std::unique_ptr<pugi::xml_document> parseDocument(std::string_view text) {
  auto tree = std::make_unique<pugi::xml_document>();
  // Without parse_doctype pugixml would skip the doctype, and the loop below would have nothing to
  // give to checkDoctype.
  const unsigned options = basicOptions | pugi::parse_comments | pugi::parse_pi | pugi::parse_doctype;
  const pugi::xml_parse_result result = tree->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
  if (!result) throwParseError(result, text.size());

  const pugi::xml_node root = tree->document_element();
  for (pugi::xml_node node : tree->children()) {
    if (node.type() == pugi::node_doctype) checkDoctype(node.value());
    // A CDATA section is never equal to the root, so one at top level throws, as does a second
    // element. Comments and processing instructions pass.
    const bool isContent = node.type() == pugi::node_element || node.type() == pugi::node_cdata;
    if (isContent && node != root) throw cverror(errors::badlyFormed);
  }
  checkTree(root);
  // This needs the raw text: in the tree "&foo;" and "&amp;foo;" have both become "&foo;".
  checkReferences(text);
  return tree;
}

void checkTree(pugi::xml_node element) {
  std::vector<std::string_view> names;
  checkElement(element, 1, names);
}

pugi::xml_parse_result parseBatch(pugi::xml_document& tree, std::string& text) {
  // pugixml decodes inside the buffer, so `text` is no longer the XML it was after this call.
  return tree.load_buffer_inplace(text.data(), text.size(), basicOptions | pugi::parse_embed_pcdata,
                                  pugi::encoding_utf8);
}

void throwParseError(const pugi::xml_parse_result& result, size_t size) {
  // An error at the last byte or behind it means that the text was cut short: of 10 bytes, offset
  // 9 counts and offset 8 does not.
  const bool ranOut = static_cast<size_t>(result.offset) + 1 >= size;
  switch (result.status) {
    case pugi::status_out_of_memory:
      throw std::bad_alloc();
    case pugi::status_bad_pi:
      throw cverror(errors::badDeclaration);
    case pugi::status_bad_comment:
      throw cverror(errors::badComment);
    case pugi::status_bad_doctype:
      throw cverror(errors::badDtd);
    case pugi::status_bad_start_element:
      throw cverror(ranOut ? errors::unexpectedEnd : errors::badStartTag);
    case pugi::status_bad_attribute:
      throw cverror(ranOut ? errors::unexpectedEnd : errors::badAttribute);
    case pugi::status_bad_end_element:
      throw cverror(ranOut ? errors::unexpectedEnd : errors::badEndTag);
    case pugi::status_end_element_mismatch:
      throw cverror(ranOut ? errors::unexpectedEnd : errors::badElementEnd);
    default:
      throw cverror(errors::badlyFormed);
  }
}

}  // namespace celvo::ooxml

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/string_table.h"
#include "xlsx/package/xfile.h"
#include "xlsx/strings/rich_item.h"
#include "xlsx/styles/handle_table.h"

namespace celvo::xlsx {

/// The shared-strings part: the texts that cells refer to by position. Items are only appended.
///
/// The part is streamed both ways. Nearly all items are nothing but a text, and only that is held. Any other item keeps
/// its markup as well, and becomes an element again only when a rich string is made over it.
class SharedStrings final : public XFile {
 public:
  explicit SharedStrings(ooxml::Flavour flavour);
  SharedStrings(ooxml::Flavour flavour, ooxml::ByteSource& source);

  void save(ooxml::ByteSink& sink) override;

  uint32_t size() const { return static_cast<uint32_t>(forms_.size()); }

  // A bad index throws "index is out of range or no value".

  /// The text of an item with its escapes decoded, valid until the part changes.
  std::string_view stringByIndex(size_t index) const;
  /// Whether the item has runs.
  bool isRichStringByIndex(size_t index) const;
  /// The item with its runs; the reference stays valid.
  RichItem& open(size_t index);

  /// The index of an item without runs that reads as `text`, appended unless there is one. Throws as `checkCellText`.
  uint32_t addString(std::string_view text);
  /// Appends an empty item for runs.
  uint32_t addRichItem();
  /// Appends an item with no text, which cells that referred past the end of a loaded part are given.
  uint32_t addEmptyItem();
  /// Whether runs may be added to an item: it has no plain text, and `addString` never hands it out.
  bool takesRuns(uint32_t index) { return forms_[index] == Form::runs && !open(index).hasPlainText(); }

  /// The rich strings given to the caller, which live as long as the part; see rich_string_impl.h.
  HandleTable& handles() { return handles_; }

 private:
  enum class Form : uint8_t {
    text,           ///< Nothing but a text.
    preservedText,  ///< The same, with xml:space="preserve".
    markup,         ///< An item without runs that its text alone would not restore.
    runs,           ///< An item with runs, or one that was made for them.
  };

  static Form formOf(ooxml::Element item);
  void read(ooxml::Element item);
  void write(ooxml::XmlWriter& out, uint32_t index) const;
  ooxml::Element makeElement(uint32_t index);
  uint32_t checked(size_t index) const;

  StringTable texts_{StringTable::Duplicate::last};
  std::vector<Form> forms_;
  std::unordered_map<uint32_t, std::string> markup_;
  /// Follows the three above, which reading it fills.
  ooxml::Document document_;
  /// Holds the elements of the opened items.
  std::optional<ooxml::Document> openedElements_;
  std::unordered_map<uint32_t, RichItem> opened_;
  std::optional<uint32_t> count_;
  std::optional<uint32_t> uniqueCount_;
  HandleTable handles_;
};

}  // namespace celvo::xlsx

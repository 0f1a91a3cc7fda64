#pragma once

#include <functional>
#include <memory>
#include <unordered_map>

#include "biff/records/ext_string.h"
#include "common/string_table.h"

namespace celvo::biff {

/// A shared string as an object: one that is more than its text, or that a caller has a handle of.
struct RichString {
  ExtString content;
  std::optional<uint32_t> index;  ///< Nothing while it is out of the table, because no cell used it.
  bool madeByCaller = false;
};

/// The shared-string table, [MS-XLS] 2.4.265: the texts that string cells name by index. Plain texts are stored
/// compactly and shared by content; any other entry is a `RichString`, which stays in place as long as the table.
class SST {
 public:
  /// Calls a function with every index that a cell holds.
  using IndexWalk = std::function<void(const std::function<void(uint32_t&)>&)>;

  /// The text of an entry, valid until the table changes. Like the next three, it fails for an index without an entry.
  std::string_view extract(uint32_t index) const { return text(index).text; }

  /// `extract`, and whether the text is known to be valid UTF-8: a plain entry's is checked once and remembered.
  struct Text {
    std::string_view text;
    bool isValidUtf8;
  };
  Text text(uint32_t index) const {
    const RichString* rich = find(index);
    if (rich) return {rich->content.text(), false};
    return {entries_.texts[index], entries_.texts.isValidUtf8(index)};
  }

  /// The text of a plain entry that an earlier `text` found to be valid UTF-8; nothing for any other entry or index.
  std::optional<std::string_view> knownValidText(uint32_t index) const noexcept {
    const StringTable& texts = entries_.texts;
    if (index >= texts.size() || !texts.isShared(index) || !texts.isKnownValidUtf8(index)) return std::nullopt;
    return texts[index];
  }

  /// Whether the entry has formatting runs.
  bool isRich(uint32_t index) const;

  /// The entry as an object that may be changed. No further cell is given it for its text.
  RichString& extString(uint32_t index);

  /// The index of a plain entry with this text, which is added if need be; more than 65535 units fail.
  uint32_t insert(std::string_view text);

  /// Adds an empty entry of its own.
  uint32_t addRichString();

  /// The index of a string of this table, which gets one again if it has lost it.
  uint32_t indexOf(RichString& string);

  uint32_t size() const { return entries_.texts.size(); }

  /// About the memory that the entries take.
  size_t byteSize() const { return entries_.byteSize; }

  /// Drops the entries that no cell uses and renumbers the cells, all or nothing.
  void removeUnusedStrings(const IndexWalk& forEachIndex);

  void read(const Record& record);

  /// Also writes the EXTSST record, with no buckets.
  void write(XlsWriter& xls) const;

 private:
  /// The table by index. The entry of a `RichString` is exclusive in `texts`.
  struct Entries {
    StringTable texts;
    std::vector<uint8_t> flags;
    std::unordered_map<uint32_t, RichString*> richStrings;
    size_t byteSize = 0;

    uint32_t addPlain(std::string_view text, uint8_t storedFlags);
    uint32_t addRich(RichString& string);
    void noteAdded(std::string_view text, uint8_t storedFlags) noexcept;
  };

  /// Null for a plain entry.
  RichString* find(uint32_t index) const {
    if (index >= entries_.texts.size()) failIndex();
    return entries_.texts.isShared(index) ? nullptr : entries_.richStrings.at(index);
  }
  [[noreturn]] static void failIndex();

  RichString& own(ExtString content);

  Entries entries_;
  std::vector<std::unique_ptr<RichString>> richStrings_;
  uint32_t cstTotal_ = 0;
};

}  // namespace celvo::biff

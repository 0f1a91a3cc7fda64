#pragma once

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "xlsx/book/pic_info.h"

namespace celvo::xlsx {

class Package;

/// The pictures that sheets can place: one for every image part that was loaded, then those that were added. The list
/// is not saved and never shrinks. Adding returns the new index, and refuses an unknown or damaged picture.
class Pictures {
 public:
  explicit Pictures(Package& package) : package_(package) {}

  int count() const { return static_cast<int>(pictures_.size()); }
  /// Throws "index is out of range".
  const PicInfo& at(int index) const;
  /// The picture that an image part holds.
  std::optional<int> picIndex(const XFile& image) const;

  int addPicture(std::string bytes);
  int addPictureFromFile(const std::string& fileName);
  /// A picture that points to the file as `linkPath` spells it; with `insert` its bytes are stored as well.
  int addPictureAsLink(const std::string& fileName, std::string linkPath, bool insert);

  /// Lists an image part of the package, whatever it holds.
  void addLoaded(const BinaryFile& image);
  void clear() noexcept;

 private:
  int add(std::string bytes, std::string linkPath, bool insert);
  int append(PicInfo picture);

  Package& package_;
  std::vector<PicInfo> pictures_;
  std::unordered_map<const XFile*, int> indexes_;
};

}  // namespace celvo::xlsx

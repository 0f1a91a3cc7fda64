/*
 * Keeps the list of a book's pictures in step with the image parts of its package. New pictures
 * are checked and, unless only linked, stored as parts in `add`; those of a loaded file come in
 * through `addLoaded`, which accepts damaged ones too. Both end in `append`, which gives out the
 * index and records which part it belongs to.
 */
#include "xlsx/book/pictures.h"

#include "common/error.h"
#include "common/file_util.h"
#include "common/undo.h"
#include "xlsx/package/package.h"
#include "xlsx/package/package_errors.h"

namespace celvo::xlsx {
namespace {

std::string readPicture(const std::string& fileName, const char* failure) {
  const std::vector<uint8_t> bytes = FileUtil::readWholeFile(fileName, failure);
  return {bytes.begin(), bytes.end()};
}

}  // namespace

const PicInfo& Pictures::at(int index) const { return pictures_[checkedIndex(index, pictures_.size())]; }

// Looks up the part by its address, so an equal image in another part is not found.
std::optional<int> Pictures::picIndex(const XFile& image) const {
  const auto found = indexes_.find(&image);
  return found == indexes_.end() ? std::nullopt : std::optional(found->second);
}

int Pictures::addPicture(std::string bytes) { return add(std::move(bytes), {}, true); }

int Pictures::addPictureFromFile(const std::string& fileName) {
  std::string bytes = readPicture(fileName, "can't open file");
  if (bytes.empty()) throw cverror("file is empty");
  return addPicture(std::move(bytes));
}

int Pictures::addPictureAsLink(const std::string& fileName, std::string linkPath, bool insert) {
  return add(readPicture(fileName, messages::cannotReadTempFile), std::move(linkPath), insert);
}

void Pictures::addLoaded(const BinaryFile& image) {
  PicInfo picture(image);
  picture.image = &image;
  append(std::move(picture));
}

void Pictures::clear() noexcept {
  pictures_.clear();
  indexes_.clear();
}

int Pictures::add(std::string bytes, std::string linkPath, bool insert) {
  auto image = std::make_unique<BinaryFile>(std::move(bytes));
  const std::string_view extension = image->ext();
  if (extension.empty()) throw cverror(messages::unknownPictureFormat);
  PicInfo picture(*image);
  // All checks on the picture come before the first change to the package, so a rejected one
  // leaves no trace.
  if (picture.damage) throw cverror(picture.damage);
  picture.linkPath = std::move(linkPath);
  // The bytes of a linked picture served only to measure it and are freed on return, so `image`
  // stays null.
  if (!insert) return append(std::move(picture));

  package_.contentTypes().addDefault(extension, PicInfo::contentType(extension));
  const BinaryFile& part = package_.addFile(std::move(image), package_.freePath("/xl/media/image", extension));
  // If `append` throws, the part is taken out again, as no picture would refer to it.
  Undo undo([&] { package_.remove(part); });
  picture.image = &part;
  const int index = append(std::move(picture));
  undo.dismiss();
  return index;
}

int Pictures::append(PicInfo picture) {
  // The count before the insertion is the new picture's position: the first gets 0.
  const int index = count();
  pictures_.push_back(std::move(picture));
  // If the map cannot take the entry, the list drops the picture again, so the two stay in
  // agreement.
  Undo undo([&] { pictures_.pop_back(); });
  // Linked pictures have no part and get no entry. `emplace` leaves an existing entry as it is.
  if (const BinaryFile* image = pictures_.back().image) indexes_.emplace(image, index);
  undo.dismiss();
  return index;
}

}  // namespace celvo::xlsx

#include "common/unicode.h"
#include "xlsx/book/file_name.h"

namespace celvo::xlsx {
namespace {

template <class Ch>
std::string pictureFileName(const Ch* filename) {
  if (!filename) throw cverror(messages::nullFileName);
  return fileNameOf(filename);
}

}  // namespace

template <class Ch>
int XMLBookImplT<Ch>::pictureSize() const {
  message().setOk();
  return book_.pictures().count();
}

template <class Ch>
int XMLBookImplT<Ch>::getPicture(int index, const char** data, unsigned int* size) const {
  return message().report(PICTURETYPE_ERROR, [&] {
    const PicInfo& picture = book_.pictures().at(index);
    const std::string_view bytes = picture.image ? picture.image->data() : std::string_view();
    setOutput(data, bytes.empty() ? nullptr : bytes.data());
    setOutput(size, static_cast<unsigned int>(bytes.size()));
    return picture.type;
  });
}

template <class Ch>
int XMLBookImplT<Ch>::addPicture(const Ch* filename) {
  return message().report(-1, [&] { return book_.pictures().addPictureFromFile(pictureFileName(filename)); });
}

template <class Ch>
int XMLBookImplT<Ch>::addPicture2(const char* data, unsigned int size) {
  return message().report(-1, [&] { return book_.pictures().addPicture(data ? std::string(data, size) : ""); });
}

template <class Ch>
int XMLBookImplT<Ch>::addPictureAsLink(const Ch* filename, bool insert) {
  return message().report(-1, [&] {
    const std::string name = pictureFileName(filename);
    return book_.pictures().addPictureAsLink(name, isValidUtf8(name) ? name : context_.wc(filename), insert);
  });
}

}  // namespace celvo::xlsx

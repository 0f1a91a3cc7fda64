// The pictures of the book.

#include "biff/book/book_impl.h"
#include "biff/messages.h"
#include "common/file_util.h"

namespace celvo::biff {

template <class Ch>
int BookImplT<Ch>::pictureSize() const {
  return message().report(-1, [&] { return book_->msoDrawingGroup().blipStore().pictureSize(); });
}

template <class Ch>
int BookImplT<Ch>::getPicture(int index, const char** data, unsigned int* size) const {
  return message().report(PICTURETYPE_ERROR, [&] {
    drawing::OfficeArtBlip& picture = book_->msoDrawingGroup().blipStore().picture(index);
    if (data && size) {
      const std::string_view bytes = asChars(picture.data());
      *data = bytes.empty() ? nullptr : bytes.data();
      *size = static_cast<unsigned int>(bytes.size());
    }
    return picture.pictureType();
  });
}

template <class Ch>
int BookImplT<Ch>::addPicture(const Ch* filename) {
  return message().report(-1, [&] {
    if (!filename) throw cverror(messages::nullFileName);
    const Bytes file = FileUtil::readWholeFile(context_.fileName(filename));
    if (file.empty()) throw cverror("picture is empty");
    return book_->msoDrawingGroup().addPicture2(file);
  });
}

template <class Ch>
int BookImplT<Ch>::addPicture2(const char* data, unsigned int size) {
  return message().report(-1, [&] { return book_->msoDrawingGroup().addPicture2(asBytes({data, data ? size : 0})); });
}

template <class Ch>
int BookImplT<Ch>::addPictureAsLink(const Ch* /*filename*/, bool /*insert*/) {
  message().set(notSupported);
  return -1;
}

}  // namespace celvo::biff

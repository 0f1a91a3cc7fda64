// The pictures of the book.

#include "biff/book/book_impl.h"

namespace celvo::biff {

template <class Ch>
int BookImplT<Ch>::pictureSize() const {
  return message().report(-1, [&] { return 0; });
}

template <class Ch>
int BookImplT<Ch>::getPicture(int /*index*/, const char** /*data*/, unsigned int* /*size*/) const {
  message().set("not implemented");
  return PICTURETYPE_ERROR;
}

template <class Ch>
int BookImplT<Ch>::addPicture(const Ch* /*filename*/) {
  message().set("not implemented");
  return -1;
}

template <class Ch>
int BookImplT<Ch>::addPicture2(const char* /*data*/, unsigned int /*size*/) {
  message().set("not implemented");
  return -1;
}

template <class Ch>
int BookImplT<Ch>::addPictureAsLink(const Ch* /*filename*/, bool /*insert*/) {
  message().set("function is not supported for xls files");
  return -1;
}

}  // namespace celvo::biff

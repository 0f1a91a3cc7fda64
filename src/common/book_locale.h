#pragma once

#include <string>

namespace celvo {

/// The list separator that goes with a locale name of the C library; ';' for null.
char getListSep(const char* localeName);

/// A book's narrow-text mode and list separator, and its hold on the process's character-type locale: the locale that
/// the last `setSystemLocale` replaced is put back when the book ends.
class BookLocale {
 public:
  BookLocale() = default;
  BookLocale(const BookLocale&) = delete;
  BookLocale& operator=(const BookLocale&) = delete;
  ~BookLocale();

  /// Takes "UTF-8", "UTF-8.semicolon" and "UTF-8.comma", which leave the process alone, or a name for
  /// `setSystemLocale`.
  void setLocale(const char* name);

  /// Leaves the UTF-8 mode and sets the process's LC_CTYPE; the empty name stands for the environment's. Throws for a
  /// null name and for one that the C library refuses.
  void setSystemLocale(const char* name);

  bool utf8() const { return utf8_; }
  char listSep() const { return listSep_; }

 private:
  bool utf8_ = false;
  char listSep_ = ';';
  std::string savedLocale_;
};

}  // namespace celvo

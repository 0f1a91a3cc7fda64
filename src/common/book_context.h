#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "common/book_locale.h"
#include "common/mem_pool.h"
#include "common/message.h"

namespace celvo {

/// What a book shares with everything it owns: the message, the locale, and the conversion of the caller's texts. It
/// outlives every load.
class BookContext {
 public:
  /// Sets the process's character-type locale from the environment; the message tells how that went.
  BookContext();

  Message& message() { return message_; }
  BookLocale& locale() { return locale_; }
  bool utf8() const { return locale_.utf8(); }
  char listSep() const { return locale_.listSep(); }

  /// A caller's text as the library's; null counts as empty. Text that the locale cannot decode is empty too, and
  /// leaves a warning in the message. Throws for invalid UTF-8.
  std::string text(const char* given);
  std::string text(const wchar_t* given);

  /// Like `text`, but null gives nothing.
  template <class Ch>
  std::optional<std::string> optionalText(const Ch* given) {
    return given ? std::optional(text(given)) : std::nullopt;
  }

  /// Like `text`, but throws `failure` for text that the locale cannot decode.
  std::string wc(const char* given,
                 const char* failure = "can't convert multibyte to wide string, perhaps incorrect locale") const;
  std::string wc(const wchar_t* given, const char* /*failure*/ = nullptr) { return text(given); }

  /// A text for the caller in the book's mode, valid as long as the book; equal texts share their memory. Throws for
  /// a character that cannot be encoded.
  template <class Ch>
  const Ch* tc(std::string_view text);

  /// A caller's file name as the file system takes it; null counts as empty.
  std::string fileName(const char* given) const { return given ? given : ""; }
  std::string fileName(const wchar_t* given) const;

 private:
  Message message_;
  BookLocale locale_;
  MemPool pool_;
  std::unordered_set<std::string_view> pooledNarrow_;
  std::unordered_set<std::wstring_view> pooledWide_;
};

template <>
const char* BookContext::tc<char>(std::string_view text);
template <>
const wchar_t* BookContext::tc<wchar_t>(std::string_view text);

}  // namespace celvo

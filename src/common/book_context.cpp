/*
 * Carries text between the caller's narrow or wide characters and the library's UTF-8. Incoming
 * text goes through `text` or `wc`, which part ways on narrow text that cannot be decoded: the
 * first leaves a warning and goes on, the second throws. Outgoing text goes through `tc`, which
 * looks it up among the texts already handed out before it takes memory from the pool.
 */
#include "common/book_context.h"

#include "common/multibyte.h"
#include "common/unicode.h"

namespace celvo {
namespace {

// The set's views point into the pool's copies and not into `text`, so they stay valid when the
// argument is gone. The one element more than `size()` holds the terminating null, which the views
// leave out.
template <class Ch, class Allocate>
const Ch* pooled(const std::basic_string<Ch>& text, std::unordered_set<std::basic_string_view<Ch>>& known,
                 Allocate allocate) {
  if (const auto found = known.find(text); found != known.end()) return found->data();
  Ch* copy = allocate(text.size() + 1);
  std::char_traits<Ch>::copy(copy, text.c_str(), text.size() + 1);
  known.emplace(copy, text.size());
  return copy;
}

}  // namespace

BookContext::BookContext() {
  message_.report([&] { locale_.setSystemLocale(""); });
  if (message_.isOutOfMemory()) throw std::bad_alloc();
}

std::string BookContext::text(const char* given) {
  if (!given) return {};
  std::optional<std::string> converted = fromNarrow(given, utf8());
  if (!converted) message_.set(messages::notConverted);
  return std::move(converted).value_or(std::string());
}

std::string BookContext::text(const wchar_t* given) { return given ? fromWide(given) : std::string(); }

std::string BookContext::wc(const char* given, const char* failure) const {
  std::optional<std::string> converted = fromNarrow(given ? given : "", utf8());
  if (!converted) throw cverror(failure);
  return std::move(*converted);
}

template <>
const char* BookContext::tc<char>(std::string_view text) {
  return pooled(toNarrow(text, utf8()), pooledNarrow_, [&](std::size_t count) { return pool_.allocA(count); });
}

template <>
const wchar_t* BookContext::tc<wchar_t>(std::string_view text) {
  std::wstring wide;
  assignWide(wide, text);
  return pooled(wide, pooledWide_, [&](std::size_t count) { return pool_.allocW(count); });
}

std::string BookContext::fileName(const wchar_t* given) const {
  return given ? toNarrow(fromWide(given), utf8()) : std::string();
}

}  // namespace celvo

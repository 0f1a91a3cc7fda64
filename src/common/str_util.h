#pragma once

#include <string>
#include <string_view>

namespace celvo::StrUtil {

/// Splits at the first `delimiter` outside apostrophes. False, with the outputs unchanged, when there is none.
bool split(std::string_view text, char delimiter, std::string_view& left, std::string_view& right);

/// A sheet's name, or a range of sheets "Jan:Mar", as a formula must spell it: between apostrophes where needed.
std::string quote(std::string_view name);

/// The inverse of `quote`.
std::string unquote(std::string_view name);

/// Replaces every `from`; what was put in is not searched again. True when there was one.
bool replace(std::string& text, std::string_view from, std::string_view to);

/// Writes the characters that XML forbids as _xHHHH_, and protects text that looks like such an escape
/// (ECMA-376 22.9.2.19).
std::string xmlEsc(std::string_view text);

/// Whether `xmlEsc` might change `text`; a quick test that spares bulk text the copy.
bool mayNeedXmlEsc(std::string_view text);

/// The inverse of `xmlEsc`.
std::string xmlUnEsc(std::string_view text);

/// Sixteen lower-case letters that nobody can predict.
std::string makeRandomString();

}  // namespace celvo::StrUtil

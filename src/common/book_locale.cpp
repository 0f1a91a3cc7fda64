/*
 * Chooses a book's narrow-text mode and list separator, and switches the process's LC_CTYPE when a
 * system locale is wanted. `setLocale` deals with three UTF-8 names itself and hands the others to
 * `setSystemLocale`, which notes the locale in force before it replaces it. The destructor uses
 * that note to restore the process.
 */
#include "common/book_locale.h"

#include <algorithm>
#include <clocale>
#include <string_view>

#include "common/error.h"

namespace celvo {
namespace {

/// The countries that separate lists with a semicolon, as locale names spell them out or abbreviate them.
// clang-format off
constexpr std::string_view semicolonCountries[] = {
    "Azerbaijan", "Belarus", "Bulgaria", "Bosnia and Herzegovina", "Spain", "Czech Republic", "Denmark", "Austria",
    "Belgium", "Germany", "Luxembourg", "Cyprus", "Greece", "Latin America", "Estonia", "Finland", "Canada", "France",
    "Croatia", "Hungary", "Indonesia", "Iceland", "Italy", "Georgia", "Kazakhstan", "Kyrgyzstan", "Lithuania",
    "Latvia", "Madagascar", "Mongolia", "Macedonia", "Norway", "Netherlands", "Afghanistan", "Poland", "Brazil",
    "Portugal", "Romania", "Russia", "Ukraine", "Kinyarwanda", "Slovakia", "Slovenia", "Montenegro", "Albania",
    "Serbia", "Sweden", "Tajikistan", "Turkey", "Senegal", "Morocco", "South Africa",
    "_AZ.", "_BY.", "_BG.", "_BA.", "_ES.", "_CZ.", "_DK.", "_AT.", "_BE.", "_DE.", "_LU.", "_CY.", "_GR.", "_AN.",
    "_EE.", "_FI.", "_CA.", "_FR.", "_HR.", "_HU.", "_ID.", "_IS.", "_IT.", "_GE.", "_KZ.", "_KG.", "_LT.", "_LV.",
    "_MG.", "_MN.", "_MK.", "_NO.", "_NL.", "_AW.", "_PL.", "_BR.", "_PT.", "_RO.", "_RU.", "_UA.", "_RW.", "_SK.",
    "_SI.", "_ME.", "_AL.", "_RS.", "_SE.", "_TJ.", "_TR.", "_SN.", "_MA.", "_ZA.",
};
// clang-format on

}  // namespace

// Searches for substrings: "de_DE.UTF-8" contains "_DE." and gives ';', while "en_US.UTF-8"
// matches no entry and gives ','.
char getListSep(const char* localeName) {
  if (!localeName) return ';';
  const std::string_view name = localeName;
  const auto isNamed = [&](std::string_view country) { return name.find(country) != std::string_view::npos; };
  return std::any_of(std::begin(semicolonCountries), std::end(semicolonCountries), isNamed) ? ';' : ',';
}

BookLocale::~BookLocale() {
  // An empty name means that `setSystemLocale` has saved nothing, so there is nothing to put back.
  if (!savedLocale_.empty()) std::setlocale(LC_CTYPE, savedLocale_.c_str());
}

void BookLocale::setLocale(const char* name) {
  const std::string_view given = name ? name : "";
  // Null counts as empty for the comparison only; the pointer itself is passed on, so that a null
  // name still throws.
  if (given != "UTF-8" && given != "UTF-8.semicolon" && given != "UTF-8.comma") return setSystemLocale(name);
  // A system locale set earlier stays in force for the process, and `savedLocale_` is kept for the
  // destructor.
  utf8_ = true;
  listSep_ = given == "UTF-8.comma" ? ',' : ';';
}

void BookLocale::setSystemLocale(const char* name) {
  if (!name) throw cverror("setlocale error (1)");
  // A null argument only asks for the current name. It is copied at once, because the next
  // `setlocale` may overwrite the C library's string.
  savedLocale_ = std::setlocale(LC_CTYPE, nullptr);
  utf8_ = false;
  const char* inForce = std::setlocale(LC_CTYPE, name);
  // For a refused name `inForce` is null, which gives ';'. The exception therefore leaves the
  // process's locale as it was, but the book already out of UTF-8 mode.
  listSep_ = getListSep(inForce);
  if (!inForce) throw cverror("setlocale error (2)");
}

}  // namespace celvo

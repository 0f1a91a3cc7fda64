#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>
#include <type_traits>

namespace celvo::ooxml {

/// bool, an integer or double: what the schemas' simple types are read as.
template <class T>
concept Scalar = std::integral<T> || std::same_as<T, double>;

/// The text of a scalar as XML Schema spells it: booleans as 1 and 0, doubles in the shortest form that reads back
/// the same, or as NaN, INF and -INF. It never depends on the locale.
class ValueText {
 public:
  explicit ValueText(bool value) : ValueText(value ? 1 : 0) {}
  explicit ValueText(double value);
  template <std::integral T>
  explicit ValueText(T value) : size_(static_cast<size_t>(std::to_chars(text_, std::end(text_), value).ptr - text_)) {}

  std::string_view view() const { return {text_, size_}; }

 private:
  char text_[32];
  size_t size_;
};

/// `text` without the white space around it and without a leading plus sign.
std::string_view bareValue(std::string_view text);

/// The scalar that `text` spells; nothing when it spells none or one that does not fit `T`.
template <Scalar T>
inline std::optional<T> parseValue(std::string_view text) {
  if constexpr (std::same_as<T, bool>) {
    text = bareValue(text);
    if (text == "1" || text == "true") return true;
    if (text == "0" || text == "false") return false;
  } else {
    T value{};
    const auto readsWhole = [&value](std::string_view digits) {
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
      return error == std::errc() && end == digits.data() + digits.size();
    };
    if (readsWhole(text) || readsWhole(bareValue(text))) return value;
  }
  return std::nullopt;
}

}  // namespace celvo::ooxml

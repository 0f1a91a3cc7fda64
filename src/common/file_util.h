#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace celvo::FileUtil {

/// The text after the last '.'; empty when there is none.
std::string_view getExtension(std::string_view path);

/// `path` with '/' for each '\', and with a leading '/' unless it is empty.
std::string normalize(std::string_view path);

/// The bytes of a regular file of less than 4 GiB; throws `failure` when it cannot be read whole.
std::vector<std::uint8_t> readWholeFile(const std::string& path, const char* failure = "can't open file");

}  // namespace celvo::FileUtil

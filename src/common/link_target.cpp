#include "common/link_target.h"

#include "common/str_util.h"
#include "common/text_limits.h"

namespace celvo {

LinkTarget splitLinkTarget(std::string_view url) {
  if (url.find("://") != url.npos) return {url, std::nullopt};
  if (std::string_view moniker, location; StrUtil::split(url, '#', moniker, location)) return {moniker, location};
  if (url.find('!') != url.npos) return {"", url};
  return {url, std::nullopt};
}

void checkLinkTarget(std::string_view url) {
  const auto [moniker, location] = splitLinkTarget(url);
  if (!location) return checkUnits(moniker, maxLinkFile);
  if (moniker.empty()) return checkUnits(*location, maxLinkPlace);
  checkUnits(moniker, *location, maxLinkFileAndPlace);
}

}  // namespace celvo

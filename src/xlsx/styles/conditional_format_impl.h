/*
 * Exposes a ConditionalFormat through the public interface for either character type. Calls that
 * may allocate run inside the message guard, which turns an exception into a plain return, while
 * border and fill members come from the shared base.
 */
#pragma once

#include <celvo/celvo.hpp>
#include <optional>

#include "xlsx/styles/border_and_fill_impl.h"
#include "xlsx/styles/conditional_format.h"
#include "xlsx/styles/font_impl.h"
#include "xlsx/styles/quiet_text.h"

namespace celvo::xlsx {

/// The boundary of a conditional format. Only an allocation that fails leaves a message.
template <class Ch>
class XMLConditionalFormatT final : public BorderAndFillImpl<IConditionalFormatT<Ch>, ConditionalFormat> {
  using Base = BorderAndFillImpl<IConditionalFormatT<Ch>, ConditionalFormat>;
  using Base::format_;
  using Base::message;
  using Base::styles;

 public:
  using Interface = IConditionalFormatT<Ch>;

  explicit XMLConditionalFormatT(ConditionalFormat format) : Base(format) {}

  IFontT<Ch>* font() override {
    // Made on the first call and then reused, so callers get the same pointer each time, valid as
    // long as this object. That first call also adds a `font` element if there is none. If it
    // fails, font_ stays empty and the result is null.
    if (!font_) message().guard([&] { font_.emplace(format_.font()); });
    return font_ ? &*font_ : nullptr;
  }

  int numFormat() const override { return format_.numFormat(); }

  void setNumFormat(int numFormat) override {
    message().guard([&] { format_.setNumFormat(numFormat); });
  }

  const Ch* customNumFormat() const override {
    const auto code = format_.customNumFormat();
    return code ? message().guard(nullptr, [&] { return quietResult<Ch>(styles().text(), *code); }) : nullptr;
  }

  void setCustomNumFormat(const Ch* code) override {
    message().guard([&] {
      // Text that quietText() cannot deliver leaves the format unchanged.
      if (const auto text = quietText(styles().context(), code)) format_.setCustomNumFormat(*text);
    });
  }

 private:
  std::optional<XMLFontImplT<Ch>> font_;
};

}  // namespace celvo::xlsx

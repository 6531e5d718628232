#pragma once
// The headless stand-in for font metrics: every character (UTF-8 code
// point) is kAdvancePerFontSize * fontSize wide, a line fontSize high.

#include "platform/ui/graphics/IFontMetrics.h"

namespace platform::ui {

class FixedWidthFontMetrics final : public IFontMetrics {
public:
    static constexpr float kAdvancePerFontSize = 0.5f;

    float MeasureWidth(std::string_view font, std::string_view text, int fontSize) const override;
    float LineHeight(std::string_view font, int fontSize) const override;
};

}  // namespace platform::ui

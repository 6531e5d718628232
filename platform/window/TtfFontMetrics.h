#pragma once
// platform/ui's font metrics from the window's fonts (SDL2_ttf), so the
// interface lays texts out (line breaks, auto size, link boxes) as the
// window draws them. A font size is taken as that many pixels: one layout
// unit a pixel. Without any font it measures as the fixed-width stand-in.

#include "platform/ui/graphics/FixedWidthFontMetrics.h"
#include "platform/ui/graphics/IFontMetrics.h"

namespace platform::window {

class FontLibrary;

class TtfFontMetrics final : public ui::IFontMetrics {
public:
    explicit TtfFontMetrics(FontLibrary& fonts) : _fonts(fonts) {}

    float MeasureWidth(std::string_view font, std::string_view text, int fontSize) const override;
    float LineHeight(std::string_view font, int fontSize) const override;

private:
    FontLibrary& _fonts;
    ui::FixedWidthFontMetrics _fallback;
};

}  // namespace platform::window

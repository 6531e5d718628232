#pragma once
// How wide a run of text is at a font size, in layout units; what lays out
// labels (line breaks, link rectangles, auto sizing) asks. The headless game
// uses FixedWidthFontMetrics; a window sets one backed by its font library
// (TextLayout::SetFontMetrics). `font` is the font a text names
// (Text::fontName()), empty for the default one.

#include <string_view>

namespace platform::ui {

class IFontMetrics {
public:
    virtual ~IFontMetrics() = default;
    // The advance of `text` (UTF-8, no markup) on one line.
    virtual float MeasureWidth(std::string_view font, std::string_view text, int fontSize) const = 0;
    // The height of one line.
    virtual float LineHeight(std::string_view font, int fontSize) const = 0;
};

}  // namespace platform::ui

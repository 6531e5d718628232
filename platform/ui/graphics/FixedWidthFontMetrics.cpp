/*
 * Measures text by counting characters, without loading a font; the font name is ignored.
 */
#include "platform/ui/graphics/FixedWidthFontMetrics.h"

#include <algorithm>

namespace platform::ui {

float FixedWidthFontMetrics::MeasureWidth(std::string_view, std::string_view text, int fontSize) const {
    // Continuation bytes (10xxxxxx) belong to the character before them.
    const auto characters = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    });
    // "abc" at size 20 is 3 * 0.5 * 20 = 30 wide; a negative size counts as 0, so widths are never
    // negative.
    return static_cast<float>(characters) * kAdvancePerFontSize * static_cast<float>(std::max(fontSize, 0));
}

float FixedWidthFontMetrics::LineHeight(std::string_view, int fontSize) const { return static_cast<float>(std::max(fontSize, 0)); }

}  // namespace platform::ui

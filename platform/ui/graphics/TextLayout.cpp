#include "platform/ui/graphics/TextLayout.h"

#include "platform/ui/graphics/FixedWidthFontMetrics.h"
#include "platform/ui/graphics/RichText.h"

namespace platform::ui {

namespace {

const IFontMetrics*& Current() {
    static const IFontMetrics* current = nullptr;
    return current;
}

}  // namespace

const IFontMetrics& TextLayout::fontMetrics() {
    static const FixedWidthFontMetrics fixedWidth;
    const IFontMetrics* current = Current();
    return current != nullptr ? *current : fixedWidth;
}

void TextLayout::SetFontMetrics(const IFontMetrics* metrics) { Current() = metrics; }

int TextLayout::FitFontSize(std::string_view markup, const engine::Rect& area, int min, int max) {
    if (min > max) return min;
    const std::string visible = RichText::Parse(markup).visible;
    const IFontMetrics& metrics = fontMetrics();
    // Widths grow with the size: the largest that fits by halving.
    int low = min;
    int high = max;
    int best = min;
    while (low <= high) {
        const int size = low + (high - low) / 2;
        if (metrics.MeasureWidth(visible, size) <= area.width && metrics.LineHeight(size) <= area.height) {
            best = size;
            low = size + 1;
        } else {
            high = size - 1;
        }
    }
    return best;
}

std::vector<engine::Rect> TextLayout::LinkRects(std::string_view markup, const engine::Rect& area, int fontSize) {
    const RichText::Parsed parsed = RichText::Parse(markup);
    const IFontMetrics& metrics = fontMetrics();
    const std::string_view visible = parsed.visible;
    std::vector<engine::Rect> rects;
    rects.reserve(parsed.links.size());
    for (const RichText::Link& link : parsed.links) {
        const float start = metrics.MeasureWidth(visible.substr(0, link.first), fontSize);
        const float end = metrics.MeasureWidth(visible.substr(0, link.last), fontSize);
        rects.push_back({area.x + start, area.y, end - start, area.height});
    }
    return rects;
}

}  // namespace platform::ui

#include "platform/ui/graphics/TextLayout.h"

#include "platform/ui/graphics/FixedWidthFontMetrics.h"
#include "platform/ui/graphics/RichText.h"

#include <algorithm>
#include <string>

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

namespace {

struct LineSpan {
    std::size_t first;
    std::size_t last;  // without the '\n'
};

std::vector<LineSpan> Lines(std::string_view visible) {
    std::vector<LineSpan> lines;
    std::size_t from = 0;
    for (std::size_t i = 0; i <= visible.size(); ++i) {
        if (i == visible.size() || visible[i] == '\n') {
            lines.push_back({from, i});
            from = i + 1;
        }
    }
    return lines;
}

}  // namespace

int TextLayout::FitFontSize(std::string_view markup, const engine::Rect& area, int min, int max) {
    if (min > max) return min;
    const std::string visible = RichText::Parse(markup).visible;
    const std::vector<LineSpan> lines = Lines(visible);
    const IFontMetrics& metrics = fontMetrics();
    auto fits = [&](int size) {
        if (metrics.LineHeight(size) * static_cast<float>(lines.size()) > area.height) return false;
        for (const LineSpan& line : lines) {
            if (metrics.MeasureWidth(std::string_view(visible).substr(line.first, line.last - line.first), size) >
                area.width) {
                return false;
            }
        }
        return true;
    };
    // Blocks grow with the size: the largest that fits by halving.
    int low = min;
    int high = max;
    int best = min;
    while (low <= high) {
        const int size = low + (high - low) / 2;
        if (fits(size)) {
            best = size;
            low = size + 1;
        } else {
            high = size - 1;
        }
    }
    return best;
}

std::vector<TextLayout::LinkRect> TextLayout::LinkRects(std::string_view markup, const engine::Rect& area,
                                                        int fontSize) {
    const RichText::Parsed parsed = RichText::Parse(markup);
    if (parsed.links.empty()) return {};
    const IFontMetrics& metrics = fontMetrics();
    const std::string_view visible = parsed.visible;
    const std::vector<LineSpan> lines = Lines(visible);
    const float lineHeight = metrics.LineHeight(fontSize);
    const float top = area.y + area.height * 0.5f + lineHeight * static_cast<float>(lines.size()) * 0.5f;
    std::vector<LinkRect> rects;
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const LineSpan& line = lines[l];
        const std::string_view text = visible.substr(line.first, line.last - line.first);
        const float left = area.x + (area.width - metrics.MeasureWidth(text, fontSize)) * 0.5f;
        const float bottom = top - lineHeight * static_cast<float>(l + 1);
        for (std::size_t k = 0; k < parsed.links.size(); ++k) {
            const std::size_t first = std::max(parsed.links[k].first, line.first);
            const std::size_t last = std::min(parsed.links[k].last, line.last);
            if (first >= last) continue;
            const float start = left + metrics.MeasureWidth(visible.substr(line.first, first - line.first), fontSize);
            const float end = left + metrics.MeasureWidth(visible.substr(line.first, last - line.first), fontSize);
            rects.push_back({static_cast<int>(k), {start, bottom, end - start, lineHeight}});
        }
    }
    return rects;
}

}  // namespace platform::ui

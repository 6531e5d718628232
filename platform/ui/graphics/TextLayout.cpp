/*
 * Lays rich text out as centred lines and answers questions about the result. Layout parses the
 * markup, splits the visible text at newlines, has BreakParagraph wrap each piece, and places the
 * lines around the middle of the area. FitFontSize repeats that at different sizes, and LinkRects
 * turns link ranges into boxes line by line. All widths come from one shared metrics object, which
 * should not change between laying out a block and asking it for positions.
 */
#include "platform/ui/graphics/TextLayout.h"

#include "platform/ui/graphics/FixedWidthFontMetrics.h"

#include <algorithm>
#include <string>

namespace platform::ui {

namespace {

// Returns a reference to the pointer itself, so SetFontMetrics can assign through it.
const IFontMetrics*& Current() {
    static const IFontMetrics* current = nullptr;
    return current;
}

struct Span {
    std::size_t first;
    std::size_t last;
};

// Breaks [first, last) (one paragraph) at spaces into lines no wider than
// `width`; a word too wide for any line stands alone.
void BreakParagraph(std::string_view visible, Span paragraph, float width, const IFontMetrics& metrics,
                    std::string_view font, int fontSize, std::vector<Span>& out) {
    auto measure = [&](std::size_t from, std::size_t to) {
        return metrics.MeasureWidth(font, visible.substr(from, to - from), fontSize);
    };
    std::size_t start = paragraph.first;
    while (true) {
        if (measure(start, paragraph.last) <= width) {
            out.push_back({start, paragraph.last});
            return;
        }
        // Looks for the last word end that still fits. With equal characters and room for five,
        // "aa bb cc" tries 2, then 5, finds no further space and cuts at 5; the next line starts
        // at "cc".
        std::size_t cut = std::string_view::npos;
        // Starting one past the line's start keeps the cut ahead of it, so every round makes
        // progress. The comparison also ends the loop on npos.
        for (std::size_t i = visible.find(' ', start + 1); i < paragraph.last; i = visible.find(' ', i + 1)) {
            if (visible[i - 1] == ' ') continue;  // a word ends at the first of its spaces
            if (cut != std::string_view::npos && measure(start, i) > width) break;
            cut = i;
            if (measure(start, i) > width) break;  // the first word alone overflows
        }
        // A single word, or an empty paragraph, cannot be cut and becomes one line whatever its
        // width.
        if (cut == std::string_view::npos) {
            out.push_back({start, paragraph.last});
            return;
        }
        out.push_back({start, cut});
        // The spaces at a break belong to neither line; if nothing but spaces is left, no extra
        // line is added.
        start = cut;
        while (start < paragraph.last && visible[start] == ' ') ++start;
        if (start == paragraph.last) return;
    }
}

}  // namespace

const IFontMetrics& TextLayout::fontMetrics() {
    static const FixedWidthFontMetrics fixedWidth;
    const IFontMetrics* current = Current();
    return current != nullptr ? *current : fixedWidth;
}

// Only the pointer is kept, so the object must outlive its use here. Null brings back the
// fixed-width default.
void TextLayout::SetFontMetrics(const IFontMetrics* metrics) { Current() = metrics; }

float TextLayout::Block::XAt(const Line& line, std::size_t index) const {
    const std::string_view visible = parsed.visible;
    // An index outside the line gives the line's start or end.
    index = std::clamp(index, line.first, line.last);
    return line.rect.x + fontMetrics().MeasureWidth(font, visible.substr(line.first, index - line.first), fontSize);
}

TextLayout::Block TextLayout::Layout(std::string_view markup, const engine::Rect& area, int fontSize,
                                     std::string_view font) {
    Block block;
    block.parsed = RichText::Parse(markup);
    block.font = std::string(font);
    block.fontSize = fontSize;
    const IFontMetrics& metrics = fontMetrics();
    block.lineHeight = metrics.LineHeight(font, fontSize);
    const std::string_view visible = block.parsed.visible;
    std::vector<Span> spans;
    std::size_t from = 0;
    // Runs one past the last character to close the final paragraph. Empty text therefore gives
    // one empty line, and "a\n" gives two lines.
    for (std::size_t i = 0; i <= visible.size(); ++i) {
        if (i == visible.size() || visible[i] == '\n') {
            BreakParagraph(visible, {from, i}, area.width, metrics, font, fontSize, spans);
            from = i + 1;
        }
    }
    // y grows upwards. Two lines of 20 in an area from 0 to 100 start at top 70, with their
    // bottoms at 50 and 30.
    const float top = area.y + area.height * 0.5f + block.lineHeight * static_cast<float>(spans.size()) * 0.5f;
    block.lines.reserve(spans.size());
    for (std::size_t l = 0; l < spans.size(); ++l) {
        const Span& span = spans[l];
        const float width = metrics.MeasureWidth(font, visible.substr(span.first, span.last - span.first), fontSize);
        const float bottom = top - block.lineHeight * static_cast<float>(l + 1);
        block.lines.push_back(
            {span.first, span.last, {area.x + (area.width - width) * 0.5f, bottom, width, block.lineHeight}});
    }
    return block;
}

int TextLayout::FitFontSize(std::string_view markup, const engine::Rect& area, int min, int max,
                            std::string_view font) {
    if (min > max) return min;
    auto fits = [&](int size) {
        const Block block = Layout(markup, area, size, font);
        if (block.lineHeight * static_cast<float>(block.lines.size()) > area.height) return false;
        // Wrapping does not bound the width, since a word too long for the area keeps its own
        // line; such a size has to be refused here.
        return std::all_of(block.lines.begin(), block.lines.end(),
                           [&](const Line& line) { return line.rect.width <= area.width; });
    };
    // Blocks grow with the size: the largest that fits by halving.
    int low = min;
    int high = max;
    int best = min;
    while (low <= high) {
        // For 18..72 the first try is 45; if it fits, the search goes on in 46..72 with 59. When
        // no size fits, best is still min.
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
                                                        int fontSize, std::string_view font) {
    const Block block = Layout(markup, area, fontSize, font);
    std::vector<LinkRect> rects;
    for (const Line& line : block.lines) {
        for (std::size_t k = 0; k < block.parsed.links.size(); ++k) {
            const std::size_t first = std::max(block.parsed.links[k].first, line.first);
            const std::size_t last = std::min(block.parsed.links[k].last, line.last);
            // A link that wraps gives one box per line it touches, all with the same index; lines
            // it does not reach are skipped.
            if (first >= last) continue;
            const float start = block.XAt(line, first);
            const float end = block.XAt(line, last);
            rects.push_back({static_cast<int>(k), {start, line.rect.y, end - start, line.rect.height}});
        }
    }
    return rects;
}

}  // namespace platform::ui

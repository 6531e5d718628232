#pragma once
// Lays out a label's rich text as a window draws it, by the current font
// metrics: paragraphs split at '\n', each broken at spaces into lines no
// wider than the rectangle (a word wider than it keeps a line of its own and
// overflows), each line centred across the rectangle and the block of lines
// (one line height each) centred up and down; where its links lie and which
// font size fits. A window draws Layout's lines where they are: there is no
// second layout.
// The metrics are the fixed-width stand-in until a window sets its own; the
// one set must outlive its use (set nullptr to go back). Main thread only.

#include "platform/engine/transform/Rect.h"
#include "platform/ui/graphics/RichText.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

class IFontMetrics;

class TextLayout {
public:
    static const IFontMetrics& fontMetrics();
    static void SetFontMetrics(const IFontMetrics* metrics);

    // One line: the visible characters [first, last) (bytes; the space a
    // line breaks at belongs to no line) and its box, a line high, in the
    // area's units.
    struct Line {
        std::size_t first = 0;
        std::size_t last = 0;
        engine::Rect rect;
    };
    struct Block {
        RichText::Parsed parsed;
        std::vector<Line> lines;
        std::string font;
        int fontSize = 0;
        float lineHeight = 0.0f;
        // Where the character at `index` (within the line, or its end)
        // starts, in the area's units.
        float XAt(const Line& line, std::size_t index) const;
    };
    static Block Layout(std::string_view markup, const engine::Rect& area, int fontSize, std::string_view font = {});

    // A link's part on one line: the link's index (RichText::Parse order)
    // and its box, a line high, in `area`'s units.
    struct LinkRect {
        int link = -1;
        engine::Rect rect;
    };

    // The largest size in [min, max] whose lines all fit `area` across and
    // whose block fits it up and down; min when none does, or when min > max.
    static int FitFontSize(std::string_view markup, const engine::Rect& area, int min, int max,
                           std::string_view font = {});
    // The boxes of the links' characters, a link over two lines giving two.
    static std::vector<LinkRect> LinkRects(std::string_view markup, const engine::Rect& area, int fontSize,
                                           std::string_view font = {});
};

}  // namespace platform::ui

#pragma once
// Lays out a label's rich text as a window draws it, by the current font
// metrics: lines split at '\n' (no wrapping), each line centred across the
// rectangle and the block of lines (one line height each) centred up and
// down; where its links lie and which font size fits.
// The metrics are the fixed-width stand-in until a window sets its own; the
// one set must outlive its use (set nullptr to go back). Main thread only.

#include "platform/engine/transform/Rect.h"

#include <string_view>
#include <vector>

namespace platform::ui {

class IFontMetrics;

class TextLayout {
public:
    static const IFontMetrics& fontMetrics();
    static void SetFontMetrics(const IFontMetrics* metrics);

    // A link's part on one line: the link's index (RichText::Parse order)
    // and its box, a line high, in `area`'s units.
    struct LinkRect {
        int link = -1;
        engine::Rect rect;
    };

    // The largest size in [min, max] whose block fits `area` (its widest
    // line and its lines' height); min when none does, or when min > max.
    static int FitFontSize(std::string_view markup, const engine::Rect& area, int min, int max);
    // The boxes of the links' characters, a link over two lines giving two.
    static std::vector<LinkRect> LinkRects(std::string_view markup, const engine::Rect& area, int fontSize);
};

}  // namespace platform::ui

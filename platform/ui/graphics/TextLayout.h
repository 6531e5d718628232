#pragma once
// Lays out a label's rich text on one line from its rectangle's left edge,
// by the current font metrics: where its links lie and which font size fits.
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

    // The largest size in [min, max] whose line fits `area` (width and line
    // height); min when none does, or when min > max.
    static int FitFontSize(std::string_view markup, const engine::Rect& area, int min, int max);
    // One rectangle per link (RichText::Parse order) in `area`'s units: from
    // the width of the text before it to the width up to its end, over the
    // whole height of `area`.
    static std::vector<engine::Rect> LinkRects(std::string_view markup, const engine::Rect& area, int fontSize);
};

}  // namespace platform::ui

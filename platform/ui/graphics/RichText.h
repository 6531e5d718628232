#pragma once
// The rich-text markup of labels. Tags: <color=#rrggbb[aa]> or <color=name>,
// </color>, <link="id"> or <link=id>, </link>, and the style tags <b> <i> <u>
// <s> <size=..> with their closing forms; a '<' that starts no known tag is
// text. "&lt;", "&gt;" and "&amp;" stand for '<', '>' and '&'. Escape makes
// any text show literally, so text from data can add no markup. A colour tag
// with a value ParseColor does not know is still markup (hidden) and keeps
// the colour around it.

#include "platform/engine/render/Color.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

class RichText {
public:
    struct Link {
        std::string id;
        // The link's visible characters, [first, last) in `visible` (bytes).
        std::size_t first = 0;
        std::size_t last = 0;
        std::string text;
    };
    // Visible characters [first, last) drawn in `color` instead of the
    // graphic's colour; nested colour tags give the inner run.
    struct ColorRun {
        std::size_t first = 0;
        std::size_t last = 0;
        engine::Color color;
    };
    struct Parsed {
        std::string visible;
        std::vector<Link> links;
        std::vector<ColorRun> colors;
    };
    // "#rgb", "#rrggbb", "#rrggbbaa" or a name (black, blue, cyan, gray /
    // grey, green, magenta, orange, purple, red, white, yellow); none else.
    static std::optional<engine::Color> ParseColor(std::string_view value);

    static std::string Escape(std::string_view plain);
    static Parsed Parse(std::string_view markup);
};

}  // namespace platform::ui
